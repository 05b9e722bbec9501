#pragma once

#include "Engine/Rooms/NetworkView.h"
#include "Engine/UI/Selectable.h"

namespace tavik {

/// The trainer's start control: one press raises `OnButtonDown` here and, in a room, on every other member,
/// also on those who join later, so that the whole room starts together.
class CustomButton : public Selectable, public RemoteCallable {
public:
    EVENT(OnButtonDown);
    /// On its own object, found at creation.
    Ref<NetworkView> netView;

    void OnPointerDown(const PointerEvent& eventData);
    /// For a fingertip's push button that stands for a pointer.
    void Press() { OnPointerDown({}); }
    OPERATION(Press);
    void Release() { PointerUp({}); }
    OPERATION(Release);

    REMOTE_CALLS(RPC_OnPointerDown);
    /// Another member pressed it; nothing is sent on.
    void RPC_OnPointerDown() { OnButtonDown(); }

    void PointerDown(const PointerEvent& event) override { OnPointerDown(event); }
    void OnCreate() override { netView = Get<NetworkView>(); }
};

}  // namespace tavik
