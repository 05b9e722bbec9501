/*
 * Both sides handle exactly one bool per update, even when there is no body, so the stream stays
 * aligned.
 */
#include "Framework/Runtime/Sync/NetRigidbodyView.h"

namespace tavik {

void NetRigidbodyView::WriteStream(StreamWriter& stream) {
    stream.Write(rb && rb->isKinematic);
}

void NetRigidbodyView::ReadStream(StreamReader& stream) {
    const bool kinematic = stream.Read<bool>();
    if (rb) rb->SetKinematic(kinematic);
}

}  // namespace tavik
