#include "Engine/Physics/Collider.h"
#include "Framework/Platform/Widgets/CustomButton.h"
#include "Framework/Runtime/Feedback/AudioManager.h"
#include "Framework/Runtime/Steps/StepManager.h"
#include "Implementations/corvane-reactor/Module7/Steps.h"
#include "Tests/Support/FakePlatform.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// The standard tray for one who trains alone, from its step at `first` in the list on.
struct StandardTray : TestWorld {
    explicit StandardTray(int first = 0) {
        Open("- include: reactor/scene\n- {use: reactor/reactor-7/module, StepManager: {initialStepindex: " +
             std::to_string(first) + "}}");
        sim = Find<CorvaneReactor_Module7>();
        voice = sim->audioManager->audioSource;
    }
    std::string CurrentStep() const {
        const std::vector<StepManager::Visit>& visits = Find<StepManager>()->Visits();
        return visits.empty() ? "" : visits.back().name;
    }
    int SubStep() const { return Find<StepManager>()->CurrentStep()->CurrentSubStep(); }
    bool Saying(const Asset<const AudioClip>& clip) const {
        return voice->clip == clip && voice->IsPlaying();
    }
    void Snap(const Ref<SnapZoneSync>& zone, const Ref<InteractableEventSync>& piece) {
        zone->Snapped(piece->GetObject());
    }

    Ref<CorvaneReactor_Module7> sim;
    Ref<AudioSource> voice;
};

TEST(StandardTray, TheIntroductionsLastLineIsHeardWholeBeforeTheBeamsAreIntroduced) {
    StandardTray world;
    std::vector<Asset<const AudioClip>> heardWhole;
    Owner listener;
    world.voice->Finished.Add(&listener, [&] { heardWhole.push_back(world.voice->clip); });
    ASSERT_TRUE(
        world.RunUntil([&] { return world.CurrentStep() == "M7_S1_Install_MainBeam_ClosingPlates"; }));
    EXPECT_THAT(heardWhole, Contains(world.sim->sounddataM7->Standard_VQ_Tray_VO3));
    // The beams' first line follows at once, on the same source.
    EXPECT_TRUE(world.Saying(world.sim->sounddataM7->Standard_VQ_Tray_VO4));
    // The checklist panel kept the text the scene gave it, and the menu is back on the steps.
    EXPECT_FALSE(world.At("Reactor7/SafetyGuidelineMenu/Checklist")->IsActive());
}

/// The standard tray's start in a room, for one role.
struct StandardTrayRoom : TestWorld {
    explicit StandardTrayRoom(e_UserRole role) : platform{role} {
        // In a shared room the rig comes with the member from the room before; here it is made at once.
        Open("- {id: Before}");
        platform.rig = Instantiate(Template{"PlayerRig"});
        platform.rig->KeepAcrossScenes();
        Open("- include: reactor/scene\n- use: reactor/reactor-7/module");
    }
    std::vector<std::string> Visited() const {
        std::vector<std::string> names;
        for (const StepManager::Visit& visit : Find<StepManager>()->Visits()) names.push_back(visit.name);
        return names;
    }

    FakePlatform platform;
};

TEST(StandardTray, AStartFromTheRoomBeforeEveryoneIsInPlaceIsTakenOnceItIsListenedFor) {
    for (const e_UserRole role : {e_UserRole::trainer, e_UserRole::trainee}) {
        SCOPED_TRACE(static_cast<int>(role));
        StandardTrayRoom world{role};
        // The trainer's press reaches this member two seconds in, long before it listens at six.
        world.Run(2s);
        world.At<CustomButton>("Reactor7/StartButtonForTrainer")->OnButtonDown();
        world.Run(3s);
        EXPECT_THAT(world.Visited(), ElementsAre("Start_Module_7"));
        world.Run(1200ms);
        EXPECT_THAT(world.Visited(), ElementsAre("Start_Module_7", "M7_S0_Introduction"));
    }
}

TEST(StandardTray, APairByHandCompletesOnceASecondAfterTheLaterAndIsAskedForUntilThen) {
    for (const bool rightFirst : {true, false}) {
        SCOPED_TRACE(rightFirst ? "right first" : "left first");
        // The securing step: its wedge stays first.
        StandardTray world{5};
        CorvaneReactor_Module7& sim = *world.sim;
        const Asset<const AudioClip> ask = sim.sounddataM7->Standard_VQ_Tray_VO19;
        ASSERT_TRUE(world.RunUntil([&] { return sim.WedgeStayLeftSnapzone->GetObject().IsActive(); }));
        ASSERT_EQ(world.CurrentStep(), "M7_S4_Securing_VQPanels");
        const auto [first, firstZone, second, secondZone] =
            rightFirst ? std::tuple{sim.WedgeStayRight, sim.WedgeStayRightSnapzone, sim.WedgeStayLeft,
                                    sim.WedgeStayLeftSnapzone}
                       : std::tuple{sim.WedgeStayLeft, sim.WedgeStayLeftSnapzone, sim.WedgeStayRight,
                                    sim.WedgeStayRightSnapzone};

        world.Snap(firstZone, first);
        // The placed one is fixed and untouchable; the other is still to be taken, and asked for again.
        EXPECT_FALSE(first->interactable->isGrabEnabled);
        EXPECT_FALSE(first->Get<Collider>()->IsEnabled());
        EXPECT_TRUE(second->interactable->isGrabEnabled);
        EXPECT_TRUE(second->Get<Collider>()->IsEnabled());
        const float period = static_cast<float>(ask->Length().count()) + 7;
        ASSERT_TRUE(world.RunUntil([&] { return world.Saying(ask); }, Seconds{period + 1}));
        EXPECT_EQ(world.SubStep(), 0);

        world.Snap(secondZone, second);
        // Heard once more from the room: it counts once.
        world.Snap(secondZone, second);
        world.Run(900ms);
        EXPECT_EQ(world.SubStep(), 0);
        world.Run(200ms);
        EXPECT_EQ(world.SubStep(), 1);
        EXPECT_FALSE(world.Saying(ask)) << "asked for no more once the pair is done";
        world.Run(30s);
        EXPECT_EQ(world.SubStep(), 2) << "the rest are set by themselves, once";
    }
}

TEST(StandardTray, CollidersSwitchedOffStayOffWhenShownAndThoseOfHiddenPartsAreLeft) {
    TestWorld world;
    world.Open(R"(
- id: Piece
  BoxCollider: ~
  children:
    - {id: Grip, BoxCollider: ~}
    - {id: Spare, active: false, BoxCollider: ~}
- {id: Bare}
)");
    CorvaneReactor_Module7::CheckColliderOFF(world.At("Piece"));
    CorvaneReactor_Module7::CheckColliderOFF(world.At("Bare"));
    world.At("Piece")->Hide();
    world.At("Piece")->Show();
    world.At("Spare")->Show();
    world.Run(TestWorld::kFrame);
    EXPECT_FALSE(world.At<BoxCollider>("Piece")->IsEnabled());
    EXPECT_FALSE(world.At<BoxCollider>("Grip")->IsEnabled());
    EXPECT_TRUE(world.At<BoxCollider>("Spare")->IsEnabled());
    CorvaneReactor_Module7::CheckColliderON(world.At("Piece"));
    EXPECT_TRUE(world.At<BoxCollider>("Grip")->IsEnabled());
    EXPECT_THAT(world.errors, IsEmpty());
}

}  // namespace
}  // namespace tavik
