#include "Engine/Interaction/SnapZone.h"
#include "Framework/Platform/Widgets/CustomButton.h"
#include "Framework/Runtime/Mechanics/SurfaceCleaner.h"
#include "Framework/Runtime/Player/PlayerSpawner.h"
#include "Framework/Runtime/Steps/StepManager.h"
#include "Framework/Runtime/Sync/Mirror.h"
#include "Implementations/corvane-reactor/Common/ReactorStep.h"
#include "Implementations/corvane-reactor/FirstSimulation/CorvaneReactor_Sim.h"
#include "Implementations/corvane-reactor/Module4/Steps.h"
#include "Tests/Support/FakePlatform.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;

class HoistSim : public SimScript {
public:
    FIELD(Ref<InteractableEventSync>, hook);
};

/// Two sub-steps that each wait for the hook to be taken, but only after two seconds of narration.
class TakeTheHookTwice : public ReactorStep<HoistSim> {
    SUB_STEPS(First, Second);

public:
    std::vector<std::pair<int, Seconds>> taken;

private:
    Routine First() {
        co_await Wait(2000);
        Once(sim->hook->Grabbed, &TakeTheHookTwice::Taken);
    }
    Routine Second() {
        co_await Wait(2000);
        Once(sim->hook->Grabbed, &TakeTheHookTwice::Taken);
    }
    void Taken() {
        taken.emplace_back(CurrentSubStep(), World::Current().Now());
        CompleteInternalStep();
    }
};

/// The same, waiting in the sub-step's own routine.
class AwaitTheHookTwice : public ReactorStep<HoistSim> {
    SUB_STEPS(First, Second);

public:
    std::vector<std::pair<int, Seconds>> taken;

private:
    Routine First() { return Take(); }
    Routine Second() { return Take(); }
    Routine Take() {
        co_await Wait(2000);
        co_await Next(sim->hook->Grabbed);
        taken.emplace_back(CurrentSubStep(), World::Current().Now());
        CompleteInternalStep();
    }
};

/// A bar turned by a touch, which it listens for only after two seconds of narration.
class TouchTheHook : public ReactorStep<HoistSim> {
    SUB_STEPS(First);

public:
    std::vector<Seconds> touched;

private:
    Routine First() {
        co_await Wait(2000);
        Once(sim->hook->Touched, &TouchTheHook::Touched);
    }
    void Touched() {
        touched.push_back(World::Current().Now());
        CompleteInternalStep();
    }
};

struct Hoist : TestWorld {
    explicit Hoist(std::string_view step = "TakeTheHookTwice") {
        classes->Add<HoistSim, TakeTheHookTwice, AwaitTheHookTwice, TouchTheHook>();
        Open(Format(R"(
- id: Hoist
  HoistSim: {hook: Hook}
  StepManager: {_steps: [{}]}
  children:
    - {id: Hook, BoxCollider: ~, Interactable: ~, InteractableEventSync: ~}
)",
                    step));
    }
    template <class Step = TakeTheHookTwice>
    Step& Current() {
        return const_cast<Step&>(static_cast<const Step&>(*Find<StepManager>()->CurrentStep()));
    }
    /// What another member's grab looks like when it arrives here.
    void TakenElsewhere() { At<InteractableEventSync>("Hook")->Grabbed(Ref<Interactor>{}); }
};

template <class Step>
void ExpectTheEarlyGrabCountsAndTheOldOneNot(Hoist& world) {
    const Seconds start = world.Now();
    Step& step = world.Current<Step>();

    // Taken while the first line is still being said: the wait ends the moment it begins.
    world.Run(500ms);
    world.TakenElsewhere();
    world.TakenElsewhere();
    world.Run(1s);
    EXPECT_THAT(step.taken, IsEmpty());
    world.Run(600ms);
    ASSERT_THAT(step.taken, SizeIs(1));
    EXPECT_EQ(step.taken[0].first, 0);
    EXPECT_NEAR((step.taken[0].second - start).count(), 2.0, 0.03);

    // The second raise came in the first sub-step: the second waits for a grab of its own.
    world.Run(3s);
    EXPECT_THAT(step.taken, SizeIs(1));
    world.TakenElsewhere();
    ASSERT_THAT(step.taken, SizeIs(2));
    EXPECT_EQ(step.taken[1].first, 1);
}

