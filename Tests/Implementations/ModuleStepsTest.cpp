#include "Framework/Runtime/Player/PlayerSpawner.h"
#include "Framework/Runtime/Steps/StepManager.h"
#include "Tests/Support/FakePlatform.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

/// The tray's panels module in the shared reactor.
struct PanelsModule : TestWorld {
    PanelsModule(e_UserRole role, bool inRoom) : platform{role, inRoom} {
        Open("- include: reactor/scene\n- use: reactor/reactor-3/module");
    }
    int Step() const { return Find<StepManager>()->CurrentStep()->stepindex; }

    FakePlatform platform;
};

TEST(ReactorStart, OneWhoTrainsAloneIsPutAtTheWorkAndTheIntroductionBeginsAtOnce) {
    PanelsModule world{e_UserRole::trainee, false};
    world.Run(100ms);
    EXPECT_EQ(world.Step(), 1);
    world.Run(3s);
    const Vec3 standing = world.Find<PlayerSpawner>()->localPlayer->Position();
    const Vec3 work = world.At("Reactor3/SoloTraineePos1")->Position();
    EXPECT_LT(glm::distance(standing, work), 0.05f);
    // On the tray, inside the vessel: the introduction moves nobody who is alone.
    EXPECT_NEAR(standing.y, 10.24f, 0.05f);
    EXPECT_LT(glm::length(Vec3{standing.x, 0, standing.z}), 1.9f);
}

}  // namespace
}  // namespace tavik
