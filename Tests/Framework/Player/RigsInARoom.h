#pragma once

#include "Engine/Physics/Collider.h"
#include "Framework/Runtime/Player/PlayerRig.h"
#include "Framework/Runtime/Player/PlayerSpawner.h"
#include "Services/Relay/SimulatedRelay.h"
#include "Tests/Rooms/Users.h"
#include "Tests/Support/FakePlatform.h"

namespace tavik {

/// Users of one room, each with the menu's platform, over a simulated network; the first is the master.
struct RigsInARoom : Users {
    SimulatedRelay relay;
    std::vector<std::unique_ptr<FakePlatform>> platforms;

    explicit RigsInARoom(SimulatedNetwork::Settings network = {.lag = 20ms}) : relay{network} {
        advanceNetwork = [this](Seconds step) { relay.Advance(step); };
    }
    ~RigsInARoom() {
        while (!all.empty()) {
            platforms.pop_back();
            all.pop_back();
        }
    }
    /// A user in the room, the first creating it; the platform may be set up before the user enters.
    User& Enter(std::string name, e_UserRole role, const std::function<void(FakePlatform&)>& setUp = {}) {
        const bool creates = all.empty();
        User& user = Add(name);
        {
            const World::Scope scope{user};
            platforms.push_back(std::make_unique<FakePlatform>(role, true));
            platforms.back()->userName = name;
            if (setUp) setUp(*platforms.back());
        }
        user.Room().Connect({.userName = user.user, .connect = relay.Connector()});
        EXPECT_TRUE(RunUntil([&] { return user.Room().IsConnected(); }));
        if (creates) {
            user.Room().CreateRoom("AB12CD");
        } else {
            user.Room().JoinRoom("AB12CD");
        }
        EXPECT_TRUE(RunUntil([&] { return user.Room().InRoom(); }));
        return user;
    }
    /// The master loads the scene with the spawner, which gives each member their rig; those who join later
    /// load it as they join.
    void OpenScene() { Member(0).Room().LoadScene("RigFloor"); }
    User& Member(size_t i) { return *all[i]; }
    std::vector<Ref<PlayerRig>> Rigs(User& user) { return user.FindAll<PlayerRig>(Search::All); }
    /// Whether every user sees every user's rig.
    bool AllRigsEverywhere() {
        for (const auto& user : all) {
            if (Rigs(*user).size() != all.size()) return false;
        }
        return true;
    }
    /// On `viewer`'s computer: the copy of the rig of the user with this actor number.
    Ref<Object> RigOf(User& viewer, int actor) {
        for (const Ref<PlayerRig>& rig : Rigs(viewer)) {
            if (rig->Get<NetworkView>()->OwnerActor() == actor) return &rig->GetObject();
        }
        return nullptr;
    }
};

}  // namespace tavik