TEST(ReactorWaits, AGrabDuringTheNarrationEndsTheWaitAsItBeginsAndAnOldOneDoesNotCount) {
    Hoist world;
    ExpectTheEarlyGrabCountsAndTheOldOneNot<TakeTheHookTwice>(world);
}

TEST(ReactorWaits, TheSameHoldsForAWaitInTheSubStepsOwnRoutine) {
    Hoist world{"AwaitTheHookTwice"};
    ExpectTheEarlyGrabCountsAndTheOldOneNot<AwaitTheHookTwice>(world);
}

TEST(ReactorWaits, ATouchFromTheRoomDuringTheNarrationEndsTheWaitAsItBegins) {
    Hoist world{"TouchTheHook"};
    const Seconds start = world.Now();
    TouchTheHook& step = world.Current<TouchTheHook>();
    world.Run(500ms);
    world.At<InteractableEventSync>("Hook")->Touched(Ref<Interactor>{});
    world.Run(1s);
    EXPECT_THAT(step.touched, IsEmpty());
    world.Run(600ms);
    ASSERT_THAT(step.touched, SizeIs(1));
    EXPECT_NEAR((step.touched[0] - start).count(), 2.0, 0.03);
}

// The basket's grime, a slider, and a cloth beside it.
constexpr auto kBasket = R"(
- id: Basket
  BoxCollider: {isTrigger: true, size: [0.6, 0.1, 0.6]}
  CleaningBB: {fillAmount: Fill, bbDirtLeft: Left, bbDirtRight: Right}
  NetworkView: ~
  children:
    - {id: Left, MeshRenderer: {model: {shapes: [{box: [0.3, 0.01, 0.6]}]}, materials: [{_Transition: 0}]}}
    - {id: Right, MeshRenderer: {model: {shapes: [{box: [0.3, 0.01, 0.6]}]}, materials: [{_Transition: 0}]}}
- {id: Fill, Slider: ~}
- {id: Cloth, tag: Cloth, at: [2, 0, 0], BoxCollider: {size: [0.1, 0.02, 0.1]}, Rigidbody: {isKinematic: true}}
)";

struct Basket : TestWorld {
    explicit Basket(e_UserRole role) : platform{role} {}

    FakePlatform platform;
    Recording<MirroredCall> sent{Mirror::Outgoing()};
    bool opened = (Open(kBasket), true);
    Ref<CleaningBB> basket = At<CleaningBB>("Basket");
    Recording<bool> cleaned{basket->cleaningBB};
    float Grime(const char* half) const {
        return At<MeshRenderer>(half)->OwnMaterial()->GetFloat("_Transition");
    }
};

TEST(CleaningBB, WipedCleanHereItTellsTheOthersOnce) {
    Basket world{e_UserRole::trainee};
    world.At("Cloth")->SetPosition({0, 0, 0});
    world.Run(3s);
    world.At("Cloth")->SetPosition({2, 0, 0});
    world.Run(2s);
    EXPECT_NEAR(world.Grime("Left"), 0.6f, 0.02f);
    EXPECT_THAT(world.cleaned, IsEmpty());
    world.At("Cloth")->SetPosition({0, 0, 0});
    world.Run(2.2s);
    EXPECT_THAT(world.cleaned, SizeIs(1));
    EXPECT_NEAR(world.At<Slider>("Fill")->value, 1, 0.02f);
    ASSERT_THAT(world.sent, SizeIs(1));
    EXPECT_EQ(world.sent[0].name, "OnCleaningBBDoneRPC");
}

TEST(CleaningBB, AMemberWhoseOwnCountFellShortFinishesWithTheOneWhoWipedAndSendsNothing) {
    Basket world{e_UserRole::trainer};
    // This member saw only part of the wipe.
    world.At("Cloth")->SetPosition({0, 0, 0});
    world.Run(2s);
    world.basket->OnCleaningBBDoneRPC();
    world.basket->OnCleaningBBDoneRPC();
    EXPECT_THAT(world.cleaned, SizeIs(1));
    EXPECT_FALSE(world.basket->active);
    EXPECT_EQ(world.Grime("Left"), 1);
    EXPECT_EQ(world.Grime("Right"), 1);
    EXPECT_EQ(world.At<Slider>("Fill")->value, 1);
    EXPECT_THAT(world.sent, IsEmpty());
}

