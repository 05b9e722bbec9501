// 100 rooms of four on one relay thread: every member streams the poses of its head and hands 20 times a
// second, and one member of each room talks: a compressed voice frame 50 times a second. Reports how long
// the relay takes to forward a pose and a voice frame, from its sending to its arrival, over loopback UDP,
// and what one talking member sends upstream each second.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>
#include <unordered_map>

#include "Engine/Rooms/Voice/VoiceCodec.h"
#include "Services/Relay/Relay.h"

namespace tavik {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRooms = 100;
constexpr int kMembersPerRoom = 4;
// With 400 members, of whom 100 talk, these intervals bring the relay 8000 poses and 5000 voice
// frames a second.
constexpr auto kPoseInterval = std::chrono::milliseconds{50};
constexpr auto kVoiceInterval = std::chrono::milliseconds{20};
constexpr auto kMeasured = std::chrono::seconds{5};
/// What a datagram costs beyond its message: IPv4 and UDP headers, and ENet's own header and command.
constexpr size_t kDatagramOverhead = 20 + 8 + 4 + 8;

/// A second of speech-like sound, compressed as a talking member sends it: a tone that wavers in pitch and
/// loudness, in frames of 20 ms.
std::vector<Bytes> VoiceFrames() {
    VoiceEncoder encoder;
    std::vector<Bytes> frames;
    std::vector<float> frame(voice::kFrameSamples);
    // The phase is summed sample by sample and carried from frame to frame: as the pitch changes
    // all the time, working it out afresh from `t` would give a different pitch, and restarting it
    // would click at each frame's edge.
    double phase = 0;
    for (int n = 0; n < 50; ++n) {
        for (int i = 0; i < voice::kFrameSamples; ++i) {
            const double t = (n * voice::kFrameSamples + i) / double{voice::kSampleRate};
            // The pitch swings between 120 and 240 Hz, three times a second.
            phase += 2 * 3.14159265 * (180 + 60 * std::sin(2 * 3.14159265 * 3 * t)) / voice::kSampleRate;
            // The loudness swings between 0.1 and 0.5, four times a second. The tone with its
            // overtone stays within 1.3, so a sample stays within 0.65 and does not clip.
            frame[i] = static_cast<float>((0.3 + 0.2 * std::sin(2 * 3.14159265 * 4 * t)) *
                                          (std::sin(phase) + 0.3 * std::sin(3 * phase)));
        }
        frames.push_back(encoder.Encode(frame));
    }
    return frames;
}

// The raw ticks in this machine's byte order, which will do because the sender and the receiver
// share one process and so one steady clock.
Bytes Stamp(Clock::time_point at) {
    Bytes bytes(8);
    const int64_t ticks = at.time_since_epoch().count();
    std::memcpy(bytes.data(), &ticks, 8);
    return bytes;
}

// The reverse of `Stamp`; it needs at least 8 bytes.
Clock::time_point Stamped(const Bytes& bytes) {
    int64_t ticks = 0;
    std::memcpy(&ticks, bytes.data(), 8);
    return Clock::time_point{Clock::duration{ticks}};
}

// One simulated client. `actor` means something only once `joined` is set, and poses and voice
// frames are numbered separately.
struct Member {
    std::unique_ptr<ClientEndpoint> endpoint;
    int actor = 0;
    bool welcomed = false, joined = false;
    uint32_t sequence = 0, voiceSequence = 0;
    Clock::time_point nextPose, nextVoice;
};

// Brings the members up in stages, each of which needs the one before: connect and be welcomed,
// create the rooms, join them, spawn the avatars. Then it sends and receives for the measured time
// on this thread, while the relay runs on another.
void RelayForwardsPoses(benchmark::State& state) {
    const HostPort address{"127.0.0.1", 47913};
    std::atomic<bool> stop = false;
    std::thread relayThread{[&] {
        // Endpoint and relay are made, used and destroyed on this one thread. The limit leaves 16
        // places beyond the 400 members.
        const auto endpoint = ListenEnet(address, kRooms * kMembersPerRoom + 16);
        Relay relay{*endpoint};
        const auto start = Clock::now();
        while (!stop) relay.Serve(Clock::now() - start, std::chrono::milliseconds{1});
    }};
    // Gives the relay's thread time to bind its port before the first member connects.
    std::this_thread::sleep_for(std::chrono::milliseconds{200});

    std::vector<Member> members(kRooms * kMembersPerRoom);
    std::vector<double> latencies, voiceLatencies;
    const std::vector<Bytes> voiceFrames = VoiceFrames();
    // When each voice frame was sent, by view in the upper 32 bits and sequence in the lower. A
    // pose carries its own stamp, but a voice frame holds only sound. Entries stay after a match,
    // since one frame may arrive at several members.
    std::unordered_map<uint64_t, Clock::time_point> voiceSentAt;
    size_t talkerBytes = 0, talkerDatagrams = 0;
    const auto code = [](int room) {
        // 35 characters, used as the digits of a two-digit number: room 0 is "TAVKAA", and room 37
        // = 1 * 35 + 2 is "TAVKBC".
        const std::string_view letters = "ABCDEFGHIJKLMNPQRSTUVWXYZ123456789";
        return "TAVK" + std::string{letters[room / letters.size()]} + letters[room % letters.size()];
    };
    // Takes in whatever has arrived for each member, answers a new connection with `Hello`, hands
    // decoded messages to `onMessage`, and flushes what was queued. It has to be called again and
    // again, for connections advance only here.
    const auto pump = [&](auto onMessage) {
        NetEvent event;
        for (size_t i = 0; i < members.size(); ++i) {
            Member& member = members[i];
            while (member.endpoint->Poll(event)) {
                if (event.type == NetEvent::Type::Connected) {
                    member.endpoint->Send(Encode(msg::Hello{.name = "Bench"}), Channel::Reliable);
                } else if (event.type == NetEvent::Type::Received) {
                    onMessage(i, *Decode(event.data));
                }
            }
            member.endpoint->Flush();
        }
    };
    // Pumps until `done` holds or 20 seconds have passed, and does not say which; the check after
    // the last stage shows whether all members got there.
    const auto settle = [&](auto done) {
        for (const auto limit = Clock::now() + std::chrono::seconds{20}; !done() && Clock::now() < limit;) {
            pump([&](size_t i, const Message& message) {
                if (std::holds_alternative<msg::Welcome>(message)) members[i].welcomed = true;
                if (const auto* joined = std::get_if<msg::RoomJoined>(&message)) {
                    members[i].joined = true;
                    members[i].actor = joined->actor;
                }
            });
        }
    };

    for (Member& member : members) member.endpoint = ConnectEnet(address);
    settle([&] { return std::ranges::all_of(members, &Member::welcomed); });
    // The first of each four members, with index 0, 4, 8 and so on, creates the room.
    for (int room = 0; room < kRooms; ++room) {
        members[room * kMembersPerRoom].endpoint->Send(Encode(msg::CreateRoom{code(room)}),
                                                       Channel::Reliable);
    }
    // A remainder other than zero counts as done, so this waits for the creators alone. The rooms
    // must be there before the others ask to join.
    settle([&] {
        return std::ranges::all_of(
            members, [&](const Member& m) { return m.joined || (&m - members.data()) % kMembersPerRoom; });
    });
    // Member 5 joins room 5 / 4 = 1, which member 4 created.
    for (size_t i = 0; i < members.size(); ++i) {
        if (i % kMembersPerRoom)
            members[i].endpoint->Send(Encode(msg::JoinRoom{code(static_cast<int>(i / kMembersPerRoom))}),
                                      Channel::Reliable);
    }
    settle([&] { return std::ranges::all_of(members, &Member::joined); });
    // This records the error but does not return; the measuring loop below then runs no iteration.
    if (!std::ranges::all_of(members, &Member::joined))
        state.SkipWithError("not every member joined its room");
    for (Member& member : members) {
        // The actor's number goes above the shift, and 1 is this object's number below it. The
        // relay assigns the actor on joining, so the id cannot be built sooner.
        const uint32_t avatar = static_cast<uint32_t>(member.actor) << msg::kActorShift | 1;
        member.endpoint->Send(Encode(msg::Spawn{"Avatar", avatar, 1}), Channel::Reliable);
    }

    size_t forwarded = 0, voicesForwarded = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        // Member 200 of 400 starts its poses after 25 ms and its voice after 10 ms. The division
        // leaves whole milliseconds, so eight members in a row share each start of a pose.
        for (size_t i = 0; i < members.size(); ++i) {
            // Spread over the interval, as members would be.
            members[i].nextPose = start + kPoseInterval * i / members.size();
            members[i].nextVoice = start + kVoiceInterval * i / members.size();
        }
        latencies.clear();
        voiceLatencies.clear();
        while (Clock::now() - start < kMeasured) {
            // Read once for the whole pass and used as the sending time, so a latency includes the
            // time that this loop takes to get to the member and, later, to the arrival.
            const auto now = Clock::now();
            for (size_t i = 0; i < members.size(); ++i) {
                Member& member = members[i];
                const uint32_t avatar = static_cast<uint32_t>(member.actor) << msg::kActorShift | 1;
                if (now >= member.nextPose) {
                    // Moved on from the planned time and not from `now`, so a late pass is made up
                    // for and the mean rate holds.
                    member.nextPose += kPoseInterval;
                    const glm::vec3 at{1, 1.6f, 0};
                    const glm::quat facing{1, 0, 0, 0};
                    // The stamp goes last among the values, where the receiving side looks for it.
                    const Bytes pose = Encode(msg::Stream{
                        ++member.sequence, {{avatar, 0, {at, facing, at, facing, at, facing, Stamp(now)}}}});
                    member.endpoint->Send(pose, Channel::Unreliable);
                    // Only member 0 is counted, a talker, so its poses and its voice both enter
                    // the upstream figure.
                    if (i == 0) talkerBytes += pose.size(), ++talkerDatagrams;
                }
                if (i % kMembersPerRoom == 0 && now >= member.nextVoice) {
                    member.nextVoice += kVoiceInterval;
                    const uint32_t sequence = ++member.voiceSequence;
                    const Bytes voice =
                        Encode(msg::Voice{avatar, sequence, voiceFrames[sequence % voiceFrames.size()]});
                    member.endpoint->Send(voice, Channel::Unreliable);
                    voiceSentAt[uint64_t{avatar} << 32 | sequence] = now;
                    if (i == 0) talkerBytes += voice.size(), ++talkerDatagrams;
                }
            }
            pump([&](size_t, const Message& message) {
                if (const auto* refused = std::get_if<msg::Refused>(&message))
                    state.SkipWithError(refused->reason.c_str());
                if (const auto* voice = std::get_if<msg::VoiceFrom>(&message)) {
                    const auto sent =
                        voiceSentAt.find(uint64_t{voice->voice.view} << 32 | voice->voice.sequence);
                    if (sent == voiceSentAt.end()) return;
                    ++voicesForwarded;
                    voiceLatencies.push_back(
                        std::chrono::duration<double, std::milli>{Clock::now() - sent->second}.count());
                }
                if (const auto* stream = std::get_if<msg::StreamFrom>(&message)) {
                    // Counts arrivals, not poses sent: a pose that reaches three members counts
                    // three times.
                    ++forwarded;
                    const auto sent = Stamped(std::get<Bytes>(stream->entries.at(0).values.back()));
                    latencies.push_back(
                        std::chrono::duration<double, std::milli>{Clock::now() - sent}.count());
                }
            });
        }
    }
    std::ranges::sort(latencies);
    std::ranges::sort(voiceLatencies);
    // Takes the value at the rounded-down rank: of 1001 sorted latencies, the share 0.99 picks
    // index 990. Without samples it gives 0.
    const auto at = [](const std::vector<double>& sorted, double share) {
        return sorted.empty() ? 0 : sorted[static_cast<size_t>(share * (sorted.size() - 1))];
    };
    state.counters["p50_ms"] = at(latencies, 0.50);
    state.counters["p99_ms"] = at(latencies, 0.99);
    state.counters["max_ms"] = at(latencies, 1.0);
    state.counters["voice_p99_ms"] = at(voiceLatencies, 0.99);
    // The counts add up over all iterations, so the time has to as well; the latencies are cleared
    // for each, so the percentiles describe the last one.
    const double seconds =
        std::chrono::duration<double>{kMeasured}.count() * static_cast<double>(state.iterations());
    size_t voiceBytes = 0;
    for (const Bytes& frame : voiceFrames) voiceBytes += frame.size();
    state.counters["voice_frame_bytes"] =
        static_cast<double>(voiceBytes) / static_cast<double>(voiceFrames.size());
    state.counters["voice_frames_forwarded_per_s"] = static_cast<double>(voicesForwarded) / seconds;
    // Each message in a datagram of its own: the most that it can cost.
    state.counters["talker_upstream_bytes_per_s"] =
        static_cast<double>(talkerBytes + talkerDatagrams * kDatagramOverhead) / seconds;
    state.counters["poses_forwarded_per_s"] = static_cast<double>(forwarded) /
                                              std::chrono::duration<double>{kMeasured}.count() /
                                              static_cast<double>(state.iterations());
    // The members go while the relay still serves. Then the thread must be joined before this
    // function returns, as it refers to `stop` and `address` here, and destroying a joinable
    // `std::thread` ends the program.
    members.clear();
    stop = true;
    relayThread.join();
}

// One iteration already lasts the whole measured time. Real time is reported because the sending
// is paced by the clock, and this thread's processor time would leave out the relay's.
BENCHMARK(RelayForwardsPoses)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tavik
