#pragma once

#include "Engine/Physics/Collider.h"

namespace tavik {

/// Keeps a finger that has begun to press an answer button inside its box however deep it pokes: while
/// anything touches the box it reaches `_zOffset` further back, behind the panel, and it returns to its own
/// size when the last contact has left. Without it a finger pushed through the thin box would leave it at the
/// back and come in again on its way out, and one poke would give two answers.
class OptionAccidentalTouchFix : public Component {
public:
    /// In the button's own units (canvas units on a panel).
    FIELD(float, _zOffset, 0.4f);

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    /// A hidden box hears no exits: it starts again from its own size.
    void OnDisable() override;

private:
    void Restore();

    Ref<BoxCollider> col;
    Vec3 _originalSize{0};
    Vec3 originalCenter_{0};
    int contacts_ = 0;
};

}  // namespace tavik