/// Two beams onto the ring, in either order; then the plates grow and settle, and only their settling ends
/// the wait.
class RigSim : public SimScript {
public:
    FIELD(std::vector<Ref<InteractableEventSync>>, beams);
    FIELD(std::vector<Ref<SnapZoneSync>>, places);
    FIELD(Ref<BlendShapes>, bs);
    OPTIONAL_FIELD(Asset<CorvaneReactor_Sounds>, sounds);
};

class BeamsThenPlates : public ReactorStep<RigSim> {
    SUB_STEPS(Beams, Plates, After);

public:
    std::vector<int> placed;
    int pairs = 0;
    std::vector<Seconds> settled;

private:
    Routine Beams() {
        co_await Wait(2000);
        PlacePair(
            sim->beams, sim->places, [this](int index, Ref<Object>) { placed.push_back(index); },
            [this] {
                ++pairs;
                CompleteInternalStep();
            });
    }
    Routine Plates() {
        // Growing ends at once; settling is awaited only after 2.5 s.
        sim->bs->blendAnim();
        co_await Wait(2500);
        OnceFromNow(sim->bs->blendAnim, [this] {
            settled.push_back(World::Current().Now());
            CompleteInternalStep();
        });
    }
    void After() {}
};

struct Rig : TestWorld {
    Rig() {
        classes->Add<RigSim, BeamsThenPlates>();
        Open(R"(
- id: Rig
  RigSim: {beams: [Beam1, Beam2], places: [Place1, Place2], bs: self}
  BlendShapes: ~
  StepManager: {_steps: [BeamsThenPlates]}
  children:
    - {id: Beam1, BoxCollider: ~, Interactable: ~, InteractableEventSync: ~}
    - {id: Beam2, BoxCollider: ~, Interactable: ~, InteractableEventSync: ~}
    - {id: Place1, SnapZoneSync: ~}
    - {id: Place2, SnapZoneSync: ~}
)");
    }
    BeamsThenPlates& Step() {
        return const_cast<BeamsThenPlates&>(
            static_cast<const BeamsThenPlates&>(*Find<StepManager>()->CurrentStep()));
    }
    void Snap(const char* place, const char* beam) { At<SnapZoneSync>(place)->Snapped(At(beam)); }
};

TEST(ReactorPairs, EitherOrderCompletesOnceAtTheSecondAndASnapHeardTwiceCountsOnce) {
    Rig world;
    BeamsThenPlates& step = world.Step();
    // The second beam lands while the line is said, here and again from the room.
    world.Run(1s);
    world.Snap("Place2", "Beam2");
    world.Snap("Place2", "Beam2");
    world.Run(1.5s);
    EXPECT_THAT(step.placed, ElementsAre(1));
    EXPECT_EQ(step.pairs, 0);
    world.Snap("Place1", "Beam1");
    world.Snap("Place1", "Beam1");
    EXPECT_THAT(step.placed, ElementsAre(1, 0));
    EXPECT_EQ(step.pairs, 1);
    EXPECT_EQ(step.CurrentSubStep(), 1);
}

TEST(ReactorPairs, AWaitFromNowIgnoresTheEndOfTheBuildUpBeforeIt) {
    Rig world;
    BeamsThenPlates& step = world.Step();
    world.Run(2.5s);
    world.Snap("Place1", "Beam1");
    world.Snap("Place2", "Beam2");
    ASSERT_EQ(step.CurrentSubStep(), 1);
    const Seconds begun = world.Now();
    world.Run(3s);
    EXPECT_THAT(step.settled, IsEmpty());
    EXPECT_EQ(step.CurrentSubStep(), 1);
    world.At<BlendShapes>("Rig")->blendAnim();
    ASSERT_THAT(step.settled, SizeIs(1));
    EXPECT_NEAR((step.settled[0] - begun).count(), 3.0, 0.05);
    EXPECT_EQ(step.CurrentSubStep(), 2);
}

class BarsSim : public SimScript {
public:
    FIELD(std::vector<Ref<InteractableEventSync>>, bars);
};

/// Three bars turned by a touch each, in any order, after two seconds of narration.
class TurnThreeBars : public ReactorStep<BarsSim> {
    SUB_STEPS(Turn, After);

public:
    std::vector<int> turned;
    int completed = 0;

private:
    Routine Turn() {
        co_await Wait(2000);
        const auto& bars = sim->bars;
        WhenEach(
            {&bars[0]->Touched, &bars[1]->Touched, &bars[2]->Touched},
            [this](int bar) { turned.push_back(bar); },
            [this] {
                ++completed;
                CompleteInternalStep();
            });
    }
    void After() {}
};

