#pragma once

#include <thread>

#include "Engine/Rooms/NetworkView.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {

/// Notes the remote calls that reach it as "text from ACTOR", and streams a number and a place.
struct Receiver : Component, RemoteCallable, Streamed {
    REMOTE_CALLS(Say, Place);

    std::vector<std::string> heard;
    int number = 0;
    Vec3 place{0};
    int updates = 0;

    void Say(const std::string& text) {
        heard.push_back(text + " from " + std::to_string(GetWorld().Get<RoomClient>().CallSender()));
    }
    void Place(Vec3 where, int times) {
        place = where;
        number = times;
    }
    void WriteStream(StreamWriter& stream) override {
        stream.Write(number);
        stream.Write(place);
    }
    void ReadStream(StreamReader& stream) override {
        number = stream.Read<int>();
        place = stream.Read<Vec3>();
        ++updates;
    }
};

/// One user of a room, in a world of their own.
struct User : TestWorld {
    explicit User(std::string user) : user{std::move(user)} { classes->Add<Receiver>(); }

    RoomClient& Room() { return Get<RoomClient>(); }
    Ref<NetworkView> View(std::string_view id) { return At<NetworkView>(id); }
    Ref<Receiver> Heard(std::string_view id) { return At<Receiver>(id); }

    std::string user;
};

/// Worlds side by side, whose clocks move together with the network's.
struct Users {
    std::vector<std::unique_ptr<User>> all;
    std::function<void(Seconds)> advanceNetwork;
    Seconds frame = 20ms;

    User& Add(std::string user) { return *all.emplace_back(std::make_unique<User>(std::move(user))); }
    void Step() {
        for (const auto& member : all) member->Frame(frame);
        if (advanceNetwork) advanceNetwork(frame);
    }
    bool RunUntil(const std::function<bool()>& condition, Seconds limit = 20s) {
        for (Seconds waited{0}; !condition(); waited += frame) {
            if (waited > limit) return false;
            Step();
        }
        return true;
    }
    void Run(Seconds duration) {
        RunUntil([] { return false; }, duration);
    }
    /// For a relay over real UDP, which keeps real time: each frame lasts as long as it really took.
    bool RunUntilInRealTime(const std::function<bool()>& condition, Seconds limit) {
        const auto start = std::chrono::steady_clock::now();
        auto last = start;
        while (!condition()) {
            std::this_thread::sleep_for(2ms);  // The network's time, not the worlds'.
            const auto now = std::chrono::steady_clock::now();
            if (now - start > limit) return false;
            frame = now - last;
            last = now;
            Step();
        }
        return true;
    }
    ~Users() {
        // Each world's scope ends in the order opposite to its start.
        while (!all.empty()) all.pop_back();
    }
};

}  // namespace tavik
