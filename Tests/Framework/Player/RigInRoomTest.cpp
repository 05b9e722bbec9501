/*
 * Puts two users in one room, each with a world of their own, and checks how a user's rig behaves
 * on their own computer and as a copy on the other's. RigsInARoom brings the users in, opens the
 * scene for them, and runs until each world has both rigs. The checks then go through one user's
 * world at a time.
 */
#include "Framework/Runtime/Feedback/VoiceChat.h"
#include "Framework/Runtime/Player/HandController.h"
#include "Tests/Framework/Player/RigsInARoom.h"
#include "Tests/Support/ToneMicrophone.h"

namespace tavik {
namespace {

TEST(PlayerSpawner, InARoomEachUserSpawnsARigThatOnlyTheWearerSwitchesOn) {
    RigsInARoom room;
    room.Enter("Trainer", e_UserRole::trainer);
    room.Enter("Asha", e_UserRole::trainee);
    room.OpenScene();
    ASSERT_TRUE(room.RunUntil([&] { return room.AllRigsEverywhere(); }));

    for (size_t i = 0; i < 2; ++i) {
        User& user = room.Member(i);
        // Instance() is static, so the scope picks whose spawner answers; without it the wrong
        // user's rig could be looked at.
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
            // The copy's tracked parts are switched off as a whole, whereas the wearer's own rig
            // above is live.
            EXPECT_FALSE(rig->GetObject().Child("Camera Setup")->IsActiveSelf());
            for (const auto& collider : rig->GetObject().GetAllInChildren<Collider>())
                EXPECT_FALSE(collider->IsLive());
        }
    }
}

TEST(PlayerRig, InARoomTheWearersVoiceComesFromTheirAvatarsHeadWithTheSpeakingIcon) {
    RigsInARoom room;
    User& trainer = room.Enter("Trainer", e_UserRole::trainer);
    User& asha = room.Enter("Asha", e_UserRole::trainee);
    // Attached before the scene opens, and for the trainer alone, so that Asha's silence can be
    // compared with it.
    trainer.Get<Microphone>().Attach(std::make_unique<ToneMicrophone>(trainer, 440));
    room.OpenScene();
    ASSERT_TRUE(room.RunUntil([&] { return room.AllRigsEverywhere(); }));

    // The first argument is the user whose world is looked into, the second the rig's owner by
    // order of entry: 1 is the trainer, 2 is Asha.
    const Ref<Object> heard = room.RigOf(asha, 1);
    const Ref<VoiceSpeaker> mouth = heard->GetInChildren<VoiceSpeaker>(Search::All);
    ASSERT_TRUE(room.RunUntil([&] { return mouth->GetCounts().played >= 50; }));
    EXPECT_EQ(mouth->GetObject().Parent()->Id(), "AvatarHead");
    const Ref<VoiceActivatedIcon> icon = heard->Get<VoiceActivatedIcon>();
    EXPECT_TRUE(icon->isActive);
    EXPECT_EQ(icon->icon->GetObject().Id(), "SpeakingIcon");
    EXPECT_TRUE(icon->icon->GetObject().IsActiveSelf());

    // Asha has no microphone: she only listens, and no icon shows over her.
    EXPECT_TRUE(room.RigOf(trainer, 1)->Get<PlayerRig>()->GetVoiceView());
    const Ref<Object> listener = room.RigOf(trainer, 2);
    EXPECT_FALSE(listener->Get<VoiceActivatedIcon>()->isActive);
    // Read after the trainer's voice has been played 50 times on the other side, so there was time
    // for a sound to arrive.
    EXPECT_EQ(listener->GetInChildren<VoiceSpeaker>(Search::All)->GetCounts().played, 0);
}

}  // namespace
}  // namespace tavik
