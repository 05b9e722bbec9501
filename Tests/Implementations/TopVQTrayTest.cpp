#include "Engine/Physics/Collider.h"
#include "Framework/Platform/Environment/ModuleEnvironmentManager.h"
#include "Framework/Platform/Widgets/CustomButton.h"
#include "Framework/Runtime/Feedback/AudioManager.h"
#include "Framework/Runtime/Mechanics/SurfaceCleaner.h"
#include "Framework/Runtime/Steps/StepManager.h"
#include "Implementations/corvane-reactor/Module12/CorvaneReactor_Module12.h"
#include "Tests/Support/FakePlatform.h"
#include "Tests/Support/ReactorModuleWorld.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

using ::testing::Each;
using ::testing::UnorderedElementsAreArray;

/// The top tray's module on the shared reactor, from one of its steps on, for one who trains alone.
struct TopTray : ReactorModuleWorld<CorvaneReactor_Module12> {
    explicit TopTray(int step) : ReactorModuleWorld{"reactor/reactor-12/module", step} {}

    static bool Grabbable(const Ref<InteractableEventSync>& part) {
        return part->GetObject().Get<Interactable>()->isGrabEnabled;
    }
    /// Which of the module's floors stand.
    std::vector<bool> Floors() const {
        const Ref<Object> group = Find<ModuleEnvironmentManager>()->SurfaceColliders.at(11);
        return {group->Child(0)->IsActiveSelf(), group->Child(1)->IsActiveSelf()};
    }
    bool Reminding() const { return sim->audioManager->reminderPlaying; }
};

// The trainer's press reaches a member while it is still being placed in the lobby, before its start has
// listened; it is taken, not lost, and leaves a trainee's menu and the menu's side icons as they are.
TEST(TopTray, TheStartFromTheRoomStartsEveryMemberAndLeavesTheMenuAsItIs) {
    for (const e_UserRole role : {e_UserRole::trainer, e_UserRole::trainee}) {
        SCOPED_TRACE(static_cast<int>(role));
        TestWorld world;
        FakePlatform platform{role};
        world.Open("- {id: Before}");
        platform.rig = world.Instantiate(Template{"PlayerRig"});
        platform.rig->KeepAcrossScenes();
        world.Open("- include: reactor/scene\n- use: reactor/reactor-12/module");
        const Ref<StepManager> steps = world.Find<StepManager>();
        const Ref<PersistentMenuHandler> menu = world.Find<CorvaneReactor_Module12>()->PersistentMenu;
        const bool icon = menu->safetyGuidelinesIcon && menu->safetyGuidelinesIcon->IsActive();
        world.At<CustomButton>("Reactor12/StartButtonForTrainer")->OnButtonDown();
        world.Run(1s);
        ASSERT_EQ(steps->Visits().size(), 2u);
        EXPECT_EQ(steps->Visits().back().name, "M12_S0_Introduction");
        if (menu->safetyGuidelinesIcon) EXPECT_EQ(menu->safetyGuidelinesIcon->IsActive(), icon);
    }
}

// The lines that ask again come back every 10 s, restarting the voice: each is said to its end first.
TEST(TopTray, EachLineThatAsksAgainIsShorterThanItsPeriod) {
    TopTray world{0};
    const Module12_Sound& clips = *world.sim->m12sounds;
    for (const Asset<const AudioClip>& line : {clips.Standard_VQ_Tray_VO5, clips.Standard_VQ_Tray_VO14,
                                               clips.Standard_VQ_Tray_VO19, clips.Standard_VQ_Tray_VO23}) {
        ASSERT_TRUE(line);
        EXPECT_GT(line->Length().count(), 0.5);
        EXPECT_LT(line->Length().count(), 10.0);
    }
}

TEST(TopTray, APlacedBeamGivesWayToTheInstalledOneAndTheSecondInEitherOrderEndsThePlacing) {
    TopTray world{2};
    CorvaneReactor_Module12& sim = *world.sim;
    const std::vector<Ref<InteractableEventSync>>& beams = sim.main_beams;
    const std::vector<Ref<SnapZoneSync>>& zones = sim.main_beam_snapzones;
    ASSERT_TRUE(world.RunUntil([&] { return TopTray::Grabbable(beams[0]); }, 30s));
    EXPECT_TRUE(world.Reminding());
    for (const Ref<SnapZoneSync>& zone : zones) EXPECT_TRUE(zone->GetObject().IsActive());

    // The far beam first, heard twice: here, and again from the room.
    zones[1]->Snapped(beams[1]->GetObject());
    EXPECT_FALSE(beams[1]->GetObject().IsActive());
    EXPECT_TRUE(sim.Main_Beam_01->IsActive());
    EXPECT_FALSE(sim.Main_Beam_00->IsActive());
    EXPECT_THAT(TopTray::Colliders(zones[1]->GetObject()), Each(false));
    // The first beam in ends the asking, although the other is still to come.
    EXPECT_FALSE(world.Reminding());
    zones[1]->Snapped(beams[1]->GetObject());
    world.Run(1s);
    EXPECT_EQ(world.SubStep(), 0);
    zones[0]->Snapped(beams[0]->GetObject());
    EXPECT_EQ(world.SubStep(), 1);
    EXPECT_TRUE(sim.Main_Beam_00->IsActive());

    // The closing plates set themselves and end a little narrower, where the scene drew them.
    const Ref<Object> plates = sim.closing_plates->GetObject();
    const float rest = plates->Position().y;
    ASSERT_TRUE(world.RunUntil([&] { return world.SubStep() == 2; }, 20s));
    EXPECT_NEAR(plates->Position().y, rest, 1e-4f);
    EXPECT_NEAR(plates->LocalScale().x, 0.96f, 1e-4f);
    EXPECT_NEAR(plates->LocalScale().y, 1.0f, 1e-4f);
}

