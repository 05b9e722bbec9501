#include "Engine/Physics/Collider.h"
#include "Framework/Platform/Widgets/CustomButton.h"
#include "Framework/Runtime/Feedback/AudioManager.h"
#include "Framework/Runtime/Mechanics/SurfaceCleaner.h"
#include "Framework/Runtime/Steps/StepManager.h"
#include "Implementations/corvane-reactor/Module10/CorvaneReactor_Module_10.h"
#include "Tests/Support/FakePlatform.h"
#include "Tests/Support/ReactorModuleWorld.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// The quench ring's module on the shared reactor, from one of its steps on, for one who trains alone.
struct QuenchRingOnLegs : ReactorModuleWorld<CorvaneReactor_Module_10> {
    explicit QuenchRingOnLegs(int step) : ReactorModuleWorld{"reactor/reactor-10/module", step} {}

    /// Read from the piece itself: its mirror takes it only once the piece is first shown.
    static bool Grabbable(const Ref<InteractableEventSync>& part) {
        return part->GetObject().Get<Interactable>()->isGrabEnabled;
    }
    /// A placement as it arrives from the room, or as this member's zone reports it.
    static void Snap(const Ref<SnapZoneSync>& zone, const Ref<InteractableEventSync>& part) {
        zone->Snapped(part->GetObject());
    }
    Asset<const AudioClip> Saying() const { return sim->audioManager->audioSource->clip; }
    bool Reminding() const { return sim->audioManager->reminderPlaying; }
};

// The trainer's press reaches a member of the room a second or two in, while the start still has everyone
// stand; it is taken once the start listens, after 5 s, and not lost.
TEST(QuenchRingOnLegs, AStartFromTheRoomBeforeTheStartListensIsTakenWhenItDoes) {
    for (const e_UserRole role : {e_UserRole::trainer, e_UserRole::trainee}) {
        SCOPED_TRACE(static_cast<int>(role));
        TestWorld world;
        FakePlatform platform{role};
        world.Open("- {id: Before}");
        platform.rig = world.Instantiate(Template{"PlayerRig"});
        platform.rig->KeepAcrossScenes();
        world.Open("- include: reactor/scene\n- use: reactor/reactor-10/module");
        const Ref<StepManager> steps = world.Find<StepManager>();
        const auto visited = [&] { return steps->Visits().size(); };
        world.Run(1500ms);
        // Out of reach for the trainer too until it may walk up to it, yet listening to the room.
        EXPECT_FALSE(world.At("Reactor10/StartButtonForTrainer/Push")->IsActive());
        EXPECT_TRUE(world.At("Reactor10/StartButtonForTrainer")->IsActive());
        world.At<CustomButton>("Reactor10/StartButtonForTrainer")->OnButtonDown();
        world.Run(3s);
        EXPECT_EQ(visited(), 1u);
        world.Run(1s);
        EXPECT_EQ(visited(), 2u);
        EXPECT_EQ(steps->Visits().back().name, "M10_S0_Introduction");
    }
}

// A leg stood up in the moment after the places show, while their blink still sounds and before the line
// comes again, counts: it is fixed at once, and as it is in, no reminder begins for the other.
TEST(QuenchRingOnLegs, ALegPlacedWhileThePlacesStillBlinkCountsAndEndsTheAskingForIt) {
    QuenchRingOnLegs world{2};
    CorvaneReactor_Module_10& sim = *world.sim;
    const Ref<InteractableEventSync> left = sim.M10SupportLegInteractableLeft,
                                     right = sim.M10SupportLegInteractableRight;
    ASSERT_TRUE(world.RunUntil([&] { return left->GetObject().IsActive(); }, 20s));
    // Growing in, not yet to be taken, from the nothing the scene gives them.
    EXPECT_FALSE(QuenchRingOnLegs::Grabbable(left));
    EXPECT_FALSE(QuenchRingOnLegs::Grabbable(right));
    EXPECT_LT(left->GetObject().LocalScale().x, 0.2f);
    ASSERT_TRUE(world.RunUntil([&] { return QuenchRingOnLegs::Grabbable(left); }, 10s));
    EXPECT_TRUE(sim.M10SupportLegSnapzoneLeft->GetObject().IsActive());
    EXPECT_TRUE(sim.M10SupportLegHighlighterLeft->GetObject().IsActive());

    QuenchRingOnLegs::Snap(sim.M10SupportLegSnapzoneLeft, left);
    EXPECT_FALSE(QuenchRingOnLegs::Grabbable(left));
    EXPECT_THAT(QuenchRingOnLegs::Colliders(left->GetObject()), Each(false));
    EXPECT_FALSE(sim.M10SupportLegHighlighterLeft->GetObject().IsActive());
    EXPECT_TRUE(QuenchRingOnLegs::Grabbable(right));
    world.Run(Seconds{sim.soundDataM10->Standard_Quench_Ring_VO5->Length().count() + 10});
    EXPECT_FALSE(world.Reminding());
    EXPECT_FALSE(sim.M10SplitKeys->IsActive());
    EXPECT_EQ(world.SubStep(), 0);

    // The second completes the sub-step in the same moment, and heard again from the room changes nothing.
    QuenchRingOnLegs::Snap(sim.M10SupportLegSnapzoneRight, right);
    EXPECT_TRUE(sim.M10SplitKeys->IsActive());
    EXPECT_EQ(world.SubStep(), 1);
    QuenchRingOnLegs::Snap(sim.M10SupportLegSnapzoneRight, right);
    EXPECT_EQ(world.SubStep(), 1);
    ASSERT_TRUE(world.RunUntil([&] { return world.Step() == "M10_S2_Install_Quench_Ring"; }, 15s));
}

