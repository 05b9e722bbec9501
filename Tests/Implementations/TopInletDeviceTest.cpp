#include "Engine/Animation/Tween.h"
#include "Engine/Physics/Collider.h"
#include "Framework/Runtime/Feedback/AudioManager.h"
#include "Framework/Runtime/Mechanics/SurfaceCleaner.h"
#include "Framework/Runtime/Steps/StepManager.h"
#include "Implementations/corvane-reactor/Module14/CorvaneReactor_Module14.h"
#include "Tests/Support/FakePlatform.h"
#include "Tests/Support/ReactorModuleWorld.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

using ::testing::Each;
using ::testing::ElementsAreArray;

/// The top inlet device's module on the shared reactor, from one of its steps on, for one who trains alone.
struct TopInlet : ReactorModuleWorld<CorvaneReactor_Module14> {
    explicit TopInlet(int step) : ReactorModuleWorld{"reactor/reactor-14/module", step} {}

    static bool Grabbable(const Ref<InteractableEventSync>& part) {
        return part->interactable && part->interactable->isGrabEnabled;
    }
};

// Each wipe's cloth is out of reach from the moment it shows until its line has been said; its cleaner
// shows with its own grime listed, and only that: the flange face's wipe never fades the cleaned nozzle.
TEST(TopInlet, EachWipeCountsOnlyItsOwnGrimeFromTheMomentItsCleanerShows) {
    struct Wipe {
        int step;
        std::string_view name;
        Ref<InteractableEventSync> CorvaneReactor_Module14::*cloth;
        Ref<Object> CorvaneReactor_Module14::*cleaner;
        std::vector<Ref<ObjectHighlighter>> CorvaneReactor_Module14::*dirt;
        std::vector<Ref<ObjectHighlighter>> CorvaneReactor_Module14::*other;
    };
    for (const Wipe& wipe :
         {Wipe{2, "M14_S1_Prepare_Nozzle", &CorvaneReactor_Module14::cleaningCloth,
               &CorvaneReactor_Module14::dirtHandler, &CorvaneReactor_Module14::DirtHighligters1,
               &CorvaneReactor_Module14::DirtHighligters2},
          Wipe{5, "M14_S4_Final_Cleanup", &CorvaneReactor_Module14::cleaningCloth2,
               &CorvaneReactor_Module14::dirtHandler2, &CorvaneReactor_Module14::DirtHighligters2,
               &CorvaneReactor_Module14::DirtHighligters1}}) {
        SCOPED_TRACE(wipe.name);
        TopInlet world{wipe.step};
        const Ref<CorvaneReactor_Module14> sim = world.sim;
        const Ref<InteractableEventSync> cloth = (*sim).*wipe.cloth;
        // The wipe before has left its own grime listed.
        SurfaceCleaner::dirtMat() = TopInlet::MaterialsOf((*sim).*wipe.other);
        ASSERT_TRUE(world.RunUntil([&] { return cloth->GetObject().IsActive(); }, 20s));
        EXPECT_FALSE(TopInlet::Grabbable(cloth));
        EXPECT_FALSE(((*sim).*wipe.cleaner)->IsActive());
        world.Run(1600ms);
        EXPECT_FALSE(TopInlet::Grabbable(cloth));

        ASSERT_TRUE(world.RunUntil([&] { return TopInlet::Grabbable(cloth); }, 20s));
        EXPECT_TRUE(((*sim).*wipe.cleaner)->IsActive());
        EXPECT_THAT(SurfaceCleaner::dirtMat(), ElementsAreArray(TopInlet::MaterialsOf((*sim).*wipe.dirt)));

        cloth->Grabbed(Ref<Interactor>{});
        EXPECT_EQ(world.SubStep(), 1);
        world.Run(1500ms);
        EXPECT_THAT(SurfaceCleaner::dirtMat(), ElementsAreArray(TopInlet::MaterialsOf((*sim).*wipe.dirt)));
        SurfaceCleaner::CleaningDone()();
        EXPECT_EQ(world.SubStep(), 2);
        EXPECT_FALSE(((*sim).*wipe.cleaner)->IsActive());
        for (const Ref<ObjectHighlighter>& dirt : (*sim).*wipe.dirt) EXPECT_FALSE(dirt->IsPulsing());
    }
}

