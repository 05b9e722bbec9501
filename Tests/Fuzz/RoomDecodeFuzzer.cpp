// Feeds the room protocol's decoder with whatever libFuzzer makes. A message that decodes must encode to
// bytes that decode to the same message again.

#include <cstdlib>

#include "Engine/Rooms/Protocol/Message.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tavik;
    const std::optional<Message> message = Decode({data, size});
    if (!message) return 0;
    const Bytes again = Encode(*message);
    const std::optional<Message> reread = Decode(again);
    if (!reread || Encode(*reread) != again) std::abort();
    return 0;
}
