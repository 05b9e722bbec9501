// 100 rooms of four on one relay thread: every member streams the poses of its head and hands 20 times a
// second, and one member of each room sends a voice-sized message 50 times a second. Reports how long the
// relay takes to forward a pose, from its sending to its arrival, over loopback UDP.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>

#include "Services/Relay/Relay.h"

namespace tavik {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRooms = 100;
constexpr int kMembersPerRoom = 4;
constexpr auto kPoseInterval = std::chrono::milliseconds{50};
constexpr auto kVoiceInterval = std::chrono::milliseconds{20};
constexpr auto kMeasured = std::chrono::seconds{5};

Bytes Stamp(Clock::time_point at) {
    Bytes bytes(8);
    const int64_t ticks = at.time_since_epoch().count();
    std::memcpy(bytes.data(), &ticks, 8);
    return bytes;
}

Clock::time_point Stamped(const Bytes& bytes) {
    int64_t ticks = 0;
    std::memcpy(&ticks, bytes.data(), 8);
    return Clock::time_point{Clock::duration{ticks}};
}

struct Member {
    std::unique_ptr<ClientEndpoint> endpoint;
    int actor = 0;
    bool welcomed = false, joined = false;
    uint32_t sequence = 0;
    Clock::time_point nextPose, nextVoice;
};

void RelayForwardsPoses(benchmark::State& state) {
    const HostPort address{"127.0.0.1", 47913};
    std::atomic<bool> stop = false;
    std::thread relayThread{[&] {
        const auto endpoint = ListenEnet(address, kRooms * kMembersPerRoom + 16);
        Relay relay{*endpoint};
        const auto start = Clock::now();
        while (!stop) relay.Serve(Clock::now() - start, std::chrono::milliseconds{1});
    }};
    std::this_thread::sleep_for(std::chrono::milliseconds{200});

    std::vector<Member> members(kRooms * kMembersPerRoom);
    std::vector<double> latencies;
    const auto code = [](int room) {
        const std::string_view letters = "ABCDEFGHIJKLMNPQRSTUVWXYZ123456789";
        return "TAVK" + std::string{letters[room / letters.size()]} + letters[room % letters.size()];
    };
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
    for (int room = 0; room < kRooms; ++room) {
        members[room * kMembersPerRoom].endpoint->Send(Encode(msg::CreateRoom{code(room)}),
                                                       Channel::Reliable);
    }
    settle([&] {
        return std::ranges::all_of(
            members, [&](const Member& m) { return m.joined || (&m - members.data()) % kMembersPerRoom; });
    });
    for (size_t i = 0; i < members.size(); ++i) {
        if (i % kMembersPerRoom)
            members[i].endpoint->Send(Encode(msg::JoinRoom{code(static_cast<int>(i / kMembersPerRoom))}),
                                      Channel::Reliable);
    }
    settle([&] { return std::ranges::all_of(members, &Member::joined); });
    if (!std::ranges::all_of(members, &Member::joined))
        state.SkipWithError("not every member joined its room");
    for (Member& member : members) {
        const uint32_t avatar = static_cast<uint32_t>(member.actor) << msg::kActorShift | 1;
        member.endpoint->Send(Encode(msg::Spawn{"Avatar", avatar, 1}), Channel::Reliable);
    }

    size_t forwarded = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (size_t i = 0; i < members.size(); ++i) {
            // Spread over the interval, as members would be.
            members[i].nextPose = start + kPoseInterval * i / members.size();
            members[i].nextVoice = start + kVoiceInterval * i / members.size();
        }
        latencies.clear();
        while (Clock::now() - start < kMeasured) {
            const auto now = Clock::now();
            for (size_t i = 0; i < members.size(); ++i) {
                Member& member = members[i];
                const uint32_t avatar = static_cast<uint32_t>(member.actor) << msg::kActorShift | 1;
                if (now >= member.nextPose) {
                    member.nextPose += kPoseInterval;
                    const glm::vec3 at{1, 1.6f, 0};
                    const glm::quat facing{1, 0, 0, 0};
                    member.endpoint->Send(
                        Encode(msg::Stream{++member.sequence,
                                           {{avatar, 0, {at, facing, at, facing, at, facing, Stamp(now)}}}}),
                        Channel::Unreliable);
                }
                if (i % kMembersPerRoom == 0 && now >= member.nextVoice) {
                    member.nextVoice += kVoiceInterval;
                    member.endpoint->Send(
                        Encode(msg::Call{avatar, "Voice", msg::To::Others, false, {Bytes(80, 7)}}),
                        Channel::Unreliable);
                }
            }
            pump([&](size_t, const Message& message) {
                if (const auto* refused = std::get_if<msg::Refused>(&message))
                    state.SkipWithError(refused->reason.c_str());
                if (const auto* stream = std::get_if<msg::StreamFrom>(&message)) {
                    ++forwarded;
                    const auto sent = Stamped(std::get<Bytes>(stream->entries.at(0).values.back()));
                    latencies.push_back(
                        std::chrono::duration<double, std::milli>{Clock::now() - sent}.count());
                }
            });
        }
    }
    std::ranges::sort(latencies);
    const auto at = [&](double share) {
        return latencies.empty() ? 0 : latencies[static_cast<size_t>(share * (latencies.size() - 1))];
    };
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = at(1.0);
    state.counters["poses_forwarded_per_s"] = static_cast<double>(forwarded) /
                                              std::chrono::duration<double>{kMeasured}.count() /
                                              static_cast<double>(state.iterations());
    members.clear();
    stop = true;
    relayThread.join();
}

BENCHMARK(RelayForwardsPoses)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tavik
