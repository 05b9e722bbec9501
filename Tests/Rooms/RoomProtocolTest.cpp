/*
 * Writes messages of the room protocol to bytes and reads them back, then runs a simulated network
 * with chosen lag, loss and seed. A good message must survive Encode and Decode, and a damaged one
 * must be refused with a fitting reason. The network tests step time themselves with Advance, so a
 * delay can be checked to the millisecond without sleeping. Connects, messages and closes all come
 * out of Poll, which is called until it returns false to empty the queue.
 */
#include <gmock/gmock.h>

#include "Engine/Rooms/Protocol/Message.h"
#include "Engine/Rooms/Protocol/SimulatedNetwork.h"

namespace tavik {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// One value each of seven argument types, shared by the Call and Stream samples. The text holds a
// letter that takes two bytes in UTF-8, so a length counted in letters would not fit, and the
// bytes hold 0 and 255, the ends of their range.
const std::vector<Argument> kEveryType = {true,
                                          int32_t{-7},
                                          2.5f,
                                          std::string{"héllo"},
                                          glm::vec3{1, 2, 3},
                                          glm::quat{1, 0, 0, 0},
                                          Bytes{0, 255, 7}};

// Samples in the order of the alternatives of Message: the round trip test compares each position
// with index(), and takes the Call from position 5. A new kind of message needs its sample at the
// same place as in the variant.
std::vector<Message> OneOfEachKind() {
    // The shift binds tighter than the bar, so the first view is number 1 of actor 5, the same
    // actor that SpawnFrom names below.
    msg::Spawn spawn{"RoomToken", 5u << msg::kActorShift | 1, 2, {1, 2, 3}, {0, 1, 0, 0}};
    return {msg::Hello{.name = "Asha"},
            msg::JoinLobby{},
            msg::CreateRoom{"AB12CD"},
            msg::JoinRoom{"AB12CD"},
            msg::LeaveRoom{},
            msg::Call{7, "OnGrabRPC", msg::To::All, true, kEveryType},
            spawn,
            msg::Despawn{spawn.firstView},
            msg::TakeOwnership{7},
            msg::GiveOwnership{7, 3},
            msg::Stream{9, {{7, 2, kEveryType}, {8, 0, {}}}},
            msg::LoadScene{"RoomBoard"},
            msg::Ping{123456},
            msg::Welcome{},
            msg::LobbyJoined{4},
            msg::RoomJoined{"AB12CD", 2, 1, {{1, "Trainer"}, {2, "Asha"}}, "RoomBoard"},
            msg::JoinFailed{"no room has the code AB12CD"},
            msg::MemberEntered{{3, "Ravi"}},
            msg::MemberLeft{3},
            msg::MasterChanged{2},
            msg::CallFrom{2, 7, "StartSimRPC", {}},
            msg::SpawnFrom{5, spawn},
            msg::DespawnFrom{5, spawn.firstView},
            msg::OwnerChanged{7, 3, 0},
            msg::StreamFrom{2, 9, {{7, 2, kEveryType}}},
            msg::SceneChanged{"RoomYard"},
            msg::Pong{123456},
            msg::Refused{"it sends too much"},
            msg::Voice{spawn.firstView, 41, Bytes(38, 0x4c)},
            msg::VoiceFrom{5, {spawn.firstView, 42, Bytes(38, 0x4d)}}};
}

TEST(RoomProtocol, ReadsBackEveryKindOfMessageAsItWasWritten) {
    const std::vector<Message> all = OneOfEachKind();
    ASSERT_EQ(all.size(), std::variant_size_v<Message>);
    for (size_t kind = 0; kind < all.size(); ++kind) {
        ASSERT_EQ(all[kind].index(), kind);
        const Bytes bytes = Encode(all[kind]);
        std::string why;
        const std::optional<Message> read = Decode(bytes, &why);
        ASSERT_TRUE(read) << "kind " << kind << ": " << why;
        EXPECT_EQ(Encode(*read), bytes) << "kind " << kind;
    }
    const auto call = std::get<msg::Call>(*Decode(Encode(all[5])));
    EXPECT_EQ(call.method, "OnGrabRPC");
    EXPECT_TRUE(call.buffered);
    EXPECT_THAT(call.arguments, ElementsAreArray(kEveryType));
}

TEST(RoomProtocol, RefusesWhatIsMalformedWithoutReadingPastTheEnd) {
    const Bytes call = Encode(msg::Call{7, "OnGrabRPC", msg::To::Others, false, {int32_t{5}}});
    // Overwrites bytes of the good call from a given offset. The kind is at 0, the view at 1 to 4,
    // the method length at 5, the letters at 6 to 14, the target at 15, buffered at 16, the count
    // at 17 and the first type at 18. A method name of another length would move the later
    // offsets.
    const auto with = [&](size_t at, std::initializer_list<uint8_t> bytes) {
        Bytes changed = call;
        changed.erase(changed.begin() + at, changed.begin() + std::min(changed.size(), at + bytes.size()));
        changed.insert(changed.begin() + at, bytes);
        return changed;
    };
    // Kind, view (4 bytes), method length and 9 letters, target, buffered, count, type, int.
    const std::vector<std::pair<Bytes, std::string>> cases = {
        {{}, "ends too soon"},
        {Bytes(call.begin(), call.end() - 1), "ends too soon"},
        {[&] {
             Bytes longer = call;
             longer.push_back(0);
             return longer;
         }(),
         "goes on past"},
        {{200}, "unknown kind"},
        {with(1, {0, 0, 0, 0}), "view id is zero"},
        {with(5, {0xff, 0xff, 0xff, 0xff, 0x0f}), "too large"},
        {with(6, {'1'}), "not an identifier"},
        {with(6, {'a', '/'}), "not an identifier"},
        {with(15, {3}), "nobody known"},
        {with(16, {2}), "neither 0 nor 1"},
        {with(17, {17}), "too large"},
        {with(18, {9}), "unknown type"},
        {Encode(msg::Call{7, "F", msg::To::All, false, {std::numeric_limits<float>::quiet_NaN()}}),
         "not finite"},
        {Encode(msg::Hello{.name = std::string(600, 'x')}), "too large"},
        {Encode(msg::JoinRoom{"AB-12"}), "letters and digits"},
        {Encode(msg::Spawn{"RoomToken", 1, 0}), "no view"},
        {Encode(msg::LoadScene{"../menu"}), "not an identifier"},
        {Bytes(17 * 1024, 5), "too large"},
    };
    for (const auto& [bytes, reason] : cases) {
        std::string why;
        EXPECT_FALSE(Decode(bytes, &why)) << reason;
        // A refusal for some other cause would pass the check above; the text shows that the
        // intended rule was the one that spoke.
        EXPECT_THAT(why, HasSubstr(reason));
    }
}

struct Heard {
    std::vector<std::pair<Channel, Bytes>> messages;
    std::vector<std::string> closed;
};

/// Sends 200 numbered messages each way over one connection, reliable and not, and notes what arrives.
std::pair<Heard, Heard> Exchange(SimulatedNetwork::Settings settings) {
    SimulatedNetwork network{settings};
    auto member = network.Connect();
    Heard atRelay, atMember;
    NetEvent event;
    PeerId peer = 0;
    int sent = 0;
    // 2000 ticks of 5 ms are 10 seconds. The 400 sends take 2 of them, and the rest is left for
    // lag and for repeating what was lost.
    for (int tick = 0; tick < 2000; ++tick) {
        while (network.Relay().Poll(event)) {
            if (event.type == NetEvent::Type::Connected) peer = event.peer;
            if (event.type == NetEvent::Type::Received)
                atRelay.messages.emplace_back(event.channel, event.data);
        }
        while (member->Poll(event)) {
            if (event.type == NetEvent::Type::Received)
                atMember.messages.emplace_back(event.channel, event.data);
        }
        // No peer is known until Connected is polled, so sending starts only then, with one
        // message each way per tick.
        if (peer && sent < 400) {
            // Each number goes out twice, first reliable and then unreliable: sent 6 gives 3 on
            // the reliable channel, sent 7 gives 3 on the other. The last, 399 / 2 = 199, still
            // fits a byte. It must be taken before the next line raises sent.
            const auto number = static_cast<uint8_t>(sent / 2);
            const Channel channel = sent++ % 2 ? Channel::Unreliable : Channel::Reliable;
            member->Send(Bytes{number}, channel);
            network.Relay().Send(peer, Bytes{number}, channel);
        }
        network.Advance(std::chrono::milliseconds{5});
    }
    return {atRelay, atMember};
}

TEST(SimulatedNetwork, DeliversReliableMessagesOnceAndInOrderDespiteLossAndLag) {
    const auto [atRelay, atMember] =
        Exchange({.lag = std::chrono::milliseconds{100}, .loss = 0.2, .seed = 3});
    for (const Heard* heard : {&atRelay, &atMember}) {
        std::vector<int> reliable, unreliable;
        for (const auto& [channel, bytes] : heard->messages) {
            (channel == Channel::Reliable ? reliable : unreliable).push_back(bytes.at(0));
        }
        std::vector<int> all(200);
        std::iota(all.begin(), all.end(), 0);
        EXPECT_EQ(reliable, all);
        // Some unreliable ones are lost, and those that arrive never go backwards.
        EXPECT_LT(unreliable.size(), 190u);
        // With a loss of 0.2 about 160 of the 200 should arrive, well inside both bounds.
        EXPECT_GT(unreliable.size(), 100u);
        EXPECT_TRUE(std::ranges::is_sorted(unreliable));
        // Sorted still allows equal neighbours, so a message delivered twice is looked for
        // separately.
        EXPECT_EQ(std::ranges::adjacent_find(unreliable), unreliable.end());
    }
}

TEST(SimulatedNetwork, GivesTheSameRunForTheSameSeed) {
    const auto run = [](unsigned seed) {
        return Exchange({.lag = std::chrono::milliseconds{60}, .loss = 0.3, .seed = seed}).second.messages;
    };
    EXPECT_EQ(run(11), run(11));
    // Without this, a network that ignored its seed would pass.
    EXPECT_NE(run(11), run(12));
}

TEST(SimulatedNetwork, TakesTheLagAndTellsTheOtherSideOfAClose) {
    SimulatedNetwork network{{.lag = std::chrono::milliseconds{100}, .jitter = std::chrono::milliseconds{0}}};
    auto member = network.Connect();
    NetEvent event;
    // With no jitter the connect takes the lag of 100 ms and no more: nothing at 99, there at 101.
    network.Advance(std::chrono::milliseconds{99});
    EXPECT_FALSE(network.Relay().Poll(event));
    network.Advance(std::chrono::milliseconds{2});
    ASSERT_TRUE(network.Relay().Poll(event));
    EXPECT_EQ(event.type, NetEvent::Type::Connected);
    network.Relay().Close(event.peer);
    network.Advance(std::chrono::milliseconds{200});
    std::vector<NetEvent::Type> heard;
    while (member->Poll(event)) heard.push_back(event.type);
    EXPECT_THAT(heard, ::testing::ElementsAre(NetEvent::Type::Connected, NetEvent::Type::Disconnected));
    member->Send(Bytes{1}, Channel::Reliable);
    network.Advance(std::chrono::milliseconds{200});
    EXPECT_FALSE(network.Relay().Poll(event));
}

}  // namespace
}  // namespace tavik
