#include "Engine/Physics/Collider.h"
#include "Framework/Runtime/Feedback/AudioManager.h"
#include "Framework/Runtime/Mechanics/SurfaceCleaner.h"
#include "Framework/Runtime/Steps/StepManager.h"
#include "Implementations/corvane-reactor/Module8/CorvaneReactor_Module8.h"
#include "Tests/Support/FakePlatform.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

using ::testing::Each;
using ::testing::IsEmpty;

/// The standard ZW tray's module on the shared reactor, from one of its steps on, for one who trains alone.
struct ZWTray : TestWorld {
    explicit ZWTray(int step) {
        Open("- include: reactor/scene\n- use: reactor/reactor-8/module\n  StepManager: {initialStepindex: " +
             std::to_string(step) + "}\n");
        sim = Find<CorvaneReactor_Module8>();
        steps = Find<StepManager>();
    }
    ~ZWTray() { SurfaceCleaner::dirtMat().clear(); }

    std::string Step() const { return steps->Visits().back().name; }
    int SubStep() const { return steps->CurrentStep() ? steps->CurrentStep()->CurrentSubStep() : -1; }
    int TimesBegun(std::string_view step) const {
        int times = 0;
        for (const StepManager::Visit& visit : steps->Visits()) times += visit.name == step;
        return times;
    }
    static std::vector<bool> Colliders(const Ref<InteractableEventSync>& part) {
        std::vector<bool> on;
        for (const Ref<Collider>& collider : part->GetObject().GetAllInChildren<Collider>(Search::All))
            on.push_back(collider->IsEnabled());
        return on;
    }
    bool Grabbable(const Ref<InteractableEventSync>& part) const { return part->interactable->isGrabEnabled; }
    /// A placement as it arrives from the room, or as this member's zone reports it.
    static void Snap(const Ref<SnapZoneSync>& zone, const Ref<InteractableEventSync>& part) {
        zone->Snapped(part->GetObject());
    }
    Asset<const AudioClip> Saying() const { return sim->audioManager->audioSource->clip; }

    FakePlatform platform{e_UserRole::trainee, false};
    Ref<CorvaneReactor_Module8> sim;
    Ref<StepManager> steps;
};

/// Two parts placed by hand and where they go.
struct Pair {
    std::string_view step;
    int subStep;
    Ref<InteractableEventSync> first, second;
    Ref<SnapZoneSync> firstZone, secondZone;
    /// Their colliders are off while they grow in.
    bool switched;
};

/// Runs the pair's offer through, the second part placed first and the first 400 ms later, with each
/// placement heard twice (here, and again from the room).
void PlaceByTwos(ZWTray& world, const Pair& pair) {
    SCOPED_TRACE(Format("{} sub-step {}", pair.step, pair.subStep));
    ASSERT_TRUE(world.RunUntil(
        [&] {
            return world.Step() == pair.step && world.SubStep() == pair.subStep &&
                   pair.first->GetObject().IsActive();
        },
        30s));
    // Growing in: out of reach, with their colliders off only where the pair switches them.
    EXPECT_FALSE(world.Grabbable(pair.first));
    EXPECT_FALSE(world.Grabbable(pair.second));
    EXPECT_THAT(ZWTray::Colliders(pair.first), Each(!pair.switched));
    ASSERT_TRUE(world.RunUntil([&] { return world.Grabbable(pair.first); }, 20s));
    EXPECT_TRUE(pair.firstZone->GetObject().IsActive());
    EXPECT_TRUE(world.Grabbable(pair.second));
    EXPECT_THAT(ZWTray::Colliders(pair.first), Each(true));
    EXPECT_TRUE(world.sim->audioManager->reminderPlaying);

    ZWTray::Snap(pair.secondZone, pair.second);
    ZWTray::Snap(pair.secondZone, pair.second);
    // The first placement ends the reminder, and its sound is heard on the voice.
    EXPECT_FALSE(world.sim->audioManager->reminderPlaying);
    EXPECT_EQ(world.Saying(), world.sim->sounds->PlaceMent_SE);
    EXPECT_FALSE(world.Grabbable(pair.second));
    EXPECT_THAT(ZWTray::Colliders(pair.second), Each(false));
    world.Run(400ms);
    ZWTray::Snap(pair.firstZone, pair.first);
    ZWTray::Snap(pair.firstZone, pair.first);
    const Seconds later = world.Now();
    // A second after the later placement, and once.
    ASSERT_TRUE(
        world.RunUntil([&] { return world.SubStep() != pair.subStep || world.Step() != pair.step; }, 3s));
    EXPECT_NEAR((world.Now() - later).count(), 1.0, 0.05);
    EXPECT_EQ(world.SubStep(), pair.subStep + 1);
    EXPECT_FALSE(world.sim->audioManager->reminderPlaying);
}

