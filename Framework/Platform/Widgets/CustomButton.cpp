/*
 * Raises a press locally first, then sends it to the other members when connected to a room.
 */
#include "Framework/Platform/Widgets/CustomButton.h"

#include "Engine/Core/Object.h"

namespace tavik {

void CustomButton::OnPointerDown(const PointerEvent& eventData) {
    // The base is named because a plain PointerDown call would return here through the override
    // without end.
    Selectable::PointerDown(eventData);
    OnButtonDown();
    if (!RoomClient::Current().IsConnected()) return;
    if (!netView)
        return Log::Warning("{} is not pressed for the others: no network view", GetObject().Path());
    netView->CallBuffered("RPC_OnPointerDown", NetworkView::Others);
}

}  // namespace tavik
