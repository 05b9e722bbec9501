// The support grid's module, step by step on its own scene, with the room's grabs, snaps and wipes arriving
// as they do from another member.

#include "Framework/Runtime/Mechanics/SurfaceCleaner.h"
#include "Framework/Runtime/Steps/StepManager.h"
#include "Implementations/corvane-reactor/Module6/Steps.h"
#include "Tests/Support/FakePlatform.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

/// The module from one of its steps, for one who trains alone.
struct SupportGrid : TestWorld {
    // The rig is made in a small first scene and kept, so it is already there when the reactor
    // scene opens. The step manager's list holds `step` alone, so once that step ends none
    // follows, and IsFinished() can stand for the step's own end.
    explicit SupportGrid(std::string_view step) : platform{e_UserRole::trainee, false} {
        Open("- {id: Before}");
        platform.rig = Instantiate(Template{"PlayerRig"});
        platform.rig->KeepAcrossScenes();
        Open(
            Format("- include: reactor/scene\n- {use: reactor/reactor-6/module, StepManager: {_steps: [{}]}}",
                   step));
        module = Find<CorvaneReactor_Module_6>();
    }
    int SubStep() const { return Find<StepManager>()->CurrentStep()->CurrentSubStep(); }
    /// Runs until `object` shows, and no longer than `most`.
    void RunUntilShown(const Ref<Object>& object, Seconds most = 120s) {
        // The deadline is in the world's own time, and the loop stops at the first frame that
        // shows the object, so a test can catch a state that soon passes, such as a piece still
        // growing in.
        const Seconds until = Now() + most;
        while (!object->IsActive() && Now() < until) Run(kFrame);
        ASSERT_TRUE(object->IsActive()) << object->Path() << " never showed";
    }
    /// Runs until `piece` may be taken.
    void RunUntilOffered(const Ref<InteractableEventSync>& piece, Seconds most = 120s) {
        const Seconds until = Now() + most;
        // Activity is asked first, so a hidden piece whose grab happens to be enabled does not
        // count as offered, and `interactable` is not read until the piece is shown.
        while (!(piece->GetObject().IsActive() && piece->interactable->isGrabEnabled) && Now() < until)
            Run(kFrame);
        ASSERT_TRUE(piece->interactable->isGrabEnabled) << piece->GetObject().Path() << " was never offered";
    }
    /// What another member's snap of `piece` into `zone` looks like when it arrives here.
    static void SnappedElsewhere(const Ref<SnapZoneSync>& zone, const Ref<InteractableEventSync>& piece) {
        // Raises the zone's event directly, with no hand and no movement, so the piece need not
        // have been carried there first.
        zone->Snapped(Ref<Object>{piece->GetObject()});
    }
    bool Reminding() const { return module->audioManager->reminderPlaying; }

    using Placement = std::pair<Ref<SnapZoneSync>, Ref<InteractableEventSync>>;
    /// `first` placed, `second` `gap` later (and heard twice): the sub-step completes `after` the second,
    /// and the reminder asks until then.
    void SnapPair(const Placement& first, const Placement& second, Seconds gap, Seconds after) {
        // Call this in sub-step 0 with the reminder already playing, and with `after` longer than
        // 50 ms, since the wait below is cut short by that much.
        SnappedElsewhere(first.first, first.second);
        Run(gap);
        EXPECT_TRUE(Reminding()) << "one is still to be placed";
        SnappedElsewhere(second.first, second.second);
        SnappedElsewhere(second.first, second.second);
        // The wait must run from the later snap. With a gap of 300 ms and `after` at 1500 ms, the
        // sub-step is still 0 at 1450 ms and has moved on by 1550 ms; a wait counted from the
        // first snap would end 1200 ms after the second and fail the first check.
        Run(after - 50ms);
        EXPECT_EQ(SubStep(), 0);
        Run(100ms);
        EXPECT_EQ(SubStep(), 1);
        EXPECT_FALSE(Reminding());
    }

    FakePlatform platform;
    Ref<CorvaneReactor_Module_6> module;
};

