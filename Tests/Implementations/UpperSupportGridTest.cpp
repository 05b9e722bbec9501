#include "Engine/Animation/Tween.h"
#include "Engine/Physics/Collider.h"
#include "Framework/Runtime/Feedback/AudioManager.h"
#include "Framework/Runtime/Mechanics/SurfaceCleaner.h"
#include "Framework/Runtime/Steps/StepManager.h"
#include "Implementations/corvane-reactor/Module11/CorvaneReactor_Module_11.h"
#include "Tests/Support/FakePlatform.h"
#include "Tests/Support/ReactorModuleWorld.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;

/// The upper support grid's module on the shared reactor, from one of its steps on, for one who trains
/// alone.
struct UpperGrid : ReactorModuleWorld<CorvaneReactor_Module_11> {
    explicit UpperGrid(int step) : ReactorModuleWorld{"reactor/reactor-11/module", step} {}

    /// To be taken: a part not yet shown has not taken its interactable.
    static bool Grabbable(const Ref<InteractableEventSync>& part) {
        return part->interactable && part->interactable->isGrabEnabled;
    }
    /// The materials of `dirt`, as the cleaner should list them.
    Asset<const AudioClip> Saying() const { return sim->audioManager->audioSource->clip; }
};

TEST(UpperGrid, ABeamOrPanelIsFixedTheMomentItIsPlacedAndEachCountsOnceHoweverOftenItsSnapIsHeard) {
    struct Group {
        int step;
        std::string_view name;
        std::vector<Ref<InteractableEventSync>> parts;
        std::vector<Ref<SnapZoneSync>> zones;
    };
    for (const int step : {2, 3, 4}) {
        UpperGrid world{step};
        const Ref<CorvaneReactor_Module_11> sim = world.sim;
        const Group group = step == 2   ? Group{step,
                                              "M11_S1_Installing_Main_Beams",
                                                {sim->mainBeanInteractable01, sim->mainBeanInteractable02,
                                                 sim->mainBeanInteractable03, sim->mainBeanInteractable04},
                                                {sim->mainBeamSnapZone01, sim->mainBeamSnapZone02,
                                                 sim->mainBeamSnapZone03, sim->mainBeamSnapZone04}}
                            : step == 3 ? Group{step, "M11_S2_Installing_Outer_CSG_Panels",
                                                sim->csg_panels_intractables, sim->csg_panels_snapzones}
                                        : Group{step, "M11_S3_Installing_Inner_CSG_Panels",
                                                sim->inner_csg_panels, sim->inner_csg_panel_snapzones};
        SCOPED_TRACE(group.name);
        ASSERT_TRUE(world.RunUntil([&] { return UpperGrid::Grabbable(group.parts.front()); }, 30s));
        const size_t count = group.step == 2 ? 4 : 2;
        // All but the last placed, each heard twice: here, and again from the room.
        for (size_t i = 0; i + 1 < count; ++i) {
            group.zones[i]->Snapped(group.parts[i]->GetObject());
            // At once out of reach and untouchable, so that it cannot be pulled out and counted again.
            EXPECT_FALSE(UpperGrid::Grabbable(group.parts[i]));
            EXPECT_THAT(UpperGrid::Colliders(group.parts[i]->GetObject()), Each(false));
            EXPECT_THAT(UpperGrid::Colliders(group.zones[i]->GetObject()), Each(false));
            group.zones[i]->Snapped(group.parts[i]->GetObject());
        }
        world.Run(2s);
        EXPECT_EQ(world.SubStep(), 0);
        group.zones[count - 1]->Snapped(group.parts[count - 1]->GetObject());
        world.Run(300ms);
        group.zones[count - 1]->Snapped(group.parts[count - 1]->GetObject());
        world.Run(500ms);
        EXPECT_EQ(world.SubStep(), 0);
        // A second after the last: the next sub-step, once, and the step has not been ended early.
        world.Run(400ms);
        EXPECT_EQ(world.Step(), group.name);
        EXPECT_EQ(world.SubStep(), 1);
        world.Run(1s);
        EXPECT_EQ(world.Step(), group.name);
    }
}

