#include "Engine/Physics/Collider.h"
#include "Framework/Runtime/Feedback/AudioManager.h"
#include "Framework/Runtime/Mechanics/SurfaceCleaner.h"
#include "Framework/Runtime/Steps/StepManager.h"
#include "Implementations/corvane-reactor/Module9/CorvaneReactor_Module_9.h"
#include "Tests/Support/FakePlatform.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// The standard quench tray's module on the shared reactor, from one of its steps on, for one who trains
/// alone.
struct QuenchTray : TestWorld {
    explicit QuenchTray(int step) {
        Open("- include: reactor/scene\n- use: reactor/reactor-9/module\n  StepManager: {initialStepindex: " +
             std::to_string(step) + "}\n");
        sim = Find<CorvaneReactor_Module_9>();
        steps = Find<StepManager>();
    }
    ~QuenchTray() { SurfaceCleaner::dirtMat().clear(); }

    std::string Step() const { return steps->Visits().back().name; }
    int SubStep() const { return steps->CurrentStep() ? steps->CurrentStep()->CurrentSubStep() : -1; }
    bool At(std::string_view step, int subStep) const { return Step() == step && SubStep() == subStep; }
    static std::vector<bool> Colliders(ObjectRef object) {
        std::vector<bool> on;
        for (const Ref<Collider>& collider : object->GetAllInChildren<Collider>(Search::All))
            on.push_back(collider->IsEnabled());
        return on;
    }
    /// Shown and to be taken.
    static bool Grabbable(const Ref<InteractableEventSync>& part) {
        const Ref<Interactable> grip = part->GetObject().Get<Interactable>();
        return part->GetObject().IsActive() && grip->isGrabEnabled;
    }
    /// A placement as this member's zone reports it, and again as it arrives from the room.
    static void SnapTwice(const Ref<SnapZoneSync>& zone, const Ref<InteractableEventSync>& part) {
        zone->Snapped(part->GetObject());
        zone->Snapped(part->GetObject());
    }
    Asset<const AudioClip> Saying() const { return sim->audioManager->audioSource->clip; }
    Asset<const AudioClip> Effect() const { return sim->audioManager->sfxAudioSource->clip; }
    using Placement = std::pair<Ref<SnapZoneSync>, Ref<InteractableEventSync>>;
    /// Each part placed as soon as it may be taken, in turn; false if one never may be.
    bool PlaceEach(const std::vector<Placement>& placements) {
        for (const auto& [zone, part] : placements) {
            if (!RunUntil([&] { return Grabbable(part); }, 60s)) return false;
            zone->Snapped(part->GetObject());
        }
        return true;
    }
    /// Runs until the reminder that began saying its line at `asked` says it again, and how long after.
    double SecondsToTheNextSaying(Seconds asked) {
        const Ref<AudioSource> voice = sim->audioManager->audioSource;
        if (!RunUntil([&] { return !voice->IsPlaying(); }, 30s)) return -1;
        if (!RunUntil([&] { return voice->IsPlaying(); }, 30s)) return -1;
        return (Now() - asked).count();
    }
    /// Runs until the sub-step moves on, and how long that took.
    double SecondsUntilItMovesOn(std::string_view step, int subStep, Seconds limit = 10s) {
        const Seconds from = Now();
        if (!RunUntil([&] { return !At(step, subStep); }, limit)) return -1;
        return (Now() - from).count();
    }

    FakePlatform platform{e_UserRole::trainee, false};
    Ref<CorvaneReactor_Module_9> sim;
    Ref<StepManager> steps;
};

constexpr std::string_view kBeams = "M9_S1_Installation_Main_and_SecondaryBeams";
constexpr std::string_view kQuenchLine = "M9_S2_Installation_ThermalSleeve_and_TPiece";
constexpr std::string_view kPanels = "M9_S3_Installation_QuenchTrayPanels";
constexpr std::string_view kSecuring = "M9_S4_Securing_QuenchPanels";
constexpr std::string_view kManway = "M9_S5_Installing_QuenchManway";

