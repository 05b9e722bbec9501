/*
 * Tests a voice's path at three depths: the codec alone, the jitter buffer alone, and whole rooms
 * whose worlds exchange voice over a simulated relay. The room tests share VoiceRoom: Join takes a
 * user from an opened scene to a spawned avatar, and AvatarOf finds the copy of that avatar in
 * another user's world. Time moves in steps, the worlds first and the relay after them, so tests
 * wait by running steps and not by sleeping.
 */
#include "Engine/Devices/Sound/Speakers.h"
#include "Engine/Interaction/DeveloperKeys.h"
#include "Engine/Rooms/Voice/VoiceView.h"
#include "Framework/Runtime/Feedback/VoiceChat.h"
#include "Services/Relay/SimulatedRelay.h"
#include "Tests/Rooms/Users.h"
#include "Tests/Support/Sound.h"
#include "Tests/Support/ToneMicrophone.h"

namespace tavik {
namespace {

constexpr float kTone = 440;
constexpr size_t kFrame = voice::kFrameSamples;

TEST(VoiceCodec, CarriesAToneInSmallFramesAndSurvivesGarbage) {
    VoiceEncoder encoder;
    VoiceDecoder decoder;
    const std::vector<float> tone = Tone(kTone, 2s);
    std::vector<float> heard;
    size_t bytes = 0;
    for (size_t at = 0; at + kFrame <= tone.size(); at += kFrame) {
        const Bytes packet = encoder.Encode({tone.data() + at, kFrame});
        ASSERT_FALSE(packet.empty());
        bytes += packet.size();
        const std::vector<float> frame = decoder.Decode(packet);
        heard.insert(heard.end(), frame.begin(), frame.end());
    }
    EXPECT_LE(bytes / 2, 2200u) << "bytes a second";
    // Past the codec's first moments the tone is there at its level.
    EXPECT_NEAR(AmplitudeAt({heard.data() + 9600, heard.size() - 9600}, kTone), 0.5f, 0.08f);
    EXPECT_EQ(decoder.Faults(), 0);

    // Neither a lost packet nor one that is not a packet breaks the flow of frames.
    EXPECT_EQ(decoder.Conceal().size(), kFrame);
    // Two bytes, no bytes and 900 equal bytes must each still yield a full frame, so that the
    // sound keeps its pace. Only two of the three have to count as faults, which leaves room for
    // one that happens to decode.
    for (const Bytes& garbage : {Bytes{0xff, 0xff}, Bytes{}, Bytes(900, 0x5a)}) {
        EXPECT_EQ(decoder.Decode(garbage).size(), kFrame);
    }
    EXPECT_GE(decoder.Faults(), 2);
}

/// Each turn: the frames that arrive, then what plays ("-" silence, "?" a made-up frame, else its number).
std::string Play(JitterBuffer& buffer, const std::vector<std::vector<uint32_t>>& arrivals) {
    std::string played;
    for (const auto& arriving : arrivals) {
        // The payload is the low byte of the number, so what plays tells which frame it was:
        // 0xffffffff shows as 255. All arrivals of a turn go in before its single Pop.
        for (const uint32_t sequence : arriving) buffer.Push(sequence, Bytes{static_cast<uint8_t>(sequence)});
        const JitterBuffer::Out out = buffer.Pop();
        if (!played.empty()) played += ' ';
        switch (out.turn) {
        case JitterBuffer::Turn::Silent: played += '-'; break;
        case JitterBuffer::Turn::Missing: played += '?'; break;
        case JitterBuffer::Turn::Frame: played += std::to_string(out.frame.at(0)); break;
        }
    }
    return played;
}

TEST(JitterBuffer, PutsFramesBackInOrderAndMakesUpForThoseThatAreMissing) {
    struct Case {
        std::string what;
        std::vector<std::vector<uint32_t>> arrivals;
        std::string played;
    };
    // Playing starts once two frames are held, hence the leading "-". In "lost", 4 is already
    // waiting, so "?" takes the place of 3 for good. In "delayed", nothing waits, so "?" uses up
    // no number and 3 still plays after it. In "late", 3 was given up while 4 waited, and so it is
    // dropped when it arrives.
    const std::vector<Case> cases = {
        {"in time", {{1}, {2}, {3}, {4}, {}, {}}, "- 1 2 3 4 ?"},
        {"swapped", {{1}, {3}, {2}, {4}, {}}, "- 1 2 3 4"},
        {"lost", {{1}, {2}, {4}, {5}, {}, {}}, "- 1 2 ? 4 5"},
        {"delayed, with nothing else here", {{1}, {2}, {}, {}, {3, 4}, {}}, "- 1 2 ? 3 4"},
        {"late, after a later one", {{1}, {2}, {4}, {}, {3}}, "- 1 2 ? 4"},
        {"a duplicate", {{1}, {2, 2}, {3}, {}}, "- 1 2 3"},
        {"numbers that wrap", {{0xffffffff}, {0}, {1}, {}}, "- 255 0 1"},
    };
    for (const Case& test : cases) {
        JitterBuffer buffer;
        EXPECT_EQ(Play(buffer, test.arrivals), test.played) << test.what;
    }
}

TEST(JitterBuffer, WaitsLongerAfterLateFramesAndStopsWhenTheTalkEnds) {
    JitterBuffer buffer;
    EXPECT_EQ(Play(buffer, {{1}, {2}, {4}, {}, {3}, {}}), "- 1 2 ? 4 ?");
    EXPECT_EQ(buffer.Late(), 1);
    // Once for the late frame, and once for running dry.
    EXPECT_EQ(buffer.Target(), 4);
    // Ten made-up frames with nothing waiting: the talk has ended, and the next one buffers anew.
    EXPECT_EQ(Play(buffer, std::vector<std::vector<uint32_t>>(10)), "? ? ? ? ? ? ? ? - -");
    EXPECT_FALSE(buffer.IsPlaying());
    // The target of 4 outlives the talk: three turns stay silent, and 40 plays once 43 makes four
    // frames. The jump from 4 to 40 is not filled with made-up frames, because a new talk starts
    // from its own first number.
    EXPECT_EQ(Play(buffer, {{40}, {41}, {42}, {43}, {}}), "- - - 40 41");
}

/// Members of a room over a simulated network, each with a headset to talk through and an avatar that
/// carries their voice to the others.
struct VoiceRoom : Users {
    SimulatedRelay relay;

