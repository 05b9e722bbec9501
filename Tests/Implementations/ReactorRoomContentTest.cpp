#include "Engine/Physics/Collider.h"
#include "Framework/Runtime/Mechanics/SurfaceCleaner.h"
#include "Framework/Runtime/Sync/InteractableEventSync.h"
#include "Framework/Runtime/Sync/Mirror.h"
#include "Tests/Support/FakePlatform.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

/// A reactor module on the shared reactor, opened by a trainee alone, who may then be counted in a room.
struct ReactorModule : TestWorld {
    explicit ReactorModule(const std::string& module) {
        Open(Format("- include: reactor/scene\n- use: reactor/{}/module", module));
    }
    FakePlatform platform{e_UserRole::trainee, false};
};

class ReactorWipe : public ::testing::TestWithParam<std::string> {};

// A member whose own count of the cloth's copy falls short, because the copy it saw came late, finishes
// only when the end of the wipe reaches it from the one who wiped.
TEST_P(ReactorWipe, ItsEndGoesToTheRoomThroughTheCleanersOwnView) {
    ReactorModule world{GetParam()};
    world.platform.sharedRoom = true;
    Recording<MirroredCall> sent{Mirror::Outgoing()};
    const Ref<SurfaceCleaner> cleaner = world.Find<SurfaceCleaner>(Search::All);
    ASSERT_TRUE(cleaner);
    Ref<Object> cloth;
    for (const Ref<InteractableEventSync>& piece : world.FindAll<InteractableEventSync>(Search::All)) {
        if (piece->GetObject().name == "S_Cloth") cloth = piece->GetObject();
    }
    ASSERT_TRUE(cloth);
    cloth->SetLocalScale(Vec3{1});
    cloth->Show();
    cleaner->GetObject().Show();
    Recording<bool> done{SurfaceCleaner::CleaningDone()};
    // To and fro across the dirt, every physics step further than the least wipe that counts.
    const Vec3 middle = cleaner->GetObject().Position();
    for (int i = 0; i < 50 && done.empty(); ++i) {
        cloth->SetPosition(middle + Vec3{i % 2 == 0 ? -0.2f : 0.2f, 0, 0});
        world.Run(TestWorld::kFrame);
    }
    ASSERT_THAT(done, Not(IsEmpty()));
    bool told = false;
    for (const MirroredCall& call : sent) {
        if (call.name != "CleaningDoneRPC") continue;
        told = true;
        ASSERT_TRUE(call.view) << "the end of the wipe went out through no view";
        EXPECT_EQ(&call.view->GetObject(), &cleaner->GetObject());
    }
    EXPECT_TRUE(told);
}

INSTANTIATE_TEST_SUITE_P(Modules, ReactorWipe,
                         ::testing::Values("reactor-2", "reactor-3", "reactor-4", "reactor-5", "reactor-8"));

/// Where those who work stand inside, as the introduction puts them: the trainer's place and the
/// trainees'.
struct Places {
    std::string module;
    std::vector<std::string> ids;
};

class ReactorPieces : public ::testing::TestWithParam<Places> {};

// Offered, a piece can be touched; a hand that rests inside it as it is offered touches it at once, and
// that member's touch locks it for everyone else for as long as the hand stays.
TEST_P(ReactorPieces, HangClearOfTheRestingHandsOfEveryoneWhoStandsAtTheWork) {
    const Places& places = GetParam();
    ReactorModule world{places.module};
    std::vector<Vec3> hands;
    for (const std::string& id : places.ids) {
        const Ref<Object> place = world.At(id);
        std::vector<Ref<Object>> spots{place};
        if (!place->Children().empty()) {
            spots.clear();
            for (Object* child : place->Children()) spots.emplace_back(child);
        }
        // Where the rig holds the hands of one who stands there and does nothing.
        for (const Ref<Object>& spot : spots) {
            for (const float side : {-0.2f, 0.2f}) hands.push_back(spot->ToWorld(Vec3{side, 1.1f, 0.3f}));
        }
    }
    ASSERT_GE(hands.size(), 8u);
    // The sphere of the hand that touches.
    constexpr float kHandRadius = 0.05f;
    for (const Ref<InteractableEventSync>& piece : world.FindAll<InteractableEventSync>(Search::All)) {
        Object& object = piece->GetObject();
        // As it is offered: grown to its full size.
        object.SetLocalScale(Vec3{1});
        for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>(Search::All)) {
            for (const Vec3& hand : hands) {
                EXPECT_GT(glm::distance(collider->ClosestPoint(hand), hand), kHandRadius)
                    << object.Path() << " hangs around a resting hand at (" << hand.x << ", " << hand.y
                    << ", " << hand.z << ")";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modules, ReactorPieces,
    ::testing::Values(Places{"reactor-3", {"TrainerPos2", "TraineeSpawnPointsForReactor"}},
                      Places{"reactor-4",
                             {"OnTopOfBathTubTrainer", "OnTopOfBathTubTraineePoints", "ToSeeUIVideoTrainer",
                              "ToSeeUIVideoTraineePoints"}},
                      Places{"reactor-5",
                             {"TrainerPositionOne", "BoardPlace1", "BoardPlace2", "BoardPlace3"}},
                      Places{"reactor-8",
                             {"BB_TrainerPos1", "InsidePlace1", "InsidePlace2", "InsidePlace3",
                              "forParallelZWpanels", "forAcrossZWpanels", "forAcrossZWSplitkeys"}}));

}  // namespace
}  // namespace tavik
