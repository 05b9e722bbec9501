/*
 * Keeps the first rig across scenes; a later one destroys itself unless the first is doomed.
 */
#include "Framework/Runtime/Player/Xr.h"

namespace tavik {

void XR_Rig::OnCreate() {
    if (instance() && instance().Get() != this && !instance()->GetObject().IsDoomed()) {
        GetObject().Destroy();
        return;
    }
    instance() = this;
    GetObject().KeepAcrossScenes();
}

}  // namespace tavik
