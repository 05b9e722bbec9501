#include "Framework/Platform/Ppe/PPEKitWearer.h"

namespace tavik {

void PPEKitWearer::OnPPEUngrabbed(Ref<Interactor> /*interactor*/) {
    // The kit hears first, while the item is still there to be named, and then it is put on.
    OnPPEObjectDisabled()(&GetObject());
    GetObject().Hide();
}

}  // namespace tavik
