/*
 * Keeps one module index the same across the room and makes every member's hands let go on
 * request. The index leaves through ShareModuleIndex and WriteStream and arrives through
 * ReadStream, where `lastReceived` tells a new value from a repeated one. The hand check runs on
 * each member separately: it counts the hands that hold something, releases them and raises
 * GrabChecked once that many releases have been heard.
 */
#include "Framework/Platform/Rooms/RoomCommonData.h"

#include "Framework/Platform/Rooms/MenuLink.h"
#include "Framework/Runtime/Player/PlayerRig.h"

namespace tavik {

void RoomCommonData::OnCreate() {
    netView = GetObject().GetInParents<NetworkView>();
    if (!netView) Log::Warning("{} has no network view: the room's data stays here", GetObject().Path());
}

void RoomCommonData::OnStart() {
    Instance() = this;
    GetObject().KeepAcrossScenes();
}

void RoomCommonData::ShareModuleIndex() {
    const MenuLink* menu = MenuLink::Get();
    if (!menu) return Log::Warning("no menu to take the module index from");
    activeModule = menu->selectedModuleIndex();
    // Marks the index as known, so that HasModuleIndex turns true and the same value coming back
    // through ReadStream raises no second event.
    lastReceived = activeModule;
    OnModuleValueRceived();
}

void RoomCommonData::CheckForGrabbedItems() {
    if (netView) return netView->Call("CheckForGrabbedItemsRPC", NetworkView::All);
    CheckForGrabbedItemsRPC();
}

void RoomCommonData::CheckForGrabbedItemsRPC() {
    const MenuLink* menu = MenuLink::Get();
    const Ref<Object> rigObject = menu ? menu->playerRigPrefab() : Ref<Object>{};
    const Ref<PlayerRig> rig = rigObject ? rigObject->GetInChildren<PlayerRig>() : Ref<PlayerRig>{};
    if (!rig) {
        // Nothing can be held without a rig.
        Log::Warning("no player rig: its hands are empty");
        return GrabChecked();
    }
    // Ends a check still under way while `left` and `right` still name its hands; once they are
    // replaced, its listeners could no longer be removed.
    StopListening();
    left = rig->LeftInteractorFacade;
    right = rig->RightInteractorFacade;
    for (const Ref<Interactor>& hand : {left, right}) {
        if (hand) hand->Ungrabbed.Add(this, &RoomCommonData::OnUngrab);
    }
    GrabCount = 0;
    UnGrabEventCount = 0;
    // Both hands are counted before either is released. With two held, the first release makes 1
    // of 2 and only the second ends the check.
    const bool leftHolds = left && left->GrabbedObject();
    const bool rightHolds = right && right->GrabbedObject();
    GrabCount = int{leftHolds} + int{rightHolds};
    if (GrabCount == 0) {
        StopListening();
        return GrabChecked();
    }
    // Keep them: a release may end this check, and with it the fields.
    const Ref<Interactor> leftHand = left, rightHand = right;
    if (leftHolds) leftHand->Ungrab();
    if (rightHolds) rightHand->Ungrab();
}

void RoomCommonData::OnUngrab(Ref<Interactable>) {
    ++UnGrabEventCount;
    if (UnGrabEventCount != GrabCount) return;
    StopListening();
    GrabChecked();
}

void RoomCommonData::StopListening() {
    for (const Ref<Interactor>& hand : {left, right}) {
        if (hand) hand->Ungrabbed.Remove(this, &RoomCommonData::OnUngrab);
    }
}

void RoomCommonData::SetSelectedMouduleIndexRPC(int val) {
    Log::Warning("SelectedModuleIndex {}", val);
    if (MenuLink* menu = MenuLink::Get()) menu->SetSelectedMouduleIndex(val);
    activeModule = val;
}

void RoomCommonData::WriteStream(StreamWriter& stream) {
    stream.Write(activeModule);
}

// The first value is news even when it is 0, the default of `activeModule`, because an empty
// `lastReceived` equals no number.
void RoomCommonData::ReadStream(StreamReader& stream) {
    const int received = stream.Read<int>();
    // The view sends its value again now and then for those who join later: that is no news.
    if (std::exchange(lastReceived, received) == received) return;
    if (MenuLink* menu = MenuLink::Get()) menu->SetSelectedMouduleIndex(received);
    activeModule = received;
    OnModuleValueRceived();
}

}  // namespace tavik