// One who trains alone is not moved by the introduction; its closing line is said over the checklist,
// which the outer tray's step closes.
TEST(ZWTray, TheIntroductionEndsWithItsClosingLineOverTheOpenChecklist) {
    ZWTray world{1};
    const Ref<CorvaneReactor_Module8> sim = world.sim;
    const Ref<Object> checklist = sim->PersistentMenu->safetyChecklistPanel;
    const Vec3 standing = sim->playerRig->GetObject().Position();
    ASSERT_TRUE(world.RunUntil([&] { return checklist->IsActive(); }, 30s));
    EXPECT_EQ(world.SubStep(), 0);
    ASSERT_TRUE(
        world.RunUntil([&] { return world.Saying() == sim->soundDataM8->Standard_ZW_Tray_VO3; }, 10s));
    EXPECT_EQ(world.SubStep(), 1);
    EXPECT_TRUE(checklist->IsActive());
    ASSERT_TRUE(world.RunUntil([&] { return world.Step() == "M8_S1_Install_Outer_ZW_Tray"; }, 10s));
    EXPECT_FALSE(checklist->IsActive());
    EXPECT_THAT(sim->playerRig->GetObject().Position(), IsAt(standing.x, standing.y, standing.z));
}

TEST(ZWTray, EachPairOfPanelsIsOfferedOnceGrownAndDoneOnceASecondAfterItsLaterPart) {
    ZWTray world{2};
    const Ref<CorvaneReactor_Module8> sim = world.sim;
    ASSERT_NO_FATAL_FAILURE(PlaceByTwos(
        world,
        {"M8_S1_Install_Outer_ZW_Tray", 0, sim->M8OuterZWPanel1Interactable, sim->M8OuterZWPanel2Interactable,
         sim->M8OuterZWPanel1Sanpzone, sim->M8OuterZWPanel2Snapzone, true}));
    ASSERT_NO_FATAL_FAILURE(
        PlaceByTwos(world, {"M8_S2_Install_inner_ZW_Panels", 0, sim->M8MiddleZWPanel1Interactable,
                            sim->M8MiddleZWPanel2Interactable, sim->M8MiddleZWPanel1Sanpzone,
                            sim->M8MiddleZWPanel2Sanpzone, true}));
    // The manway panels keep the colliders the scene gives them: on, to be taken.
    ASSERT_NO_FATAL_FAILURE(
        PlaceByTwos(world, {"M8_S2_Install_inner_ZW_Panels", 1, sim->M8ManwayZWPanel1Interactable,
                            sim->M8ManwayZWPanel2Interactable, sim->M8ManwayZWPanel1Sanpzone,
                            sim->M8ManwayZWPanel2Sanpzone, false}));
    ASSERT_TRUE(world.RunUntil([&] { return world.Step() == "M8_S3_Tightening_ZW_Panels"; }, 20s));
    EXPECT_EQ(world.TimesBegun("M8_S2_Install_inner_ZW_Panels"), 1);
    EXPECT_EQ(world.TimesBegun("M8_S3_Tightening_ZW_Panels"), 1);
}