    explicit VoiceRoom(SimulatedNetwork::Settings network) : relay{network} {
        advanceNetwork = [this](Seconds step) { relay.Advance(step); };
    }
    // The relay is a member of this class and would be gone before the destructor of Users runs.
    // The users hold connections made by it, so they have to go here, the last one first.
    ~VoiceRoom() {
        while (!all.empty()) all.pop_back();
    }

    User& Join(std::string name, bool microphone, Vec3 place) {
        User& user = Add(std::move(name));
        user.Open("RoomBoard");
        user.Instantiate({"RoomHeadset"});
        if (microphone) user.Get<Microphone>().Attach(std::make_unique<ToneMicrophone>(user, kTone));
        user.Room().Connect({.userName = user.user, .connect = relay.Connector()});
        EXPECT_TRUE(RunUntil([&] { return user.Room().IsConnected(); }));
        // Add has already put the user into the list, so a size of 1 means the first one, who
        // creates the room for the others.
        all.size() == 1 ? user.Room().CreateRoom("AB12CD") : user.Room().JoinRoom("AB12CD");
        EXPECT_TRUE(RunUntil([&] { return user.Room().InRoom(); }));
        const World::Scope scope{user};
        avatars[user.user] = user.Room().Spawn({"RoomAvatar"}, {place, kNoRotation});
        return user;
    }
    /// One user's copy of another's avatar.
    Ref<Object> AvatarOf(User& seen, User& by) {
        // The copies of an avatar share one view id in all worlds, which ties the copy here to the
        // owner's object in avatars. The user must have joined, or at() throws.
        for (const Ref<VoiceView>& view : by.FindAll<VoiceView>()) {
            if (view->Get<NetworkView>()->ViewId() == avatars.at(seen.user)->Get<NetworkView>()->ViewId())
                return view->GetObject();
        }
        return {};
    }