// Bounds its delays from both sides, with one run that stops just short of the moment and one that
// passes it.
TEST(SupportGrid, AloneTheMenuComesOverAfterThreeSecondsAndTheChecklistStandsSixWithItsOwnText) {
    SupportGrid world{"M6_S0_Introduction"};
    const CorvaneReactor_Module_6& m = *world.module;
    // Copied rather than referenced, so the comparison after the panel opens is with the text as
    // it stood at the start.
    const std::string text = m.PersistentMenu->textSafetyChecklist->text;
    EXPECT_THAT(text, testing::HasSubstr("Support ring is level"));
    world.Run(2900ms);
    EXPECT_GT(glm::distance(m.SafetyGuidelineMenu->Position(), m.MenuPosition->Position()), 1);
    world.Run(200ms);
    EXPECT_LT(glm::distance(m.SafetyGuidelineMenu->Position(), m.MenuPosition->Position()), 1e-3);

    // At this point 3100 ms have run. The two checks below therefore fall at 3 s and 3.2 s after
    // the start, plus `opening`, and the panel must open between them.
    const Seconds opening =
        m.soundDataM6->Bathtub_CSG_VO1->Length() + 1s + m.soundDataM6->Bathtub_CSG_VO2->Length();
    world.Run(opening - 100ms);
    EXPECT_FALSE(m.PersistentMenu->safetyChecklistPanel->IsActive());
    world.Run(200ms);
    EXPECT_TRUE(m.PersistentMenu->safetyChecklistPanel->IsActive());
    EXPECT_EQ(m.PersistentMenu->textSafetyChecklist->text, text) << "the scene's own text stands";
    world.Run(5800ms);
    EXPECT_EQ(world.SubStep(), 0);
    // The panel was seen open at most 200 ms after it opened, so the runs of 5800 ms and 200 ms
    // hold its stay between 5.8 s and 6.2 s.
    world.Run(200ms);
    EXPECT_FALSE(m.PersistentMenu->safetyChecklistPanel->IsActive());
    EXPECT_EQ(world.SubStep(), 1);
    world.Run(m.soundDataM6->Bathtub_CSG_VO3->Length() + 1100ms);
    EXPECT_TRUE(world.Find<StepManager>()->IsFinished());
}

TEST(SupportGrid, APanelPairCompletesOnceAfterTheLaterSnapAndTheReminderAsksUntilBothAreIn) {
    SupportGrid world{"M6_S1_Install_Outer_CSG_Panels"};
    const CorvaneReactor_Module_6& m = *world.module;
    world.RunUntilOffered(m.outerCSGPanelLeft);
    // SnapPair ends by expecting the reminder off, which proves something only if it was on to
    // begin with.
    ASSERT_TRUE(world.Reminding());

    // The right panel first, the left 300 ms later: done 1500 ms after the later one, once.
    world.SnapPair({m.outerCSGPanelRightSnapZone, m.outerCSGPanelRight},
                   {m.outerCSGPanelLeftSnapzone, m.outerCSGPanelLeft}, 300ms, 1500ms);
    EXPECT_FALSE(m.outerCSGPanelRight->interactable->isGrabEnabled);
    EXPECT_FALSE(m.outerCSGPanelRight->Get<BoxCollider>()->IsEnabled());

    // The rest of the ring comes down to its place, and the step ends by itself.
    world.Run(60s);
    EXPECT_NEAR(m.autoPlacedOuterCSGPanels->Position().y, 0, 1e-4);
    EXPECT_FALSE(m.outerCSGPanelLeftHighlighter->GetObject().IsActive());
    EXPECT_THAT(world.Find<StepManager>()->Visits(), SizeIs(1));
    EXPECT_TRUE(world.Find<StepManager>()->IsFinished());
}

TEST(SupportGrid, TheWipeBeforeTheGasketsLeavesNoDirtFlashingAndTheGasketsDownAtTheirHeights) {
    SupportGrid world{"M6_S3_Install_Gaskets"};
    const CorvaneReactor_Module_6& m = *world.module;
    world.RunUntilShown(m.cleaningCloth->GetObject());
    EXPECT_FALSE(m.cleaningCloth->interactable->isGrabEnabled) << "not while it grows in";
    world.RunUntilOffered(m.cleaningCloth);
    // An empty interactor will do: the test needs only the grab event, which moves the step on to
    // its wipe.
    m.cleaningCloth->Grabbed(Ref<Interactor>{});
    world.Run(1500ms);
    ASSERT_EQ(world.SubStep(), 1);
    EXPECT_TRUE(m.M6DirtHighligters[0]->IsPulsing());
    EXPECT_THAT(SurfaceCleaner::dirtMat(), SizeIs(m.M6DirtHighligters.size()));

    // The inner call fetches the cleaner's shared event and the outer one raises it. No time runs
    // before the checks that follow, so the sub-step, the glow, the dirt and the cloth must all
    // change within the call itself.
    SurfaceCleaner::CleaningDone()();
    EXPECT_EQ(world.SubStep(), 2);
    for (const Ref<ObjectHighlighter>& dirt : m.M6DirtHighligters) EXPECT_FALSE(dirt->IsPulsing());
    EXPECT_FALSE(m.dirtHandler->IsActive());
    EXPECT_FALSE(m.cleaningCloth->interactable->isGrabEnabled);

    world.Run(120s);
    const std::vector<std::pair<Ref<Object>, float>> heights{{m.RopeGasketsReactorWall1, 11.623f},
                                                             {m.RopeGasketsMiddle1, 11.613f},
                                                             {m.RopeGasketsManway2, 11.629f},
                                                             {m.RopeGasketsCSG1, 11.56f},
                                                             {m.RopeGasketsCSG2, 11.588f}};
    for (const auto& [gasket, height] : heights)
        EXPECT_NEAR(gasket->Position().y, height, 1e-4) << gasket->Path();
    EXPECT_NEAR(m.RopeGasketsMiddle2->LocalScale().x, 2.5f, 1e-4);
    for (const Ref<ObjectHighlighter>& mark : m.AutoGasketsTargetHighlight)
        EXPECT_FALSE(mark->GetObject().IsActive());
    for (const Ref<ObjectHighlighter>& glow : m.AutoGasketsSourceHighlight) EXPECT_FALSE(glow->IsPulsing());
    EXPECT_FALSE(m.cleaningCloth->GetObject().IsActive());
    EXPECT_TRUE(world.Find<StepManager>()->IsFinished());
}

