#include "Framework/Runtime/Player/HandController.h"
#include "Tests/Framework/Player/RigsInARoom.h"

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

}  // namespace
}  // namespace tavik
