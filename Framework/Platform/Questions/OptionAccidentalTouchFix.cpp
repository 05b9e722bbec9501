#include "Framework/Platform/Questions/OptionAccidentalTouchFix.h"

namespace tavik {

void OptionAccidentalTouchFix::OnStart() {
    col = Get<BoxCollider>();
    if (!col) return Log::Warning("{} has no box to deepen", GetObject().Path());
    _originalSize = col->size;
    originalCenter_ = col->center;
}

void OptionAccidentalTouchFix::OnTriggerEnter(Collider& /*other*/) {
    if (!col || contacts_++ > 0) return;
    // Deeper towards the back only, so that the front face, where the finger came in, stays where it was
    // and the finger lets go as soon as it is drawn back out past the panel.
    col->center = originalCenter_ + Vec3{0, 0, _zOffset / 2};
    col->SetSize({_originalSize.x, _originalSize.y, _originalSize.z + _zOffset});
}

void OptionAccidentalTouchFix::OnTriggerExit(Collider& /*other*/) {
    // The thumb may leave while the index finger is still in: the box stays deep until both are out.
    if (!col || --contacts_ > 0) return;
    Restore();
}

void OptionAccidentalTouchFix::OnDisable() {
    if (col) Restore();
}

void OptionAccidentalTouchFix::Restore() {
    contacts_ = 0;
    col->center = originalCenter_;
    col->SetSize(_originalSize);
}

}  // namespace tavik
