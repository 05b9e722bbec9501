/*
 * Moves voice frames between the room and an avatar: the owner's copy drains its recorder into
 * `SendVoice`, and `HearVoice` passes arriving frames to the speaker.
 */
#include "Engine/Rooms/Voice/VoiceView.h"

namespace tavik {

void VoiceView::OnCreate() {
    view_ = GetObject().GetInParents<NetworkView>();
    if (!speaker) speaker = GetObject().GetInChildren<VoiceSpeaker>(Search::All);
}

bool VoiceView::IsRecording() const {
    return view_ && view_->IsMine() && recorder;
}

void VoiceView::OnFrame() {
    RoomClient& room = GetWorld().Get<RoomClient>();
    if (!recorder && view_ && room.InRoom() && view_->IsMine()) recorder = VoiceRecorder::Primary();
    if (!IsRecording()) return;
    for (Bytes& frame : recorder->TakeFrames()) {
        // Frames taken outside a room are dropped, so none wait to be sent on joining.
        if (!room.InRoom()) continue;
        sentBytes_ += frame.size();
        room.SendVoice(*view_, ++sequence_, std::move(frame));
    }
}

void VoiceView::HearVoice(uint32_t sequence, const Bytes& frame) {
    if (speaker) speaker->Push(sequence, frame);
}

}  // namespace tavik
