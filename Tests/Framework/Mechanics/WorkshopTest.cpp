#include "App/OpenModule.h"
#include "Engine/UI/Graphic.h"
#include "Framework/Runtime/Feedback/ProgressCircle.h"
#include "Framework/Runtime/Mechanics/HammerAndNail.h"
#include "Framework/Runtime/Steps/SimScript.h"
#include "Tests/Support/Trainee.h"

namespace tavik {
namespace {

/// The mechanics sample, worked through by hand as a trainee would.
struct Workshop : TestWorld, Trainee {
    Workshop() : Trainee{static_cast<TestWorld&>(*this)} {
        const auto load = OpenModule(*this, "mechanics-sample");
        RunUntil([&] { return load->done; });
        sim = Find<SimScript>();
        sim->OnSimStepComplete.Add(sim, [this](int index) { finished.push_back(index); });
        sim->SimCompleted.Add(sim, [this] { completed = true; });
        Run(500ms);
    }

    /// Round the wheel's axis from one angle to another, 5 degrees a frame.
    void TurnWheel(float from, float to) {
        const Vec3 middle = At("PumpWheel")->Position();
        const float step = to > from ? 5.0f : -5.0f;
        for (float degrees = from; step > 0 ? degrees <= to : degrees >= to; degrees += step) {
            const float radians = glm::radians(degrees);
            Put(Hand::Right, middle + Vec3{std::cos(radians), std::sin(radians), 0} * 0.12f);
            Run(kFrame);
        }
    }
    void Take(std::string_view id, Hand hand = Hand::Right) {
        Move(hand, At(id)->Position());
        Grip(hand, 1);
    }
    void LetGo(Hand hand = Hand::Right) {
        Grip(hand, 0);
        Move(hand, {hand == Hand::Right ? 0.25f : -0.25f, 1.2f, 0.2f}, 0.3s);
    }

    Ref<SimScript> sim;
    std::vector<int> finished;
    bool completed = false;
};

TEST(MechanicsSample, ATraineeWorksThroughTheWholeWorkshopByHand) {
    Workshop world;

    // The wheel pump: four quarter turns after the first.
    world.TurnWheel(0, 0);
    world.Grip(Hand::Right, 1);
    world.TurnWheel(0, 100);
    for (int stroke = 0; stroke < 2; ++stroke) {
        world.TurnWheel(100, -10);
        world.TurnWheel(-10, 100);
    }
    world.LetGo();
    // The hand pump: up and down, until its gauge is full.
    world.Take("Plunger");
    const Vec3 down = world.At("Plunger")->Position();
    for (int stroke = 0; stroke < 4; ++stroke) {
        world.Move(Hand::Right, down + Vec3{0, 0.25f, 0}, 0.3s);
        world.Move(Hand::Right, down - Vec3{0, 0.03f, 0}, 0.3s);
    }
    world.LetGo();
    world.Run(1s);
    EXPECT_THAT(world.finished, ElementsAre(0));
    EXPECT_FLOAT_EQ(world.At<ProgressCircle>("WheelGauge")->CurrentProgress(), 1);

    // The control stick, pushed right forward and let go.
    world.Take("Knob");
    const Vec3 pivot = world.At("Stick")->Position();
    world.Move(Hand::Right,
               pivot + Vec3{0, std::cos(glm::radians(35.0f)), std::sin(glm::radians(35.0f))} * 0.18f);
    world.Run(200ms);
    world.LetGo();
    EXPECT_THAT(world.finished, ElementsAre(0, 1));

    // The nail: taken upright out of its block, and set point first on the plank.
    world.Take("Nail");
    world.Move(Hand::Right, {-0.25f, 1.05f, 0.6f});
    world.Move(Hand::Right, {0.1f, 1.05f, 0.72f});
    world.Move(Hand::Right, {0.1f, 0.97f, 0.72f}, 0.5s);
    const Ref<ForceTaker> nail = world.At<ForceTaker>("Nail");
    ASSERT_TRUE(nail->isOnValidSurface);
    world.Grip(Hand::Right, 0);
    world.Move(Hand::Right, {0.25f, 1.2f, 0.2f}, 0.3s);
    world.Put(Hand::Right, {0.25f, 1.2f, 0.2f});

    // The hammer: swung down on the nail's head until it is in.
    world.Take("Hammer");
    world.Move(Hand::Right, world.Rig()->rightHand->Position() + Vec3{0, 0.3f, 0});
    const Vec3 offset = world.At("Hammer/Striker")->Position() - world.Rig()->rightHand->Position();
    const auto above = [&](float height) {
        return world.At("Nail/NailHead")->Position() + Vec3{0, height + 0.03f, 0} - offset;
    };
    world.Move(Hand::Right, above(0.1f));
    for (int swing = 0; swing < 10 && !nail->isDone; ++swing) {
        for (int frame = 1; frame <= 5; ++frame) {
            world.Put(Hand::Right, Lerp(above(0.1f), above(-0.03f), frame / 5.0f));
            world.Run(TestWorld::kFrame);
        }
        world.Move(Hand::Right, above(0.1f), 0.6s);
    }
    EXPECT_TRUE(nail->isDone);
    world.LetGo();
    EXPECT_THAT(world.finished, ElementsAre(0, 1, 2));

    // The toolbox, carried to the side table and put down on its place.
    world.Take("Toolbox");
    world.Move(Hand::Right, {0.6f, 1.2f, 0.3f});
    world.Move(Hand::Right, world.At("TablePlace")->Position() + Vec3{0, 0.03f, 0});
    world.Grip(Hand::Right, 0);
    world.Run(1s);
    EXPECT_TRUE(world.completed);
    EXPECT_THAT(world.At<Text>("TableLines")->text, HasSubstr("Item Entered is: Toolbox"));
    EXPECT_THAT(world.log, Contains("Action : nail driven home"));
    EXPECT_THAT(world.errors, IsEmpty());
}

}  // namespace
}  // namespace tavik