// Each pair completes once, a second after its later part, whichever comes first and however often each
// placement is heard; a placed part can be neither taken nor placed again.
TEST(QuenchTray, APairOfBeamsIsDoneOnceASecondAfterItsLaterBeam) {
    QuenchTray world{2};
    const Ref<CorvaneReactor_Module_9> sim = world.sim;
    ASSERT_TRUE(world.RunUntil([&] { return world.Grabbable(sim->MainBeamRightMod9); }, 30s));
    EXPECT_TRUE(world.At(kBeams, 0));
    EXPECT_TRUE(sim->audioManager->reminderPlaying);
    // The reminder has been said once through before the beams may be taken.
    EXPECT_EQ(world.Saying(), sim->soundDataM9->Standard_Quench_Tray_VO5);

    QuenchTray::SnapTwice(sim->MainBeamRightMod9Snapzone, sim->MainBeamRightMod9);
    EXPECT_FALSE(sim->audioManager->reminderPlaying);
    EXPECT_FALSE(world.Grabbable(sim->MainBeamRightMod9));
    EXPECT_THAT(QuenchTray::Colliders(sim->MainBeamRightMod9->GetObject()), Each(false));
    EXPECT_FALSE(sim->MainBeamRightSnapzoneHighlighter->GetObject().IsActive());
    world.Run(600ms);
    EXPECT_TRUE(world.At(kBeams, 0));
    QuenchTray::SnapTwice(sim->MainBeamLeftMod9snapzone, sim->MainBeamLeftMod9);
    EXPECT_NEAR(world.SecondsUntilItMovesOn(kBeams, 0), 1.0, 0.05);
    EXPECT_TRUE(world.At(kBeams, 1));
    // The chime a second later, over the secondary beams' opening.
    ASSERT_TRUE(world.RunUntil([&] { return world.Effect() == sim->sounds->BB_Chime; }, 2s));
    EXPECT_TRUE(world.At(kBeams, 1));
}

// What sets itself ends at the world heights that seat it: the secondary beams' group on the floor's
// height with its beams on the main beams, the tape gaskets on the rim and round the manway's bay.
TEST(QuenchTray, TheBeamsThatSetThemselvesAndTheTapeGasketsEndAtTheirHeights) {
    QuenchTray world{2};
    const Ref<CorvaneReactor_Module_9> sim = world.sim;
    ASSERT_TRUE(world.PlaceEach({{sim->MainBeamLeftMod9snapzone, sim->MainBeamLeftMod9},
                                 {sim->MainBeamRightMod9Snapzone, sim->MainBeamRightMod9}}));
    ASSERT_TRUE(world.PlaceEach({{sim->SecondaryBeamLeftSnapzone, sim->SecondaryBeamLeft},
                                 {sim->SecondaryBeamRightSnapzone, sim->SecondaryBeamRight}}));
    ASSERT_TRUE(world.RunUntil([&] { return world.Step() == kQuenchLine; }, 90s));
    EXPECT_NEAR(sim->AutoPlacedSecondaryBeams->Position().y, 0, 1e-4);
    for (Object* beam : sim->AutoPlacedSecondaryBeams->Children())
        EXPECT_NEAR(beam->Position().y, 17.2, 1e-3);
    EXPECT_NEAR(sim->AutoPlacedTapeGasket->Position().y, 17.223, 1e-4);
    EXPECT_NEAR(sim->AutoPlacedTapeGasketManwayPanel->Position().y, 17.217, 1e-4);
    EXPECT_THAT(sim->AutoPlacedTapeGasketManwayPanel->LocalScale(), IsAt(0.995f, 1, 1));
    EXPECT_FALSE(sim->AutoplacedSecondaryBeamHighlighter->IsActive());
    EXPECT_FALSE(sim->TapeGasketHighlighter->GetObject().IsActive());
}

