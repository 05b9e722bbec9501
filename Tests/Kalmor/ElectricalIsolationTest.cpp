#include "Framework/Runtime/Steps/StepManager.h"
#include "Implementations/kalmor-simulation/M4/Sim_Energy_Isolation.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

/// The switch room with its module from one step on, its voice-overs skipped as a trainer who prepares the
/// module skips them: only the fixed waits, the animations and the effects take time.
struct ElectricalIsolation : TestWorld {
    explicit ElectricalIsolation(int step) {
        Open(R"(
- include: plant/plant-4/scene
- use: plant/plant-4/module
  Sim_Energy_Isolation: {SkipVO: true}
  StepManager: {initialStepindex: )" +
             std::to_string(step) + "}\n");
        sim = Find<Sim_Energy_Isolation>();
        steps = Find<StepManager>();
    }

    int Step() const { return steps->CurrentStep() ? steps->CurrentStep()->stepindex : -1; }
    int SubStep() const { return steps->CurrentStep()->CurrentSubStep(); }

    Ref<Sim_Energy_Isolation> sim;
    Ref<StepManager> steps;
};

constexpr int kPermit = 1;

TEST(IsolationPermit, IsTakenByItsFirstTouchOnceItPulses) {
    ElectricalIsolation world{kPermit};
    ASSERT_TRUE(world.RunUntil([&] { return world.SubStep() == 1; }, 5s));
    const Ref<Object> permit = ObjectRef{world.sim->PTWObj};
    ASSERT_TRUE(world.RunUntil([&] { return permit->IsActive(); }, 10s));
    world.Run(1.1s);
    world.sim->PTWObj->Touched({});
    world.Run(5s);
    EXPECT_FALSE(permit->IsActive());
    EXPECT_EQ(world.Step(), kPermit + 1);
}

}  // namespace
}  // namespace tavik