// The panels are shown 1.35 m over their places with the pre-cut gaskets on them, and the assembly goes in
// as one where the scene laid it, with the tray's own look.
TEST(TopTray, TheRaisedAssemblyIsLaidInWhereTheSceneDrewIt) {
    TopTray world{3};
    CorvaneReactor_Module12& sim = *world.sim;
    const Ref<Object> panels = sim.vq_panels_parent;
    const Vec3 panelsPlace = panels->Position();
    std::vector<Vec3> gasketPlaces;
    for (Object* gasket : sim.precut_gaskets_parent->Children()) gasketPlaces.push_back(gasket->Position());
    ASSERT_TRUE(world.RunUntil([&] { return world.Step() == "M12_S3_Installation_VQPanels"; }, 60s));
    EXPECT_NEAR(panels->Position().y, panelsPlace.y + 1.35f, 1e-3f);
    for (size_t i = 0; i < gasketPlaces.size(); ++i)
        EXPECT_NEAR(sim.precut_gaskets_parent->Child(i)->Position().y, gasketPlaces[i].y + 1.35f, 1e-3f);

    ASSERT_TRUE(world.RunUntil([&] { return TopTray::Grabbable(sim.outer_vq_panels[1]); }, 30s));
    sim.outer_vqpanel_snapzones[0]->Snapped(sim.outer_vq_panels[0]->GetObject());
    sim.outer_vqpanel_snapzones[1]->Snapped(sim.outer_vq_panels[1]->GetObject());
    ASSERT_TRUE(world.RunUntil([&] { return world.SubStep() == 3; }, 30s));
    EXPECT_LT(glm::length(panels->Position() - panelsPlace), 1e-3f);
    for (size_t i = 0; i < gasketPlaces.size(); ++i)
        EXPECT_LT(glm::length(sim.precut_gaskets_parent->Child(i)->Position() - gasketPlaces[i]), 1e-3f);
    EXPECT_EQ(panels->GetInChildren<MeshRenderer>()->SharedMaterial(), sim.mat_VQTray);
}

// Back from below the tray, the wipe counts this grime and no other; once it is done the module stays on
// its completion screen, and never reports itself completed.
TEST(TopTray, TheLastWipeEndsOnTheCompletionScreenWithoutTheModuleReportingItselfDone) {
    TopTray world{6};
    CorvaneReactor_Module12& sim = *world.sim;
    Recording completed{sim.SimCompleted};
    world.Find<ModuleEnvironmentManager>()->SetSurfaceCollider(11, 1);
    // Grime of an earlier wipe, still listed.
    SurfaceCleaner::dirtMat().push_back(Asset<Material>{std::make_shared<Material>()});
    const Ref<InteractableEventSync> cloth = sim.cleaningCloth;
    ASSERT_TRUE(world.RunUntil([&] { return cloth->GetObject().IsActive(); }, 30s));
    EXPECT_EQ(world.Floors(), (std::vector<bool>{true, false}));
    ASSERT_TRUE(world.RunUntil([&] { return TopTray::Grabbable(cloth); }, 20s));
    cloth->Grabbed(Ref<Interactor>{});
    EXPECT_EQ(world.SubStep(), 1);
    std::vector<Asset<Material>> grime;
    for (const Ref<ObjectHighlighter>& patch : sim.dirt_highlighters)
        grime.push_back(patch->Get<MeshRenderer>()->SharedMaterial());
    EXPECT_THAT(SurfaceCleaner::dirtMat(), UnorderedElementsAreArray(grime));
    EXPECT_TRUE(sim.dirt_handler->IsActive());

    SurfaceCleaner::CleaningDone()();
    EXPECT_EQ(world.SubStep(), 2);
    EXPECT_FALSE(sim.dirt_handler->IsActive());
    EXPECT_FALSE(sim.progress_circle->IsActive());
    EXPECT_TRUE(sim.PersistentMenu->isCompletionScreenActive);
    world.Run(1s);
    EXPECT_FALSE(cloth->GetObject().IsActive());
    // A second report of the wipe from the room changes nothing.
    SurfaceCleaner::CleaningDone()();
    world.Run(40s);
    EXPECT_EQ(world.Step(), "M12_S5_Final_Cleanup");
    EXPECT_EQ(world.SubStep(), 2);
    EXPECT_TRUE(completed.empty());
}

}  // namespace
}  // namespace tavik
