#pragma once

#include "Engine/Interaction/TrackedRig.h"
#include "Engine/Rooms/NetworkView.h"

namespace tavik {

/// Switches a rig's input, locomotion, pointers, hands and tracking on for the user who wears it, and on
/// nobody else's copy, whose colliders it switches off. In a shared room it returns its owner to the menu
/// when the headset is taken off the computer.
class MyPlayerActivator : public Component {
public:
    FIELD(Ref<Object>, InputSystem);
    FIELD(Ref<Object>, Input);
    FIELD(Ref<Object>, Locomotors);
    FIELD(Ref<Object>, Pointers);
    FIELD(Ref<Object>, CameraProcessor);
    FIELD(Ref<Object>, LeftInteractorInternal);
    FIELD(Ref<Object>, RightInteractorInternal);
    FIELD(Ref<Object>, Trackers);
    /// The tracking space, switched on with the rest; what reports whether the headset is connected.
    OPTIONAL_FIELD(Ref<TrackedRig>, trackedAlias);

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void ActivateAll();
    void OnHeadsetConnectionStatusChanged(bool connected);

    bool CheckForIfHeadsetIsConnected = true;
    Ref<NetworkView> netView;
    /// Whether it listens to the headset's connection, and what that was last frame.
    bool watching_ = false;
    bool wasConnected_ = true;
};

}  // namespace tavik