struct Bars : TestWorld {
    Bars() {
        classes->Add<BarsSim, TurnThreeBars>();
        Open(R"(
- id: Manway
  BarsSim: {bars: [Bar0, Bar1, Bar2]}
  StepManager: {_steps: [TurnThreeBars]}
  children:
    - {id: Bar0, BoxCollider: ~, Interactable: ~, InteractableEventSync: ~}
    - {id: Bar1, BoxCollider: ~, Interactable: ~, InteractableEventSync: ~}
    - {id: Bar2, BoxCollider: ~, Interactable: ~, InteractableEventSync: ~}
)");
    }
    TurnThreeBars& Step() {
        return const_cast<TurnThreeBars&>(
            static_cast<const TurnThreeBars&>(*Find<StepManager>()->CurrentStep()));
    }
    void Touch(const char* bar) { At<InteractableEventSync>(bar)->Touched(Ref<Interactor>{}); }
};

TEST(ReactorWaits, EachOfSeveralTouchesCountsOnceInAnyOrderAlsoOneDuringTheNarration) {
    Bars world;
    TurnThreeBars& step = world.Step();

    // A member touched the last bar while the line was still being said: it counts as the wait begins.
    world.Run(500ms);
    world.Touch("Bar2");
    world.Run(1600ms);
    EXPECT_THAT(step.turned, ElementsAre(2));

    // A bar touched again changes nothing; the third distinct one ends the sub-step, once.
    world.Touch("Bar0");
    world.Touch("Bar0");
    world.Touch("Bar2");
    EXPECT_THAT(step.turned, ElementsAre(2, 0));
    EXPECT_EQ(step.CurrentSubStep(), 0);
    world.Touch("Bar1");
    world.Touch("Bar1");
    EXPECT_THAT(step.turned, ElementsAre(2, 0, 1));
    EXPECT_EQ(step.completed, 1);
    EXPECT_EQ(step.CurrentSubStep(), 1);
}

/// The manway insert's start, with everyone put in place only a second after it begins.
class LateStart : public ModuleStart<CorvaneReactor_Module_4> {
    StartPlaces Places() override {
        return {.menu = sim->MenuPositionTop,
                .alone = sim->OnTopOfBathTubTrainee,
                .trainer = sim->BB_TrainerPos1,
                .trainees = sim->TraineeSpawnPointsForLobby,
                .beforeMs = 1000};
    }
};

/// The manway insert's start in a room, for one role.
struct ManwayStart : TestWorld {
    // In a shared room the rig comes with the member from the room before; here it is made at once.
    explicit ManwayStart(e_UserRole role, bool inRoom = true,
                         std::string_view module = "use: reactor/reactor-4/module")
        : platform{role, inRoom} {
        classes->Add<LateStart>();
        Open("- {id: Before}");
        platform.rig = Instantiate(Template{"PlayerRig"});
        platform.rig->KeepAcrossScenes();
        Open("- include: reactor/scene\n- {" + std::string{module} + "}");
    }
    std::vector<std::string> Visited() const {
        std::vector<std::string> names;
        for (const StepManager::Visit& visit : Find<StepManager>()->Visits()) names.push_back(visit.name);
        return names;
    }
    void Press() { At<CustomButton>("Reactor4/StartButtonForTrainer")->OnButtonDown(); }

    FakePlatform platform;
};

TEST(ManwayInsert, AStartPressedWhileEveryoneIsPutInPlaceIsTakenOnceItIsListenedFor) {
    for (const e_UserRole role : {e_UserRole::trainer, e_UserRole::trainee}) {
        SCOPED_TRACE(static_cast<int>(role));
        ManwayStart world{role};
        // The press comes from the room a second in, long before this member listens for it.
        world.Run(1s);
        world.Press();
        world.Run(3s);
        EXPECT_THAT(world.Visited(), ElementsAre("Start_Module_4"));
        world.Run(1500ms);
        EXPECT_THAT(world.Visited(), ElementsAre("Start_Module_4", "M4_S0_Introduction"));
        // A second press changes nothing.
        world.Press();
        world.Run(1s);
        EXPECT_THAT(world.Visited(), ElementsAre("Start_Module_4", "M4_S0_Introduction"));
    }
}

