#pragma once

#include <functional>

#include "Engine/Rooms/NetworkView.h"
#include "Framework/Platform/Widgets/VRButtonLook.h"
#include "Framework/Runtime/Sync/Mirror.h"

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
    /// Tells the other members that this member's finger has let go.
    virtual void SendRelease() { Mirror::Send(netView_, "TriggerExitSimulate"); }

    Ref<NetworkView> netView_;
};

/// The in-module menu's networked button.
class MyVRButton final : public NetworkedVRButton {
public:
    EVENT(ButtonReleased);

protected:
    void RaiseReleased() override { ButtonReleased(); }
};

/// The networked button of a question: its release carries the answer that it stands for, and to the room
/// also the question that it answers, so that each member judges it against that question alone.
///
/// A member who is behind the one who answered may not be shown the question yet. The release still
/// reaches their hidden button, which hands it on as `HeardWhileHidden`, for their panel to judge once it
/// asks that question; the press that came before it is let be.
class VRButtonNet final : public NetworkedVRButton {
public:
    FIELD(bool, answer, false);
    EVENT(ButtonReleased, bool);
    /// With the answer and the question that it answers.
    EVENT(HeardWhileHidden, bool, int);
    /// The question that the panel asks now; -1, as without a panel, matches any.
    std::function<int()> asking;

    REMOTE_CALLS(TriggerEnterSimulate, TriggerExitSimulate, ReleasedOn);
    bool CalledWhileHidden(std::string_view method) const override {
        return method == "TriggerEnterSimulate" || method == "ReleasedOn";
    }
    void TriggerEnterSimulate() {
        if (IsLive()) ButtonClickBehaviour();
    }
    /// Another member let go of this button while asked question `question`.
    void ReleasedOn(int question);

protected:
    void RaiseReleased() override { ButtonReleased(answer); }
    void SendRelease() override { Mirror::Send(netView_, "ReleasedOn", Asking()); }

private:
    int Asking() const { return asking ? asking() : -1; }
};

}  // namespace tavik
