#include "Engine/Physics/Collider.h"
#include "Framework/Runtime/Feedback/VoiceChat.h"
#include "Framework/Runtime/Player/HandController.h"
#include "Framework/Runtime/Player/PlayerRig.h"
#include "Framework/Runtime/Player/PlayerSpawner.h"
#include "Services/Relay/SimulatedRelay.h"
#include "Tests/Rooms/Users.h"
#include "Tests/Support/FakePlatform.h"
#include "Tests/Support/ToneMicrophone.h"

namespace tavik {
namespace {

constexpr auto kScene = R"(
- {id: Spawn, PlayerSpawner: {}}
- {id: Floor, at: [0, -0.05, 0], BoxCollider: {size: [20, 0.1, 20]}}
)";

/// Two users of a room on a quiet network, each with the menu's platform.
struct TwoInARoom : Users {
    SimulatedRelay relay{SimulatedNetwork::Settings{.lag = 20ms}};
    std::vector<std::unique_ptr<FakePlatform>> platforms;

    TwoInARoom() {
        advanceNetwork = [this](Seconds step) { relay.Advance(step); };
        Enter("Trainer", e_UserRole::trainer, true);
        Enter("Asha", e_UserRole::trainee, false);
    }
    ~TwoInARoom() {
        while (!all.empty()) {
            platforms.pop_back();
            all.pop_back();
        }
    }
    void Enter(std::string name, e_UserRole role, bool creates) {
        User& user = Add(std::move(name));
        {
            const World::Scope scope{user};
            platforms.push_back(std::make_unique<FakePlatform>(role, true));
        }
        user.Room().Connect({.userName = user.user, .connect = relay.Connector()});
        ASSERT_TRUE(RunUntil([&] { return user.Room().IsConnected(); }));
        if (creates) {
            user.Room().CreateRoom("AB12CD");
        } else {
            user.Room().JoinRoom("AB12CD");
        }
        ASSERT_TRUE(RunUntil([&] { return user.Room().InRoom(); }));
    }
    User& Member(size_t i) { return *all[i]; }
    std::vector<Ref<PlayerRig>> Rigs(User& user) { return user.FindAll<PlayerRig>(Search::All); }
};

TEST(PlayerSpawner, InARoomEachUserSpawnsARigThatOnlyTheWearerSwitchesOn) {
    TwoInARoom room;
    for (size_t i = 0; i < 2; ++i) {
        const World::Scope scope{room.Member(i)};
        room.Member(i).Open(kScene);
    }
    ASSERT_TRUE(room.RunUntil(
        [&] { return room.Rigs(room.Member(0)).size() == 2 && room.Rigs(room.Member(1)).size() == 2; }));

    for (size_t i = 0; i < 2; ++i) {
        User& user = room.Member(i);
        const World::Scope scope{user};
        const Ref<Object> own = PlayerSpawner::Instance()->localPlayer;
        ASSERT_TRUE(own);
        EXPECT_EQ(room.platforms[i]->rig, own) << "kept for the scenes to come";
        EXPECT_TRUE(own->Get<PlayerRig>()->GetPseudoBody()->GetObject().IsActiveSelf());
        EXPECT_TRUE(own->Get<TrackedRig>()->IsLive());
        for (const Ref<PlayerRig>& rig : room.Rigs(user)) {
            if (ObjectRef{rig} == own) continue;
            // The other user's copy: nothing of it follows this computer's headset, nor touches anything.
            EXPECT_FALSE(rig->Get<TrackedRig>()->IsLive());
            EXPECT_FALSE(rig->GetObject().Child("Camera Setup")->IsActiveSelf());
            for (const auto& collider : rig->GetObject().GetAllInChildren<Collider>())
                EXPECT_FALSE(collider->IsLive());
        }
    }
}

TEST(PlayerRig, InARoomTheWearersVoiceComesFromTheirAvatarsHeadWithTheSpeakingIcon) {
    TwoInARoom room;
    User& trainer = room.Member(0);
    User& asha = room.Member(1);
    trainer.Get<Microphone>().Attach(std::make_unique<ToneMicrophone>(trainer, 440));
    for (User* user : {&trainer, &asha}) {
        const World::Scope scope{*user};
        user->Open(kScene);
    }
    ASSERT_TRUE(room.RunUntil([&] { return room.Rigs(trainer).size() == 2 && room.Rigs(asha).size() == 2; }));
    const auto rigOf = [&](User& in, bool mine) {
        for (const Ref<PlayerRig>& rig : room.Rigs(in)) {
            if (rig->Get<NetworkView>()->IsMine() == mine) return rig;
        }
        return Ref<PlayerRig>{};
    };
    const Ref<PlayerRig> heard = rigOf(asha, false);
    const Ref<VoiceSpeaker> mouth = heard->GetObject().GetInChildren<VoiceSpeaker>(Search::All);
    ASSERT_TRUE(room.RunUntil([&] { return mouth->GetCounts().played >= 50; }));
    EXPECT_EQ(mouth->GetObject().Parent()->Id(), "AvatarHead");
    EXPECT_TRUE(heard->Get<VoiceActivatedIcon>()->isActive);
    EXPECT_EQ(heard->Get<VoiceActivatedIcon>()->icon->GetObject().Id(), "SpeakingIcon");
    EXPECT_TRUE(heard->Get<VoiceActivatedIcon>()->icon->GetObject().IsActiveSelf());

    // Asha has no microphone: she only listens, and no icon shows over her.
    EXPECT_TRUE(rigOf(trainer, true)->GetVoiceView());
    EXPECT_FALSE(rigOf(trainer, false)->Get<VoiceActivatedIcon>()->isActive);
    EXPECT_EQ(rigOf(trainer, false)->GetObject().GetInChildren<VoiceSpeaker>(Search::All)->GetCounts().played,
              0);
}

}  // namespace
}  // namespace tavik