// The quench line is asked for every 10 s, may be taken a second after it is first asked for, and its
// placement chimes a second later and completes two seconds after that. Its handler takes away only its
// own listener: others on the zone, as what remembers the room's placements, still hear it.
TEST(QuenchTray, TheQuenchLinesPlacementLeavesTheZonesOtherListenersAndCompletesOnceThreeSecondsLater) {
    QuenchTray world{3};
    const Ref<CorvaneReactor_Module_9> sim = world.sim;
    const Ref<InteractableEventSync> line = sim->quenchline;
    const Asset<const AudioClip> asks = sim->soundDataM9->Standard_Quench_Tray_VO15;
    ASSERT_TRUE(world.RunUntil([&] { return world.Saying() == asks; }, 20s));
    const Seconds asked = world.Now();
    ASSERT_TRUE(world.RunUntil([&] { return world.Grabbable(line); }, 5s));
    EXPECT_NEAR((world.Now() - asked).count(), 1.0, 0.05);
    EXPECT_TRUE(sim->Arrow->IsActive());
    EXPECT_NEAR(world.SecondsToTheNextSaying(asked), 10.0, 0.05);
    EXPECT_EQ(world.Saying(), asks);

    int heardByOthers = 0;
    Owner other;
    sim->quenchline_snapzone->Snapped.Add(&other, [&](Ref<Object>) { ++heardByOthers; });
    QuenchTray::SnapTwice(sim->quenchline_snapzone, line);
    EXPECT_EQ(heardByOthers, 2);
    EXPECT_FALSE(sim->audioManager->reminderPlaying);
    EXPECT_THAT(QuenchTray::Colliders(sim->quenchline_snapzone->GetObject()), Each(false));
    ASSERT_TRUE(world.RunUntil([&] { return world.Effect() == sim->sounds->BB_Chime; }, 2s));
    EXPECT_TRUE(world.At(kQuenchLine, 0));
    EXPECT_NEAR(world.SecondsUntilItMovesOn(kQuenchLine, 0), 2.0, 0.05);
    EXPECT_TRUE(world.At(kQuenchLine, 1));
    sim->quenchline_snapzone->Snapped(line->GetObject());
    EXPECT_EQ(heardByOthers, 3);
    world.Run(1s);
    EXPECT_TRUE(world.At(kQuenchLine, 1));
}

// Only the first two nuts of a set move, from 0.1 m beside their places back to them: along X at the
// wall's flange, along Y at the T-piece's.
TEST(QuenchTray, TheFirstTwoNutsOfEachSetSlideHomeAndTheOthersAppearInPlace) {
    QuenchTray world{3};
    const Ref<CorvaneReactor_Module_9> sim = world.sim;
    std::vector<std::vector<Vec3>> places;
    for (const Ref<Object>& nuts : {sim->autoplaced_nuts_parent, sim->autoplaced_nuts_parent2}) {
        places.emplace_back();
        for (Object* nut : nuts->Children()) places.back().push_back(nut->LocalPosition());
    }
    ASSERT_TRUE(world.RunUntil([&] { return world.Grabbable(sim->quenchline); }, 20s));
    sim->quenchline_snapzone->Snapped(sim->quenchline->GetObject());
    ASSERT_TRUE(world.RunUntil([&] { return sim->autoplaced_nuts_parent->IsActive(); }, 30s));
    const std::vector<Object*>& first = sim->autoplaced_nuts_parent->Children();
    EXPECT_THAT(first.at(0)->LocalPosition(), IsAt(places[0][0].x + 0.1f, places[0][0].y, places[0][0].z));
    EXPECT_THAT(first.at(1)->LocalPosition(), IsAt(places[0][1].x - 0.1f, places[0][1].y, places[0][1].z));
    EXPECT_THAT(first.at(2)->LocalPosition(), IsAt(places[0][2].x, places[0][2].y, places[0][2].z));

    ASSERT_TRUE(world.RunUntil([&] { return world.Grabbable(sim->TPiece); }, 30s));
    sim->TpieceSnapzone->Snapped(sim->TPiece->GetObject());
    EXPECT_NEAR(world.SecondsUntilItMovesOn(kQuenchLine, 4), 1.0, 0.05);
    ASSERT_TRUE(world.RunUntil([&] { return sim->autoplaced_nuts_parent2->IsActive(); }, 30s));
    const std::vector<Object*>& second = sim->autoplaced_nuts_parent2->Children();
    EXPECT_THAT(second.at(0)->LocalPosition(), IsAt(places[1][0].x, places[1][0].y + 0.1f, places[1][0].z));
    EXPECT_THAT(second.at(1)->LocalPosition(), IsAt(places[1][1].x, places[1][1].y - 0.1f, places[1][1].z));
    ASSERT_TRUE(world.RunUntil([&] { return world.Step() == kPanels; }, 30s));
    for (size_t set = 0; set < 2; ++set) {
        const Ref<Object> nuts = set == 0 ? sim->autoplaced_nuts_parent : sim->autoplaced_nuts_parent2;
        for (size_t i = 0; i < nuts->Children().size(); ++i) {
            const Vec3 at = nuts->Children()[i]->LocalPosition();
            EXPECT_THAT(at, IsAt(places[set][i].x, places[set][i].y, places[set][i].z));
        }
    }
    EXPECT_FALSE(sim->Arrow->IsActive());
    EXPECT_THAT(sim->autoplaced_bolts_parent2->LocalScale(), IsAt(1, 1, 1));
}