TEST(UpperGrid, TheFirstClothTakenWhileItComesDownIsWholeAndStaysInTheHand) {
    UpperGrid world{5};
    const Ref<CorvaneReactor_Module_11> sim = world.sim;
    const Ref<InteractableEventSync> cloth = sim->cleaningCloth;
    const Ref<Object> clothObject = cloth->GetObject();
    const Vec3 size = clothObject->LocalScale();
    const Vec3 place = clothObject->LocalPosition();
    ASSERT_TRUE(world.RunUntil([&] { return UpperGrid::Grabbable(cloth); }, 20s));
    // The cleaner already counts the panels' grime, and only it, as it shows.
    EXPECT_TRUE(sim->dirtHandler->IsActive());
    EXPECT_THAT(SurfaceCleaner::dirtMat(),
                UnorderedElementsAreArray(UpperGrid::MaterialsOf(sim->dirt_highlighters)));
    // Still growing in over its place.
    ASSERT_TRUE(IsTweening(clothObject));
    EXPECT_LT(clothObject->LocalScale().x, size.x);

    cloth->Grabbed(Ref<Interactor>{});
    EXPECT_FALSE(IsTweening(clothObject));
    EXPECT_EQ(clothObject->LocalScale(), size);
    const Vec3 inHand = clothObject->LocalPosition();
    EXPECT_NE(inHand, place);
    // Nothing pulls it back down to where it would have settled.
    world.Run(8s);
    EXPECT_FALSE(IsTweening(clothObject));
    EXPECT_EQ(clothObject->LocalPosition(), inHand);
    EXPECT_EQ(world.SubStep(), 1);

    SurfaceCleaner::CleaningDone()();
    EXPECT_EQ(world.SubStep(), 2);
    EXPECT_FALSE(clothObject->IsActive());
    for (const Ref<ObjectHighlighter>& dirt : sim->dirt_highlighters)
        EXPECT_FALSE(dirt->GetObject().IsActive());
}

TEST(UpperGrid, TheLastWipeCountsItsOwnGrimeAndTheModuleEndsAfterTheLineOverItsCompletionScreen) {
    UpperGrid world{6};
    const Ref<CorvaneReactor_Module_11> sim = world.sim;
    Recording completed{sim->SimCompleted};
    // The grid as the steps before leave it: the grime lies on its panels.
    for (const Ref<InteractableEventSync>& panel : sim->inner_csg_panels) panel->Show();
    for (const Ref<Object>& panel : sim->autoplaced_inner_csg_panels) panel->Show();
    // The grime shows from the first moment.
    world.Run(100ms);
    for (const Ref<ObjectHighlighter>& dirt : sim->dirt_highlighters2)
        EXPECT_TRUE(dirt->GetObject().IsActive());
    ASSERT_TRUE(world.RunUntil([&] { return sim->s5_cleaning_parent->IsActive(); }, 10s));
    EXPECT_THAT(SurfaceCleaner::dirtMat(),
                UnorderedElementsAreArray(UpperGrid::MaterialsOf(sim->dirt_highlighters2)));
    ASSERT_TRUE(world.RunUntil([&] { return UpperGrid::Grabbable(sim->cloth_s5); }, 10s));
    sim->cloth_s5->Grabbed(Ref<Interactor>{});
    EXPECT_EQ(world.SubStep(), 1);

    SurfaceCleaner::CleaningDone()();
    EXPECT_EQ(world.SubStep(), 2);
    EXPECT_FALSE(sim->s5_cleaning_parent->IsActive());
    ASSERT_TRUE(world.RunUntil([&] { return sim->PersistentMenu->isCompletionScreenActive; }, 10s));
    EXPECT_EQ(world.Saying(), sim->soundDataM11->Standard_CSG_VO26);
    EXPECT_TRUE(completed.empty());
    ASSERT_TRUE(world.RunUntil([&] { return !completed.empty(); }, 10s));
    EXPECT_THAT(completed, ElementsAre(true));
}

}  // namespace
}  // namespace tavik