// With nothing placed early, the line that asked for the legs comes again a length and 7 s after the
// blink, until the first leg is in.
TEST(QuenchRingOnLegs, TheLegsAreAskedForAgainUntilTheFirstStands) {
    QuenchRingOnLegs world{2};
    CorvaneReactor_Module_10& sim = *world.sim;
    const Asset<const AudioClip> ask = sim.soundDataM10->Standard_Quench_Ring_VO5;
    ASSERT_TRUE(
        world.RunUntil([&] { return QuenchRingOnLegs::Grabbable(sim.M10SupportLegInteractableLeft); }, 30s));
    ASSERT_TRUE(world.RunUntil([&] { return world.Reminding(); }, 5s));
    const Ref<AudioSource> voice = sim.audioManager->audioSource;
    const Seconds period{ask->Length().count() + 7};
    world.Run(period - 500ms);
    EXPECT_FALSE(voice->IsPlaying());
    world.Run(1s);
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_EQ(world.Saying(), ask);
    QuenchRingOnLegs::Snap(sim.M10SupportLegSnapzoneRight, sim.M10SupportLegInteractableRight);
    EXPECT_FALSE(world.Reminding());
    EXPECT_FALSE(voice->IsPlaying());
}

TEST(QuenchRingOnLegs, TheThirdsGiveWayToTheJoinedRingWhoseJointsThenMakeThemselvesUp) {
    QuenchRingOnLegs world{3};
    CorvaneReactor_Module_10& sim = *world.sim;
    const std::vector<Ref<InteractableEventSync>> thirds{sim.M10QuenchRingInteractableLeft,
                                                         sim.M10QuenchRingInteractableMiddle,
                                                         sim.M10QuenchRingInteractableRight};
    const std::vector<Ref<SnapZoneSync>> zones{sim.M10QuenchRingSnapzoneLeft, sim.M10QuenchRingSnapzoneMiddle,
                                               sim.M10QuenchRingSnapzoneRight};
    const Ref<InteractableEventSync> ring = sim.M10QuenchRingParentInteractable;
    const auto ownGrip = [&] { return ring->Get<BoxCollider>()->IsEnabled(); };
    ASSERT_TRUE(world.RunUntil([&] { return QuenchRingOnLegs::Grabbable(thirds[2]); }, 30s));
    EXPECT_FALSE(ownGrip());
    // In any order: the right third, then the left, then the middle, the last completing at once.
    for (const int i : {2, 0}) {
        QuenchRingOnLegs::Snap(zones[i], thirds[i]);
        EXPECT_FALSE(QuenchRingOnLegs::Grabbable(thirds[i]));
        EXPECT_EQ(world.SubStep(), 0);
    }
    QuenchRingOnLegs::Snap(zones[1], thirds[1]);
    EXPECT_EQ(world.SubStep(), 1);
    for (const Ref<InteractableEventSync>& third : thirds) EXPECT_FALSE(third->GetObject().IsActive());
    EXPECT_TRUE(ring->GetObject().IsActive());
    EXPECT_TRUE(ownGrip());
    // Its further grips come on with the line that asks for it, as it may be taken.
    EXPECT_FALSE(sim.ParentRingColliders.front()->IsEnabled());
    EXPECT_FALSE(QuenchRingOnLegs::Grabbable(ring));
    ASSERT_TRUE(world.RunUntil([&] { return QuenchRingOnLegs::Grabbable(ring); }, 10s));
    EXPECT_THAT(QuenchRingOnLegs::Colliders(ring->GetObject()), Each(true));

    QuenchRingOnLegs::Snap(sim.M10QuenchRingParentSnapzone, ring);
    // Its placement is heard on the voice.
    EXPECT_EQ(world.Saying(), sim.sounds->PlaceMent_SE);
    EXPECT_EQ(world.SubStep(), 2);
    EXPECT_FALSE(QuenchRingOnLegs::Grabbable(ring));
    EXPECT_THAT(QuenchRingOnLegs::Colliders(ring->GetObject()), Each(false));

    ASSERT_TRUE(world.RunUntil([&] { return world.Step() == "M10_S3_Secure_Quench_Ring"; }, 40s));
    EXPECT_THAT(sim.M10QuenchGaskets->Position(), IsAt(0, 0, 0));
    for (const Ref<Object>& group : sim.M10GroupBolts) EXPECT_THAT(group->Position(), IsAt(0, 0, 0));
    for (const Ref<Object>& group : sim.M10GroupNuts) EXPECT_THAT(group->Position(), IsAt(0, 0, 0));
    for (const auto* parts : {&sim.M10Flanges, &sim.M10Bolts, &sim.M10Nuts}) {
        for (const Ref<Object>& part : *parts) {
            EXPECT_TRUE(part->IsActive()) << part->Path();
            EXPECT_THAT(part->LocalScale(), IsAt(1, 1, 1));
        }
    }
}