// A placed key has every collider off, so that no hand can pull it out of its zone again.
TEST(ZWTray, PlacedKeysStayAndTheRestSlideHomeOntoTheAxesPlanes) {
    ZWTray world{4};
    const Ref<CorvaneReactor_Module8> sim = world.sim;
    EXPECT_THAT(sim->M8DisableColliders, Not(IsEmpty()));
    for (const Ref<Collider>& collider : sim->M8DisableColliders) EXPECT_FALSE(collider->IsEnabled());
    const Vec3 left = sim->AutoPlaceSplitkeyLeft->Position();
    const Vec3 forward = sim->AutoPlaceSplitkeyForward->Position();
    ASSERT_NO_FATAL_FAILURE(PlaceByTwos(
        world, {"M8_S3_Tightening_ZW_Panels", 0, sim->M8SplitKey1Interactable, sim->M8SplitKey2Interactable,
                sim->M8SplitKey1Sanpzone, sim->M8SplitKey2Sanpzone, true}));
    EXPECT_THAT(ZWTray::Colliders(sim->M8SplitKey1Interactable), Each(false));
    EXPECT_FALSE(world.Grabbable(sim->M8SplitKey1Interactable));

    ASSERT_TRUE(world.RunUntil([&] { return world.Step() == "M8_S4_Final_Cleanup"; }, 30s));
    EXPECT_THAT(sim->AutoPlaceSplitkeyLeft->Position(), IsAt(0, left.y, left.z));
    EXPECT_THAT(sim->AutoPlaceSplitkeyRight->Position(), IsAt(0, left.y, left.z));
    EXPECT_THAT(sim->AutoPlaceSplitkeyForward->Position(), IsAt(forward.x, forward.y, 0));
    EXPECT_THAT(sim->AutoPlaceSplitkeyBackward->Position(), IsAt(forward.x, forward.y, 0));
    for (const Ref<ObjectHighlighter>& key : sim->AutoPlaceSplitkeyObjHighlighters) {
        EXPECT_TRUE(key->GetObject().IsActive());
        EXPECT_THAT(key->GetObject().LocalScale(), IsAt(1, 1, 1));
    }
}

TEST(ZWTray, TheWipeShowsItsProgressWithTheClothAndTheModuleStaysOnItsCompletionScreen) {
    ZWTray world{5};
    const Ref<CorvaneReactor_Module8> sim = world.sim;
    Recording<bool> completed{sim->SimCompleted};
    const Ref<InteractableEventSync> cloth = sim->cleaningCloth;
    ASSERT_TRUE(world.RunUntil([&] { return cloth->GetObject().IsActive(); }, 10s));
    // Asked for, it is out of reach with its colliders off; the cleaning area is not there yet.
    ASSERT_TRUE(
        world.RunUntil([&] { return world.Saying() == sim->soundDataM8->Standard_ZW_Tray_VO16; }, 10s));
    EXPECT_THAT(ZWTray::Colliders(cloth), Each(false));
    EXPECT_FALSE(sim->progressCircle->IsActive());
    ASSERT_TRUE(world.RunUntil([&] { return world.Grabbable(cloth); }, 10s));
    EXPECT_THAT(ZWTray::Colliders(cloth), Each(true));
    EXPECT_TRUE(sim->dirtHandler->IsActive());
    EXPECT_TRUE(sim->progressCircle->IsActive());
    EXPECT_FALSE(SurfaceCleaner::dirtMat().empty());

    cloth->Grabbed(Ref<Interactor>{});
    ASSERT_TRUE(world.RunUntil([&] { return world.SubStep() == 1; }, 1s));
    world.Run(1500ms);
    SurfaceCleaner::CleaningDone()();
    EXPECT_EQ(world.SubStep(), 2);
    EXPECT_FALSE(sim->progressCircle->IsActive());
    world.Run(1s);
    EXPECT_FALSE(cloth->GetObject().IsActive());
    EXPECT_FALSE(world.Grabbable(cloth));

    const Ref<PersistentMenuHandler> menu = sim->PersistentMenu;
    ASSERT_TRUE(world.RunUntil([&] { return menu->isCompletionScreenActive; }, 15s));
    EXPECT_EQ(world.Saying(), sim->soundDataM8->Standard_ZW_Tray_VO18);
    world.Run(30s);
    EXPECT_EQ(world.Step(), "M8_S4_Final_Cleanup");
    EXPECT_EQ(world.SubStep(), 2);
    EXPECT_FALSE(world.steps->IsFinished());
    EXPECT_THAT(completed, IsEmpty());
}

}  // namespace
}  // namespace tavik
