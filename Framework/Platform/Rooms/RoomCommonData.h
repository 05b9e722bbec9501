#pragma once

#include <optional>

#include "Engine/Interaction/Interactor.h"
#include "Engine/Rooms/NetworkView.h"

namespace tavik {

/// The data that the whole room shares: the index of the module in training, which the trainer streams to
/// every member, and the check that empties every member's hands before the trainer switches module. It
/// lives on a lasting object of the menu scene, with a network view, and goes when the user leaves a
/// shared room.
class RoomCommonData : public Component, public RemoteCallable, public Streamed {
public:
    /// The one that started last.
    CLASS_WIDE(Ref<RoomCommonData>, Instance);

    /// The room's module index.
    int activeModule = 0;
    /// How many hands were told to let go in the current check, and how many have.
    int GrabCount = 0;
    int UnGrabEventCount = 0;

    /// Whenever `activeModule` is set here or a new value arrives.
    EVENT(OnModuleValueRceived);
    /// When this member's hands hold nothing any more.
    EVENT(GrabChecked);

    /// Whether a module index has been published here or has arrived from the room.
    bool HasModuleIndex() const { return lastReceived.has_value(); }

    /// Publishes the menu's module index to the room.
    void ShareModuleIndex();
    /// Makes every member of the room, this one too, let go of what their hands hold.
    void CheckForGrabbedItems();
    OPERATION(ShareModuleIndex);
    OPERATION(CheckForGrabbedItems);

    REMOTE_CALLS(CheckForGrabbedItemsRPC, SetSelectedMouduleIndexRPC);
    void CheckForGrabbedItemsRPC();
    void SetSelectedMouduleIndexRPC(int val);

    void OnUngrab(Ref<Interactable> interactable);

    void WriteStream(StreamWriter& stream) override;
    void ReadStream(StreamReader& stream) override;

    void OnCreate() override;
    void OnStart() override;

private:
    void StopListening();

    Ref<NetworkView> netView;
    Ref<Interactor> left;
    Ref<Interactor> right;
    std::optional<int> lastReceived;
};

}  // namespace tavik