// Once in, the device cannot be taken out again by any of its grips, whoever in the room touched it last.
TEST(TopInlet, ThePlacedInletDeviceHasNoGripLeft) {
    TopInlet world{3};
    const Ref<CorvaneReactor_Module14> sim = world.sim;
    const Ref<InteractableEventSync> device = sim->InletDeviceInteractable;
    // A second grip on the device, as a scene may give it.
    world.CreateObject("Grip", device->GetObject())->Add<BoxCollider>([](BoxCollider& grip) {
        grip.size = Vec3{0.1f};
        grip.center = Vec3{0, -0.1f, 0};
    });
    world.Run(100ms);
    EXPECT_FALSE(TopInlet::Grabbable(device));
    ASSERT_TRUE(world.RunUntil([&] { return TopInlet::Grabbable(device); }, 30s));
    EXPECT_TRUE(device->interactable->CanTouch());
    // It waits where it stands, out of its place, until a hand takes it there.
    world.Run(5s);
    EXPECT_EQ(world.SubStep(), 0);
    EXPECT_TRUE(TopInlet::Grabbable(device));
    EXPECT_TRUE(sim->InletDeviceSanpzone->GetObject().IsActive());
    sim->InletDeviceSanpzone->Snapped(device->GetObject());
    EXPECT_EQ(world.SubStep(), 1);
    EXPECT_FALSE(TopInlet::Grabbable(device));
    EXPECT_THAT(TopInlet::Colliders(device->GetObject()), Each(false));
    EXPECT_FALSE(sim->InletDeviceHighlighter->GetObject().IsActive());
    // Heard again from the room, it changes nothing.
    sim->InletDeviceSanpzone->Snapped(device->GetObject());
    EXPECT_EQ(world.SubStep(), 1);
    ASSERT_TRUE(world.RunUntil([&] { return world.Step() == "M14_S3_Gasket_Flange_Face"; }, 30s));
}

// The gasket's pieces come to lie on the flange face where they were held over it; the module then ends
// on its completion screen, opened between its last two lines, and never reports itself completed.
TEST(TopInlet, TheGasketLiesOnTheFlangeFaceAndTheModuleStaysOnItsCompletionScreen) {
    TopInlet world{4};
    const Ref<CorvaneReactor_Module14> sim = world.sim;
    Recording completed{sim->SimCompleted};
    std::vector<Vec3> held;
    for (const auto& piece :
         {sim->GasketObjHighligter1, sim->GasketObjHighligter2, sim->GasketObjHighligter3})
        held.push_back(piece->GetObject().Position());
    ASSERT_TRUE(world.RunUntil([&] { return world.Step() == "M14_S4_Final_Cleanup"; }, 60s));
    int i = 0;
    for (const auto& piece :
         {sim->GasketObjHighligter1, sim->GasketObjHighligter2, sim->GasketObjHighligter3}) {
        const Vec3 at = piece->GetObject().Position();
        EXPECT_NEAR(at.y, 26.625f, 1e-4f);
        EXPECT_NEAR(at.x, held[i].x, 1e-4f);
        EXPECT_NEAR(at.z, held[i].z, 1e-4f);
        EXPECT_EQ(piece->GetObject().LocalScale(), Vec3{1});
        ++i;
    }
    EXPECT_TRUE(sim->GasketDirt->IsActive());

    ASSERT_TRUE(world.RunUntil([&] { return TopInlet::Grabbable(sim->cleaningCloth2); }, 30s));
    sim->cleaningCloth2->Grabbed(Ref<Interactor>{});
    world.Run(1500ms);
    SurfaceCleaner::CleaningDone()();
    ASSERT_TRUE(world.RunUntil([&] { return sim->PersistentMenu->isCompletionScreenActive; }, 30s));
    EXPECT_EQ(sim->audioManager->audioSource->clip, sim->soundDataM14->Top_Inlet_Device_VO17);
    world.Run(30s);
    EXPECT_EQ(world.Step(), "M14_S4_Final_Cleanup");
    EXPECT_EQ(world.SubStep(), 2);
    EXPECT_TRUE(completed.empty());
}

}  // namespace
}  // namespace tavik