TEST(ManwayInsert, TheTrainersStartShowsOnceTheTrainerMayWalkUpToIt) {
    ManwayStart world{e_UserRole::trainer};
    const Ref<Object> push = world.At("Reactor4/StartButtonForTrainer/Push");
    // Still being put in place, and not yet able to walk.
    world.Run(2s);
    EXPECT_FALSE(push->IsActive());
    EXPECT_TRUE(world.At("Reactor4/StartButtonForTrainer")->IsActive()) << "it hears the room's press";
    world.Run(4s);
    EXPECT_TRUE(push->IsActive());
    EXPECT_THAT(world.Visited(), ElementsAre("Start_Module_4"));
}

TEST(ManwayInsert, ThePushIsOutOfReachFromTheFirstMomentYetAPressThenStartsEveryRoleWhenItListens) {
    for (const e_UserRole role : {e_UserRole::trainer, e_UserRole::trainee}) {
        SCOPED_TRACE(static_cast<int>(role));
        ManwayStart world{
            role, true,
            "use: reactor/reactor-4/module, StepManager: {_steps: [LateStart, M4_S0_Introduction]}"};
        const Ref<Object> push = world.At("Reactor4/StartButtonForTrainer/Push");
        world.Run(TestWorld::kFrame);
        EXPECT_FALSE(push->IsActive()) << "nobody may start the room before everyone is in place";
        // The press comes from the room before anyone is placed, and is taken once the step listens.
        world.Run(500ms);
        world.Press();
        world.Run(5400ms);
        EXPECT_THAT(world.Visited(), ElementsAre("LateStart"));
        EXPECT_EQ(push->IsActive(), false);
        world.Run(200ms);
        EXPECT_THAT(world.Visited(), ElementsAre("LateStart", "M4_S0_Introduction"));
        EXPECT_TRUE(world.At("Reactor4/StartButtonForTrainer")->IsActive()) << "it still hears the room";
    }
}

TEST(ManwayInsert, AloneTheIntroductionBeginsAtOnce) {
    ManwayStart world{e_UserRole::trainee, false};
    world.Run(100ms);
    EXPECT_THAT(world.Visited(), ElementsAre("Start_Module_4", "M4_S0_Introduction"));
}

TEST(ReactorModule, LeftWhileTheScreenIsBlackItLeavesTheRigClearAndNoDirtBehind) {
    TestWorld world;
    world.Open("- include: reactor/scene\n- use: reactor/reactor-1/module");
    const Ref<FadeController> fade =
        world.Find<PlayerSpawner>()->localPlayer->Get<PlayerRig>()->fadeController;
    const auto alpha = [&] { return fade->screen->OwnMaterial()->GetColor("_Color").a; };
    SurfaceCleaner::dirtMat().push_back(world.At<MeshRenderer>("Reactor1/CleanBottom")->OwnMaterial());

    // The start puts one who trains alone into the vessel behind a black screen.
    world.Run(500ms);
    ASSERT_GE(alpha(), 1);
    world.At("Reactor1")->Destroy();
    world.Run(3s);
    EXPECT_EQ(alpha(), 0);
    EXPECT_THAT(SurfaceCleaner::dirtMat(), IsEmpty());
}

TEST(ReactorModule, TheRisenBasketIsCarriedToItsRestNotTakenByItAsTheRestAppears) {
    TestWorld world;
    world.Open("- include: reactor/scene\n- use: reactor/reactor-1/module");
    world.Run(100ms);
    const Ref<Object> basket = world.At("Reactor1/Interactable_BB_Full");
    const Ref<SnapZone> rest = world.At<SnapZone>("Reactor1/SnapZone_BB_Full");

    // Where the basket rises to once its halves are joined, taken by its lifting eye, when its rest
    // appears beside it and it may be taken.
    basket->Show();
    basket->SetPosition(basket->Position() + Vec3{0, 0.35f, 1});
    rest->GetObject().Show();
    world.Run(500ms);
    EXPECT_EQ(rest->SnapCount(), 0);

    // Carried down into it, it is taken.
    basket->SetPosition(rest->GetObject().Position());
    world.Run(500ms);
    EXPECT_EQ(rest->SnapCount(), 1);
}

}  // namespace
}  // namespace tavik
