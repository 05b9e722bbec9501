#pragma once

#include "Engine/Rooms/NetworkView.h"
#include "Framework/Platform/Widgets/VRButtonLook.h"

namespace tavik {

/// A push button whose press and release reach the same button of every member of a shared room.
///
/// Every hand's collider that comes in is counted, also one from behind that does not press, so that with
/// `MultiColliderPress` the button lets go only when the last finger has left. Without it the button lets
/// go by itself 0.7 s after each press, on every member, and leaving does nothing.
class NetworkedVRButton : public VRButtonLook, public RemoteCallable {
public:
    /// Its own box, made a trigger over the image at creation, as deep as the scene makes it.
    Ref<BoxCollider> buttonCollider;
    FIELD(int, currentColliderCount, 0);
    FIELD(bool, MultiColliderPress, true);

    void Setup();
    void ButtonClickBehaviour();
    void ButtonReleaseBehaviour();

    REMOTE_CALLS(TriggerEnterSimulate, TriggerExitSimulate);
    /// What arrives from the member who pressed or let go; neither is sent on.
    void TriggerEnterSimulate() { ButtonClickBehaviour(); }
    void TriggerExitSimulate() { ButtonReleaseBehaviour(); }

    void OnCreate() override;
    void OnDisable() override { RestoreImage(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    virtual void RaiseReleased() = 0;

private:
    Ref<NetworkView> netView_;
};

/// The in-module menu's networked button.
class MyVRButton final : public NetworkedVRButton {
public:
    EVENT(ButtonReleased);

protected:
    void RaiseReleased() override { ButtonReleased(); }
};

/// The networked button of a question: its release carries the answer that it stands for.
class VRButtonNet final : public NetworkedVRButton {
public:
    FIELD(bool, answer, false);
    EVENT(ButtonReleased, bool);

protected:
    void RaiseReleased() override { ButtonReleased(answer); }
};

}  // namespace tavik