    std::map<std::string, Ref<Object>> avatars;
};

TEST(Voice, StaysContinuousThroughLossAndJitter) {
    VoiceRoom room{{.lag = 40ms, .loss = 0.05, .jitter = 20ms, .seed = 11}};
    User& trainer = room.Join("Trainer", true, {0, 0, 2});
    User& asha = room.Join("Asha", false, {0, 0, 0});
    Speakers& ears = Speakers::AttachLoopback(asha);
    std::vector<float> heard;
    // Returns false so that RunUntil never stops early: it serves as a hook that takes one frame
    // of sound at each step, and the run ends at its limit.
    const auto listen = [&] {
        const std::vector<float> rendered = ears.Render(kFrame);
        heard.insert(heard.end(), rendered.begin(), rendered.end());
        return false;
    };
    // This second is not measured: it gives the spawn time to reach Asha and the buffer time to
    // fill. The lookup of mouth below does not check for an empty avatar and relies on it.
    room.RunUntil(listen, 1s);
    heard.clear();
    const Ref<VoiceSpeaker> mouth = room.AvatarOf(trainer, asha)->GetInChildren<VoiceSpeaker>();
    const VoiceSpeaker::Counts before = mouth->GetCounts();
    const Ref<VoiceView> talking = room.avatars.at("Trainer")->Get<VoiceView>();
    const size_t sentBefore = talking->SentBytes();
    room.RunUntil(listen, 4s);

    // Every turn of 20 ms had a frame: as it came, or made up for one lost on the way.
    const VoiceSpeaker::Counts counts = mouth->GetCounts();
    const int played = counts.played - before.played, concealed = counts.concealed - before.concealed;
    EXPECT_GE(played + concealed, 195);
    EXPECT_LT(concealed, played / 2);
    // No tenth of a second is silent, and the tone comes through at its level.
    const std::vector<float> left = Channel(heard, 0);
    std::vector<float> tone;
    // 4800 samples are a tenth of a second at 48 samples a millisecond. Four seconds give 40
    // windows, and a shorter remainder is left out.
    for (size_t at = 0; at + 4800 <= left.size(); at += 4800) {
        const std::span<const float> window{left.data() + at, 4800};
        EXPECT_GT(RootMeanSquare(window), 0.03f) << "at " << at / 48 << " ms";
        tone.push_back(AmplitudeAt(window, kTone));
    }
    ASSERT_GE(tone.size(), 39u);
    std::ranges::sort(tone);
    // The median lets a few windows suffer from made-up frames without deciding the result.
    EXPECT_GT(tone[tone.size() / 2], 0.12f);
    // Asha has no microphone: she listens only.
    EXPECT_EQ(room.avatars.at("Asha")->Get<VoiceView>()->SentBytes(), 0u);
    const double upstream = static_cast<double>(talking->SentBytes() - sentBefore) / 4;
    EXPECT_LT(upstream, 2500) << "voice bytes a second";
}

TEST(Voice, ShowsTheSpeakingIconOnEveryCopyAlsoToThoseWhoJoinLater) {
    VoiceRoom room{{.lag = 30ms, .loss = 0.05, .seed = 3}};
    User& trainer = room.Join("Trainer", true, {0, 0, 2});
    User& asha = room.Join("Asha", false, {1, 0, 0});
    const auto shown = [&](User& by) {
        const Ref<Object> avatar = room.AvatarOf(trainer, by);
        return avatar && avatar->Get<VoiceActivatedIcon>()->isActive &&
               avatar->GetInChildren<Image>(Search::All)->GetObject().IsActiveSelf();
    };
    ASSERT_TRUE(room.RunUntil([&] { return shown(trainer) && shown(asha); }));
    // The listener's own icon stays hidden: she has nothing to transmit.
    EXPECT_FALSE(room.avatars.at("Asha")->Get<VoiceActivatedIcon>()->isActive);
    EXPECT_TRUE(trainer.At<VoiceRecorder>("Headset")->IsSpeaking());
    EXPECT_FALSE(asha.At<VoiceRecorder>("Headset")->IsSpeaking());

    const auto press = [&](const std::string& key) {
        DeveloperKeys& keys = trainer.Get<DeveloperKeys>();
        keys.Press(key);
        room.Step();
        keys.Release(key);
        keys.EndFrame();
    };
    // The tone goes on sounding, so the icons go out because transmission stops, not because the
    // trainer falls quiet.
    press("S");
    ASSERT_TRUE(room.RunUntil([&] { return !shown(trainer) && !shown(asha); }));
    EXPECT_FALSE(trainer.At<VoiceRecorder>("Headset")->IsTransmitting());
    press("A");
    ASSERT_TRUE(room.RunUntil([&] { return shown(asha); }));
    User& ravi = room.Join("Ravi", false, {-1, 0, 0});
    EXPECT_TRUE(room.RunUntil([&] { return shown(ravi); }));
    // The match minds case, so "Deactive" does not satisfy the next check as well, which needs an
    // entry of its own.
    EXPECT_THAT(trainer.log, Contains(HasSubstr("Deactive")));
    EXPECT_THAT(trainer.log, Contains(HasSubstr("Active")));
}

/// A member that speaks the protocol by hand, through an avatar of its own.
TEST(Voice, GarbageFramesAndBadVoiceMessagesHarmNobodyButTheirSender) {
    VoiceRoom room{{.lag = 10ms}};
    User& trainer = room.Join("Trainer", false, {0, 0, 0});
    std::unique_ptr<ClientEndpoint> raw = room.relay.Connector()("");
    // The word enum is needed: a function named Channel, which an earlier test calls on the
    // rendered sound, hides the type of the same name.
    const auto say = [&](const Message& message, enum Channel channel = Channel::Reliable) {
        raw->Send(Encode(message), channel);
    };
    say(msg::Hello{.name = "Raw"});
    say(msg::JoinRoom{"AB12CD"});
    // The actor's number sits above kActorShift and the object's below it. The trainer came first
    // as actor 1, so this member is 2.
    const uint32_t avatar = 2u << msg::kActorShift | 1;
    say(msg::Spawn{"RoomAvatar", avatar, 1});
    room.Run(200ms);
    uint32_t sequence = 0;
    std::mt19937 random{5};
    for (int i = 0; i < 100; ++i) {
        // From 1 to kVoiceFrame bytes: an empty or longer frame would already be refused as a
        // message, while these have to reach the voice decoder.
        Bytes garbage(1 + random() % bounds::kVoiceFrame);
        for (uint8_t& byte : garbage) byte = static_cast<uint8_t>(random());
        say(msg::Voice{avatar, ++sequence, garbage}, Channel::Unreliable);
        room.Step();
    }
    room.Run(500ms);
    const Ref<Object> heard = [&] {
        for (const Ref<VoiceView>& view : trainer.FindAll<VoiceView>())
            if (view->Get<NetworkView>()->ViewId() == avatar) return Ref<Object>{view->GetObject()};
        return Ref<Object>{};
    }();
    ASSERT_TRUE(heard);
    const VoiceSpeaker::Counts counts = heard->GetInChildren<VoiceSpeaker>()->GetCounts();
    // Frames that cannot be decoded still fill their turns: of 100 sent, more than 90 must be
    // played or made up.
    EXPECT_GT(counts.played + counts.concealed, 90);
    EXPECT_GT(counts.faulty, 0);

    // A voice through someone else's avatar, or an empty frame, costs the sender its connection.
    const uint32_t trainersAvatar = room.avatars.at("Trainer")->Get<NetworkView>()->ViewId();
    say(msg::Voice{trainersAvatar, ++sequence, Bytes{1, 2, 3}}, Channel::Unreliable);
    room.Run(200ms);
    NetEvent event;
    std::string refused;
    while (raw->Poll(event)) {
        if (event.type != NetEvent::Type::Received) continue;
        if (const auto message = Decode(event.data);
            message && std::holds_alternative<msg::Refused>(*message))
            refused = std::get<msg::Refused>(*message).reason;
    }
    EXPECT_THAT(refused, HasSubstr("does not own"));
    EXPECT_EQ(trainer.Room().Members().size(), 1u);
    EXPECT_TRUE(trainer.Room().InRoom());
    std::string why;
    // The sender's connection is gone by now, so the empty frame and the one a byte too long are
    // put to Decode directly, which refuses both.
    EXPECT_FALSE(Decode(Encode(msg::Voice{avatar, 1, {}}), &why));
    EXPECT_THAT(why, HasSubstr("empty"));
    EXPECT_FALSE(Decode(Encode(msg::Voice{avatar, 1, Bytes(bounds::kVoiceFrame + 1)})));
}

}  // namespace
}  // namespace tavik
