#include "Framework/Platform/Ppe/PPEKitWearer.h"

#include "Framework/Runtime/Player/HandLook.h"

namespace tavik {

void PPEKitWearer::OnStart() {
    Highlighter = Get<ObjectHighlighter>();
    if (onHands) HandLook::Wear(false);
}

void PPEKitWearer::OnDestroy() {
    if (onHands && !worn_) HandLook::Wear(true);
}

void PPEKitWearer::OnPPEUngrabbed(Ref<Interactor> /*interactor*/) {
    // The kit hears first, while the item is still there to be named, and then it is put on.
    OnPPEObjectDisabled()(&GetObject());
    GetObject().Hide();
    if (onHands && !worn_) HandLook::Wear(true);
    worn_ = true;
}

}  // namespace tavik