TEST(SupportGrid, TheSplitKeysCannotBeTakenWhileTheyGrowInAndTheLaterSnapCompletesOnce) {
    SupportGrid world{"M6_S4_Install_Thermocouple_Passage_Assembly"};
    const CorvaneReactor_Module_6& m = *world.module;
    // Whatever the scene says of them, the step decides: here they start as pieces that could be taken.
    m.SplitKey1Interactable->Get<Interactable>()->EnableGrab();
    // Set on the component itself, as the pieces are not shown yet and their `interactable` may
    // still be empty. Without this the checks below could pass merely because the scene had
    // grabbing off.
    m.SplitKey2Interactable->Get<Interactable>()->EnableGrab();
    world.RunUntilShown(m.SplitKey1Interactable->GetObject());
    EXPECT_FALSE(m.SplitKey1Interactable->interactable->isGrabEnabled);
    EXPECT_FALSE(m.SplitKey2Interactable->interactable->isGrabEnabled);
    // The passage is built by then: every part at its height, the nuts turned to their seat.
    EXPECT_NEAR(m.ThermocouplePassageBlock->Position().y, 11.9953f, 1e-4);
    EXPECT_NEAR(m.CGasketSetTop->Position().y, 0, 1e-4);
    EXPECT_NEAR(m.ThermocoupleNuts[0]->Position().y, 12.0847f, 1e-4);
    // A quaternion and its negative are the same turn, so the dot product may be 1 or -1 and its
    // size is compared. A nut 90 degrees short of its seat would give about 0.707.
    EXPECT_NEAR(std::abs(glm::dot(m.ThermocoupleNuts[0]->Rotation(), Euler({0, 180, 0}))), 1, 1e-4);
    EXPECT_NEAR(m.ThermocoupleCPanle2->Position().y, 11.648f, 1e-4);

    world.RunUntilOffered(m.SplitKey1Interactable);
    // Key 2 first, key 1 400 ms later: done 1000 ms after the later one.
    world.SnapPair({m.SplitKey2Snapzone, m.SplitKey2Interactable},
                   {m.SplitKey1Snapzone, m.SplitKey1Interactable}, 400ms, 1000ms);

    // The other two keys set themselves at their places, and the step ends.
    world.Run(30s);
    EXPECT_NEAR(glm::distance(m.ThermocoupleSplitKeySet[0]->Position(), Vec3{-1.322f, 11.6734f, 0.1508f}), 0,
                1e-4);
    EXPECT_TRUE(world.Find<StepManager>()->IsFinished());
}

TEST(SupportGrid, TheModuleEndsOnItsCompletionScreenAndNeverReportsItselfDone) {
    SupportGrid world{"M6_S5_Final_Cleanup"};
    const CorvaneReactor_Module_6& m = *world.module;
    // Attached before the step is run on, so that a report made at any point in the runs below is
    // caught.
    Recording completed{world.module->SimCompleted};
    world.RunUntilOffered(m.cleaningCloth2);
    m.cleaningCloth2->Grabbed(Ref<Interactor>{});
    world.Run(1500ms);
    SurfaceCleaner::CleaningDone()();
    for (const Ref<ObjectHighlighter>& dirt : m.M6DirtHighligters2) EXPECT_FALSE(dirt->IsPulsing());

    world.Run(60s);
    EXPECT_TRUE(m.PersistentMenu->CompletionPanel->IsActive());
    EXPECT_EQ(world.SubStep(), 2);
    EXPECT_FALSE(world.Find<StepManager>()->IsFinished());
    EXPECT_THAT(completed, IsEmpty());
    EXPECT_FALSE(m.cleaningCloth2->GetObject().IsActive());
}

TEST(SupportGrid, SwitchingCollidersOffLeavesThoseUnderAnInactiveChildAsTheyAre) {
    TestWorld world;
    world.Open(R"(
- id: Panel
  BoxCollider: ~
  children:
    - {id: Lip, BoxCollider: ~}
    - {id: Folded, active: false, BoxCollider: ~}
)");
    CorvaneReactor_Module_6::CheckColliderOFF(world.At("Panel"));
    EXPECT_FALSE(world.At<BoxCollider>("Panel")->IsEnabled());
    EXPECT_FALSE(world.At<BoxCollider>("Lip")->IsEnabled());
    // IsEnabled() reads the collider's own switch, not whether its object is active, so true here
    // means that the call passed Folded by.
    EXPECT_TRUE(world.At<BoxCollider>("Folded")->IsEnabled());
    CorvaneReactor_Module_6::CheckColliderON(world.At("Panel"));
    EXPECT_TRUE(world.At<BoxCollider>("Lip")->IsEnabled());
}

}  // namespace
}  // namespace tavik