// The panels, the wedge-plate gaskets and the wedge plates are lowered to their heights; the rope
// gasket's carrier to the floor's height with its lengths swollen into the rim's gap; the C-plates to their
// places. The T-piece's keys may be taken as they are first asked for, and are asked for every 20 s.
TEST(QuenchTray, ThePanelsGasketsAndPlatesEndAtTheirHeightsAndTheTPiecesKeysAreAskedForEvery20s) {
    QuenchTray world{4};
    const Ref<CorvaneReactor_Module_9> sim = world.sim;
    ASSERT_TRUE(world.PlaceEach({{sim->OuterQuenchRightSnapzone, sim->OuterQuenchRight},
                                 {sim->OuterQuenchLeftSnapzone, sim->OuterQuenchLeft}}));
    ASSERT_TRUE(world.RunUntil([&] { return world.Step() == kSecuring; }, 90s));
    for (const Ref<Object>& panel : sim->AutoPlacedQuenchPanel)
        EXPECT_NEAR(panel->Position().y, 17.247, 1e-4);
    EXPECT_NEAR(sim->AutoPlacedQuenchPanelMod9->Position().y, 17.247, 1e-4);
    EXPECT_NEAR(sim->WedgePlateGaskets->Position().y, 17.209, 1e-4);
    EXPECT_NEAR(sim->WedgePlates->Position().y, 17.236, 1e-4);

    ASSERT_TRUE(world.PlaceEach({{sim->SKRightQuenchPanelSnapzone, sim->SKRightForQuenchPanel},
                                 {sim->SKLeftQuenchPanelSnapzone, sim->SKLeftForQuenchPanel}}));
    const Asset<const AudioClip> asks = sim->soundDataM9->Standard_Quench_Tray_VO29_3;
    ASSERT_TRUE(world.RunUntil([&] { return world.Saying() == asks; }, 90s));
    const Seconds asked = world.Now();
    world.Run(100ms);
    EXPECT_TRUE(world.Grabbable(sim->SKTpieceOne));
    EXPECT_TRUE(world.Grabbable(sim->SKTpieceTwo));
    EXPECT_NEAR(world.SecondsToTheNextSaying(asked), 20.0, 0.05);
    EXPECT_NEAR(sim->RopeGasketCircular->Position().y, 0, 1e-4);
    for (const Ref<Object>& length : sim->RopeGasketCircularSet)
        EXPECT_THAT(length->LocalScale(), IsAt(1.2f, 1, 1.2f));
    const Vec3 place = sim->upper_c_plate_1_pos->Position();
    EXPECT_THAT(sim->upper_c_plates.at(1)->Position(), IsAt(place.x, place.y, place.z));

    QuenchTray::SnapTwice(sim->TpieceSKSnapzoneTwo, sim->SKTpieceTwo);
    world.Run(500ms);
    QuenchTray::SnapTwice(sim->TpieceSKSnapzoneOne, sim->SKTpieceOne);
    EXPECT_NEAR(world.SecondsUntilItMovesOn(kSecuring, 1), 1.0, 0.05);
    EXPECT_EQ(world.Effect(), sim->sounds->BB_Chime);
    EXPECT_TRUE(world.At(kSecuring, 2));
}

