/*
 * Plays the top filter's module by raising the events that a hand, a snap zone or the surface
 * cleaner would raise, then running the world's time until the module answers. The tests share one
 * world, opened at a step given by number, and wait for a part to become grabbable before they
 * snap or grab it. The cleaner's dirt list and its done event are reached through static calls,
 * not through the world, so the wipe's test fills the list itself before the step does.
 */
#include "Framework/Runtime/Feedback/AudioManager.h"
#include "Framework/Runtime/Mechanics/SurfaceCleaner.h"
#include "Framework/Runtime/Steps/StepManager.h"
#include "Implementations/corvane-reactor/Module13/CorvaneReactor_Module_13.h"
#include "Tests/Support/FakePlatform.h"
#include "Tests/Support/ReactorModuleWorld.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

using ::testing::UnorderedElementsAreArray;

/// The top filter's module on the shared reactor, from one of its steps on, for one who trains alone.
struct TopFilter : ReactorModuleWorld<CorvaneReactor_Module_13> {
    // `step` is a place in the module's list, not the number in a step's name: 6 opens
    // M13_S5_FinalCleanup.
    explicit TopFilter(int step) : ReactorModuleWorld{"reactor/reactor-13/module", step} {}

    // A part may not have its interactable yet; that counts as not grabbable, so the check can be
    // polled from the first frame.
    static bool Grabbable(const Ref<InteractableEventSync>& part) {
        return part->interactable && part->interactable->isGrabEnabled;
    }
};

TEST(TopFilter, TheCentrePanelsPlaceShowsWhileItMayBePlacedAndGoesOnceItIsIn) {
    TopFilter world{3};
    const Ref<CorvaneReactor_Module_13> sim = world.sim;
    const Ref<ObjectHighlighter> mark = sim->CenterFilterTrayPanelHighlighter;
    ASSERT_TRUE(world.RunUntil([&] { return TopFilter::Grabbable(sim->FilterTrayLeft); }, 40s));
    sim->FilterTrayLeftSnapzone->Snapped(sim->FilterTrayLeft->GetObject());
    sim->FilterTaryRightSnapzone->Snapped(sim->FilterTrayRight->GetObject());
    ASSERT_TRUE(world.RunUntil([&] { return world.SubStep() == 3; }, 60s));
    EXPECT_FALSE(mark->GetObject().IsActive());
    ASSERT_TRUE(world.RunUntil([&] { return TopFilter::Grabbable(sim->CenterFilterTrayPanel); }, 30s));
    EXPECT_TRUE(mark->GetObject().IsActive());
    EXPECT_TRUE(mark->IsPulsing());
    sim->CenterFilterTrayPanelSnapzone->Snapped(sim->CenterFilterTrayPanel->GetObject());
    // No time has run since the snap, so the mark must go within the snap's own call, not when the
    // next sub-step begins.
    EXPECT_FALSE(mark->GetObject().IsActive());
    EXPECT_FALSE(mark->IsPulsing());
    ASSERT_TRUE(world.RunUntil([&] { return world.SubStep() == 4; }, 5s));
}

TEST(TopFilter, TheDirtIsTheCleanersBeforeTheClothMayBeTakenAndStopsGlowingOnceWiped) {
    TopFilter world{5};
    const Ref<CorvaneReactor_Module_13> sim = world.sim;
    // Another wipe's grime, left listed by a module before.
    SurfaceCleaner::dirtMat() = {Asset<Material>{}};
    ASSERT_TRUE(world.RunUntil([&] { return TopFilter::Grabbable(sim->cleaningCloth); }, 30s));
    EXPECT_TRUE(sim->dirtHandler->IsActive());
    // The entry planted above must be gone, so the step has to replace the list and not add to it.
    // The order of the materials does not matter.
    EXPECT_THAT(SurfaceCleaner::dirtMat(),
                UnorderedElementsAreArray(TopFilter::MaterialsOf(sim->DirtPanelM13)));

    sim->cleaningCloth->Grabbed(Ref<Interactor>{});
    EXPECT_EQ(world.SubStep(), 1);
    // Wiped clean before the step listens: it counts as soon as it does.
    world.Run(500ms);
    SurfaceCleaner::CleaningDone()();
    ASSERT_TRUE(world.RunUntil([&] { return world.SubStep() == 2; }, 5s));
    for (const Ref<ObjectHighlighter>& dirt : sim->DirtPanelM13) EXPECT_FALSE(dirt->IsPulsing());
    EXPECT_FALSE(sim->dirtHandler->IsActive());
    EXPECT_FALSE(TopFilter::Grabbable(sim->cleaningCloth));
}

TEST(TopFilter, TheModuleStaysOnItsCompletionScreenAndNeverReportsItselfCompleted) {
    TopFilter world{6};
    const Ref<CorvaneReactor_Module_13> sim = world.sim;
    Recording completed{sim->SimCompleted};
    ASSERT_TRUE(world.RunUntil([&] { return sim->PersistentMenu->isCompletionScreenActive; }, 20s));
    EXPECT_EQ(sim->audioManager->audioSource->clip, sim->soundDataM13->Top_Filter_VO36);
    world.Run(30s);
    EXPECT_EQ(world.Step(), "M13_S5_FinalCleanup");
    EXPECT_EQ(world.SubStep(), 0);
    EXPECT_TRUE(completed.empty());
}

}  // namespace
}  // namespace tavik
