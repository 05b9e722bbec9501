// Writes one well-formed message of several kinds into a folder, as the fuzzer's first inputs.

#include <fstream>
#include <iostream>

#include "Engine/Rooms/Protocol/Message.h"

// Encodes each message in a fixed list and writes it to its own file in the folder named by the
// one argument, replacing files left by an earlier run.
int main(int argc, char** argv) {
    using namespace tavik;
    if (argc != 2) {
        std::cerr << "room-protocol-seeds: name the folder to write into\n";
        return 2;
    }
    // Seven arguments of seven different types, shared by the call and both stream messages below.
    const std::vector<Argument> values = {
        true,          int32_t{3}, 1.5f, std::string{"text"}, glm::vec3{1, 2, 3}, glm::quat{1, 0, 0, 0},
        Bytes{1, 2, 3}};
    // A message's position names its file, so Hello becomes seed0 and VoiceFrom seed9. The shift
    // binds before the bar: actor 2 sits above kActorShift, with 1 in the low bits.
    const std::vector<Message> seeds = {
        msg::Hello{.name = "Trainer"},
        msg::CreateRoom{"AB12CD"},
        msg::Call{7, "OnGrabRPC", msg::To::All, true, values},
        msg::Spawn{"PlayerRig", 2u << msg::kActorShift | 1, 3, {1, 2, 3}, {1, 0, 0, 0}},
        msg::Stream{4, {{7, 1, values}, {9, 0, {false}}}},
        msg::RoomJoined{"AB12CD", 2, 1, {{1, "Trainer"}, {2, "Asha"}}, "Menu"},
        msg::OwnerChanged{7, 2, 3},
        msg::StreamFrom{2, 4, {{7, 1, values}}},
        msg::Voice{2u << msg::kActorShift | 1, 51, Bytes(40, 0x5a)},
        msg::VoiceFrom{2, {2u << msg::kActorShift | 1, 52, Bytes(40, 0xa5)}},
    };
    for (size_t i = 0; i < seeds.size(); ++i) {
        const Bytes bytes = Encode(seeds[i]);
        // The stream creates files but no folders, so the folder must already exist.
        std::ofstream{std::string{argv[1]} + "/seed" + std::to_string(i), std::ios::binary}.write(
            reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    return 0;
}
