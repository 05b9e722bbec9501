#pragma once

#include "Framework/Platform/Widgets/VRButtonLook.h"

namespace tavik {

/// The plain push button of this member alone: every touch of a hand from the front presses it, also one
/// while it is pressed, and every hand that leaves lets it go.
class VRButton : public VRButtonLook {
public:
    /// Whatever collider its object has, made a trigger at creation.
    Ref<Collider> buttonCollider;
    EVENT(ButtonReleased);

    void OnCreate() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// The plant modules' local button for an option: its release also says whether that option is the true
/// one. Its collider and image are set up in the scene.
class MyVRButtonKL : public VRButtonLook {
public:
    EVENT(ButtonReleased);
    EVENT(OptionReleased, bool);
    /// Kept for scenes that set it.
    FIELD(Vec3, originalSize, Vec3{1});
    FIELD(bool, isTrue, false);

    void OnCreate() override { ReadRestColors(); }
    void OnDisable() override { RestoreImage(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// A local button that notes every touch in the error log, where a scene under construction shows it.
class Evaluation : public VRButtonLook {
public:
    /// Its own box, made a trigger over its rectangle at creation, as deep as the scene makes it.
    Ref<BoxCollider> buttonCollider;
    EVENT(ButtonReleased);

    void OnCreate() override;
    void OnDisable() override { RestoreImage(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace tavik