// The halves become one manway as their sub-step completes; it cannot be touched until it has been asked
// for once, and is then taken by its one collider. The locking bar's place goes dead when the bar is in,
// while its keys' places, which are not under it, still take their keys.
TEST(QuenchTray, TheCombinedManwayIsOutOfReachUntilAskedForAndTheBarsKeysStillFitAfterTheBar) {
    QuenchTray world{6};
    const Ref<CorvaneReactor_Module_9> sim = world.sim;
    const Ref<InteractableEventSync> manway = sim->QuenchManwayCombinedInteractable;
    // Hidden until the halves are one, it may be taken from the start, by its one collider.
    EXPECT_THAT(QuenchTray::Colliders(manway->GetObject()), ElementsAre(true));
    EXPECT_TRUE(manway->GetObject().Get<Interactable>()->isGrabEnabled);
    ASSERT_TRUE(world.PlaceEach({{sim->QuenchManwayRightSnapzone, sim->QuenchManwayRight},
                                 {sim->QuenchManwayLeftSnapzone, sim->QuenchManwayLeft}}));
    ASSERT_TRUE(world.RunUntil([&] { return world.At(kManway, 2); }, 5s));
    EXPECT_FALSE(sim->QuenchManwayLeft->GetObject().IsActive());
    EXPECT_TRUE(manway->GetObject().IsActive());
    ASSERT_TRUE(
        world.RunUntil([&] { return world.Saying() == sim->soundDataM9->Standard_Quench_Tray_VO34; }, 5s));
    EXPECT_FALSE(sim->QuenchManwayCombinedCollider->IsEnabled());
    ASSERT_TRUE(world.RunUntil([&] { return sim->QuenchManwayCombinedCollider->IsEnabled(); }, 10s));
    EXPECT_TRUE(world.Grabbable(manway));
    EXPECT_TRUE(sim->QuenchManwayCombinedSnapzone->GetObject().IsActive());
    sim->QuenchManwayCombinedSnapzone->Snapped(manway->GetObject());

    ASSERT_TRUE(world.PlaceEach({{sim->SKLeftQuenchManwayBodySnapzone, sim->SKForQuenchManwayLeftBody},
                                 {sim->SKRightQuenchManwayBodySnapzone, sim->SKForQuenchManwayRightBody},
                                 {sim->SKLeftQuenchBodyPanelSnapzone, sim->SKLeftForQuenchBodyPanel},
                                 {sim->SKRightQuenchBodyPAnelSnapzone, sim->SKRightQuenchBodyPanel},
                                 {sim->SwirlSnapzone, sim->Swirl},
                                 {sim->LockingBarSnapzone, sim->LockingBar}}));
    ASSERT_TRUE(world.RunUntil([&] { return world.At(kManway, 9); }, 5s));
    EXPECT_THAT(QuenchTray::Colliders(sim->LockingBarSnapzone->GetObject()), Each(false));
    ASSERT_TRUE(world.RunUntil([&] { return world.Grabbable(sim->SKRightLockingBar); }, 40s));
    EXPECT_THAT(QuenchTray::Colliders(sim->SKLeftLockingBarSnapzone->GetObject()), Each(true));
    sim->SKLeftLockingBarSnapzone->Snapped(sim->SKLeftLockingBar->GetObject());
    sim->SKRightLockingBarSnapzone->Snapped(sim->SKRightLockingBar->GetObject());
    ASSERT_TRUE(world.RunUntil([&] { return world.Step() == "M9_S6_FinalCleanup"; }, 30s));
    for (Object* key : sim->AutoplacedSKLockingBar->Children()) EXPECT_THAT(key->LocalScale(), IsAt(1, 1, 1));
}

// The dirt is listed before the cleaner shows, goes on glowing behind the end, and the completion screen
// opens between the two closing lines, as the module reports itself completed.
TEST(QuenchTray, TheWipeEndsTheModuleAndTheScreenOpensBetweenTheClosingLines) {
    QuenchTray world{7};
    const Ref<CorvaneReactor_Module_9> sim = world.sim;
    Recording<bool> completed{sim->SimCompleted};
    const Ref<InteractableEventSync> cloth = sim->cleaningCloth;
    EXPECT_EQ(cloth->GetObject().name, "S_Cloth");
    ASSERT_TRUE(world.RunUntil([&] { return world.Grabbable(cloth); }, 20s));
    EXPECT_FALSE(sim->dirtHandler->IsActive());
    cloth->Grabbed(Ref<Interactor>{});
    ASSERT_TRUE(world.RunUntil([&] { return world.SubStep() == 1; }, 1s));
    EXPECT_TRUE(sim->dirtHandler->IsActive());
    EXPECT_EQ(SurfaceCleaner::dirtMat().size(), sim->DirtPanelMod9.size());
    SurfaceCleaner::CleaningDone()();
    EXPECT_FALSE(sim->dirtHandler->IsActive());
    EXPECT_FALSE(sim->progressCircle->IsActive());
    EXPECT_THAT(completed, Not(IsEmpty()));

    const Ref<PersistentMenuHandler> menu = sim->PersistentMenu;
    ASSERT_TRUE(
        world.RunUntil([&] { return world.Saying() == sim->soundDataM9->Standard_Quench_Tray_VO48; }, 5s));
    EXPECT_FALSE(menu->isCompletionScreenActive);
    EXPECT_FALSE(cloth->GetObject().IsActive());
    ASSERT_TRUE(world.RunUntil([&] { return menu->isCompletionScreenActive; }, 10s));
    EXPECT_EQ(world.Saying(), sim->soundDataM9->Standard_Quench_Tray_VO49);
    for (const Ref<ObjectHighlighter>& dirt : sim->DirtPanelMod9) EXPECT_TRUE(dirt->IsPulsing());
}

}  // namespace
}  // namespace tavik