// Let go of by their places, the U-bolts stay on the pipe, and the likenesses of their places stay in
// sight, no longer glowing.
TEST(QuenchRingOnLegs, TheUBoltsStayOnThePipeWhenTheirPlacesLetGoOfThem) {
    QuenchRingOnLegs world{4};
    CorvaneReactor_Module_10& sim = *world.sim;
    for (const Ref<Collider>& collider : sim.SupportColliders) EXPECT_FALSE(collider->IsEnabled());
    ASSERT_TRUE(
        world.RunUntil([&] { return QuenchRingOnLegs::Grabbable(sim.M10UboltInteractableRight); }, 30s));
    // Pinned by their places themselves, as a hand lets go of them there.
    ASSERT_TRUE(
        sim.M10UboltSnapzoneRight->snapZone->Snap(sim.M10UboltInteractableRight->Get<Interactable>()));
    ASSERT_TRUE(sim.M10UboltSnapzoneLeft->snapZone->Snap(sim.M10UboltInteractableLeft->Get<Interactable>()));
    EXPECT_EQ(world.SubStep(), 1);
    for (const auto& [bolt, zone, mark] :
         {std::tuple{sim.M10UboltInteractableLeft, sim.M10UboltSnapzoneLeft, sim.M10UboltHighlighterLeft},
          std::tuple{sim.M10UboltInteractableRight, sim.M10UboltSnapzoneRight,
                     sim.M10UboltHighlighterRight}}) {
        const Vec3 placed = zone->GetObject().Position();
        EXPECT_FALSE(zone->snapZone->SnappedInteractable()) << zone->GetObject().Path();
        EXPECT_TRUE(mark->GetObject().IsActive());
        EXPECT_FALSE(mark->IsPulsing());
        world.Run(3s);
        EXPECT_THAT(bolt->GetObject().Position(), IsAt(placed.x, placed.y, placed.z));
        EXPECT_FALSE(QuenchRingOnLegs::Grabbable(bolt));
    }
}

TEST(QuenchRingOnLegs, TheWipeHidesTheGrimeAndTheModuleStaysOnItsCompletionScreen) {
    QuenchRingOnLegs world{5};
    CorvaneReactor_Module_10& sim = *world.sim;
    Recording<bool> completed{sim.SimCompleted};
    const Ref<InteractableEventSync> cloth = sim.cleaningCloth;
    EXPECT_EQ(cloth->GetObject().name, "S_Cloth");
    ASSERT_TRUE(world.RunUntil([&] { return QuenchRingOnLegs::Grabbable(cloth); }, 30s));
    // The wiping area shows before the cloth is taken, with this wipe's grime already listed.
    EXPECT_TRUE(sim.dirtHandler->IsActive());
    EXPECT_TRUE(sim.progressCircle->IsActive());
    EXPECT_EQ(SurfaceCleaner::dirtMat().size(), sim.DirtHiglighter.size());

    cloth->Grabbed(Ref<Interactor>{});
    EXPECT_EQ(world.SubStep(), 1);
    world.Run(500ms);
    SurfaceCleaner::CleaningDone()();
    EXPECT_EQ(world.SubStep(), 2);
    for (const Ref<ObjectHighlighter>& dirt : sim.DirtHiglighter) EXPECT_FALSE(dirt->GetObject().IsActive());
    EXPECT_FALSE(sim.dirtHandler->IsActive());
    EXPECT_FALSE(QuenchRingOnLegs::Grabbable(cloth));
    world.Run(100ms);
    EXPECT_FALSE(cloth->GetObject().IsActive());

    const Ref<PersistentMenuHandler> menu = sim.PersistentMenu;
    ASSERT_TRUE(world.RunUntil([&] { return menu->isCompletionScreenActive; }, 15s));
    world.Run(30s);
    EXPECT_EQ(world.Step(), "M10_S4_Final_Cleanup");
    EXPECT_EQ(world.SubStep(), 2);
    EXPECT_FALSE(world.steps->IsFinished());
    EXPECT_THAT(completed, IsEmpty());
}

}  // namespace
}  // namespace tavik
