/*
 * Tries four small components in one room: crates that hand out copies, a check of where a headset
 * faces, a ray that looks for the cloth, and a panel that lists what a table trigger reports. Each
 * test builds a fresh SampleRoom, moves the hand or turns the Eye, and then reads a flag, a
 * recorder, a debug line or a text. Grabs reach InstantiateGameObj through the events wired in the
 * scene.
 */
#include "Engine/Visuals/DebugLines.h"
#include "Framework/Runtime/Mechanics/SampleComponents.h"
#include "Tests/Support/Trainee.h"

namespace tavik {
namespace {

using ::testing::SizeIs;

// Two crates that each hand out a copy when grabbed, a cloth on a wall, a table with a panel that lists
// what lies on it, and a watched target.
constexpr auto kSampleRoom = R"(
- {id: Floor, BoxCollider: {size: [10, 0.2, 10], center: [0, -0.1, 0]}}
- {id: CrateA, at: [-0.3, 1.0, 0.4], BoxCollider: {size: [0.1, 0.1, 0.1]}, Rigidbody: {isKinematic: true},
   Interactable: {Grabbed: [CrateA.ObjOnGrabbed]}, InstantiateGameObj: {myPrefab: copy}}
- {id: CrateB, at: [0.3, 1.0, 0.4], BoxCollider: {size: [0.1, 0.1, 0.1]}, Rigidbody: {isKinematic: true},
   Interactable: {Grabbed: [CrateB.ObjOnGrabbed]}, InstantiateGameObj: {myPrefab: copy}}
- {id: Cloth, tag: Cloth, at: [0, 1.6, 3], BoxCollider: {size: [1, 1, 0.1]}}
- {id: Eye, at: [0, 1.6, 0]}
- {id: Target, at: [0, 1.6, 2]}
- {id: Watcher, LookingAtTheCorretObj: {taget: Target, Headset: Eye}}
- {id: Gaze, Raycasttest: {Headset: Eye}}
- {id: Table, at: [0, 0.8, 1.2], BoxCollider: {size: [0.8, 0.04, 0.6]}}
- {id: Top, at: [0, 0.9, 1.2], BoxCollider: {isTrigger: true, size: [0.8, 0.16, 0.6]}, TableTrigger: ~}
- {id: Mug, at: [0.9, 1.0, 0.6], BoxCollider: {size: [0.06, 0.08, 0.06]}, Rigidbody: ~, Interactable: ~,
   BaseInteractable: {_doReset: false}}
- {id: Stand, at: [0.9, 0.9, 0.6], BoxCollider: {size: [0.2, 0.12, 0.2]}}
- {id: Panel, Canvas: ~, children: [{id: Lines, Text: ~}]}
- {id: Listing, TableTriggerExampleScene: {DebugText: Lines, tableTrigger: Top}}
)";

struct SampleRoom : TestWorld, Trainee {
    SampleRoom() : Trainee{static_cast<TestWorld&>(*this)} {
        // The crates name this prefab, so it is written before the scene is opened.
        folder.Write("copy.yaml", "id: Copy\n");
        Open(std::string{kRig} + kSampleRoom);
        Run(200ms);
    }

    size_t Copies() const {
        size_t copies = 0;
        // The comparison adds 0 or 1. Only roots are searched, so a copy is counted only if it has
        // no parent.
        for (const Object* root : Roots()) copies += root->name == "Copy";
        return copies;
    }
    void GrabAndLetGo(std::string_view id) {
        Move(Hand::Right, At(id)->Position());
        Grip(Hand::Right, 1);
        Grip(Hand::Right, 0);
    }
};

TEST(SampleComponents, OnlyTheFirstTwoGrabsOfAnyCrateMakeACopy) {
    SampleRoom world;
    world.GrabAndLetGo("CrateA");
    world.GrabAndLetGo("CrateB");
    EXPECT_EQ(world.Copies(), 2u);
    // The limit of two is shared by the crates: each has made one copy, so a second grab of either
    // makes none, and the refused grabs leave count() at 2.
    world.GrabAndLetGo("CrateA");
    world.GrabAndLetGo("CrateB");
    EXPECT_EQ(world.Copies(), 2u);
    EXPECT_EQ(InstantiateGameObj::count(), 2);
    for (const Object* root : world.Roots()) {
        if (root->name == "Copy") EXPECT_THAT(root->Position(), IsAt(3, 1, -7));
    }
}

TEST(SampleComponents, ATargetCountsAsLookedAtWithinFortyFiveDegrees) {
    SampleRoom world;
    const Ref<LookingAtTheCorretObj> watcher = world.At<LookingAtTheCorretObj>("Watcher");
    for (const auto& [heading, front] :
         std::vector<std::pair<float, bool>>{{0, true}, {45, true}, {46, false}}) {
        // Target lies straight ahead at the Eye's own height, so the heading is the angle between
        // them; 45 still counts and 46 does not.
        world.At("Eye")->SetRotation(Euler(0, heading, 0));
        world.Run(TestWorld::kFrame);
        EXPECT_EQ(watcher->front, front) << heading;
    }
    EXPECT_THAT(world.log, Contains(HasSubstr("Taget Hit")));
}

TEST(SampleComponents, TheGazeRayIsDrawnAlwaysButCastOnlyWhenSwitchedOn) {
    SampleRoom world;
    const Ref<Raycasttest> gaze = world.At<Raycasttest>("Gaze");
    Recording found{gaze->checkObj};
    world.Run(TestWorld::kFrame);
    EXPECT_THAT(found, IsEmpty());
    ASSERT_THAT(DebugLines::Get().lines, SizeIs(1));
    EXPECT_THAT(DebugLines::Get().lines[0].to, IsAt(0, 1.6f, 10));
    EXPECT_EQ(DebugLines::Get().lines[0].color, (Color{0, 1, 0}));

    gaze->ActiveRay(true);
    world.Run(TestWorld::kFrame);
    EXPECT_THAT(found, SizeIs(1));
    // The cloth at z = 3 lay in the ray's path. Turned away from it, the ray finds nothing and the
    // count stays at 1.
    world.At("Eye")->SetRotation(Euler(0, 90, 0));
    world.Run(TestWorld::kFrame);
    EXPECT_THAT(found, SizeIs(1));
}

TEST(SampleComponents, ThePanelListsWhatIsPutOnTheTableAndTakenOff) {
    SampleRoom world;
    world.Move(Hand::Right, world.At("Mug")->Position());
    world.Grip(Hand::Right, 1);
    world.Move(Hand::Right, world.At("Top")->Position());
    world.Grip(Hand::Right, 0);
    // Gives the released mug time to drop and come to rest, since the table trigger takes only
    // still items. Its position is then read again, because it no longer lies where it was let go.
    world.Run(1s);
    world.Move(Hand::Right, world.At("Mug")->Position());
    world.Grip(Hand::Right, 1);
    world.Move(Hand::Right, {0, 1.4f, 0.3f});
    EXPECT_EQ(world.At<Text>("Lines")->text, "\n Item Entered is: Mug\n Item Exited is: Mug");
}

}  // namespace
}  // namespace tavik
