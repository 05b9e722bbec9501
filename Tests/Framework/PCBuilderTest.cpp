/*
 * Plays a trainee assembling a PC in a simulated world and checks how the module's steps, sounds,
 * hands and highlights respond. Workshop opens the scene together with a Watcher, then finds the
 * script and the StepManager that the tests query. A test usually waits with RunTo, grabs with
 * Take and places with PutInto, and reads the step and sub-step through PlaceOf. Time moves only
 * as the world is run, so the waits in the tests are simulated seconds. The last test also renders
 * pictures and measures with Glow whether a highlight can be seen.
 */
#include "Engine/Devices/PictureTaker.h"
#include "Engine/Interaction/SnapZone.h"
#include "Framework/Runtime/Examples/PCBuilder/ExampleProjectSimScript.h"
#include "Framework/Runtime/Steps/StepManager.h"
#include "Tests/Support/FakePlatform.h"
#include "Tests/Support/Trainee.h"

namespace tavik {
namespace {

using ::testing::Pair;

// The workshop and the module; the workshop's spawner provides the player rig, at the door.
constexpr auto kWorkshop = R"(
- include: examples/pc-builder/workshop
- use: examples/pc-builder/module
)";

using Place = std::pair<std::string, int>;

/// The step and sub-step that a module is at.
Place PlaceOf(const StepManager& steps) {
    // Both calls are dereferenced unchecked, so a step must already be current; Watcher tests for
    // that before it calls this.
    return {steps.Visits().back().name, steps.CurrentStep()->CurrentSubStep()};
}

/// Notes each step and sub-step that the module enters, as it goes.
class Watcher : public Component {
public:
    // Samples once a frame and adds an entry only when the place differs from the last one. A
    // sub-step entered and left within a single frame leaves no entry, while a return to an
    // earlier place would be listed again.
    void OnLateFrame() override {
        const Ref<StepManager> steps = GetWorld().Find<StepManager>();
        if (!steps || !steps->CurrentStep()) return;
        if (visited.empty() || visited.back() != PlaceOf(*steps)) visited.push_back(PlaceOf(*steps));
    }
    std::vector<Place> visited;
};

// TestWorld is the first base, so it is already constructed when Trainee receives a reference to
// it.
struct Workshop : TestWorld, Trainee {
    Workshop() : Trainee{static_cast<TestWorld&>(*this)} {
        // Registered before Open, because the scene text names Watcher as a component. kWorkshop
        // ends in a line break, so the appended text becomes a third item of its list.
        classes->Add<Watcher>();
        Open(std::string{kWorkshop} + "- {id: Watcher, Watcher: ~}");
        sim = Find<ExampleProjectSimScript>();
        steps = Find<StepManager>();
    }

    Place Now() const { return PlaceOf(*steps); }
    // Waits for exactly this step and sub-step, and hands back RunUntil's result for the caller to
    // assert.
    bool RunTo(const std::string& step, int subStep) {
        return RunUntil([&] { return Now() == Place{step, subStep}; });
    }
    Vec3 HeadPosition() const { return Rig()->head->Position(); }
    /// Reaches for a piece from above and takes it.
    void Take(const std::string& piece) {
        // Read once, before the hand sets off: it goes to 0.21 m above the piece's origin, then
        // down to 0.01 m, and closes there.
        const Vec3 at = At(piece)->Position() + Vec3{0, 0.01f, 0};
        Move(Hand::Right, at + Vec3{0, 0.2f, 0});
        Move(Hand::Right, at, 0.3s);
        Grip(Hand::Right, 1);
    }
    /// Carries what the hand holds over a zone, lowers it in and lets go.
    void PutInto(const std::string& zone) {
        // How far the hand is from the piece it holds. Adding it to the zone's position brings the
        // piece, not the hand, to the zone: with the hand 0.01 m above the piece, it stops 0.02 m
        // above the zone and the piece 0.01 m above. The right hand must be holding something.
        const Vec3 offset =
            Rig()->ToWorld(Controls(Hand::Right).pose).position - XrInputHeldPiece()->Position();
        const Vec3 at = At(zone)->Position() + offset + Vec3{0, 0.01f, 0};
        Move(Hand::Right, at + Vec3{0, 0.15f, 0});
        Move(Hand::Right, at, 0.3s);
        Grip(Hand::Right, 0);
        // Gives the zone a frame after the release, since the tests read the result straight away.
        Run(kFrame);
    }
    Ref<Object> XrInputHeldPiece() const {
        return Rig()->rightHand->GetInChildren<Interactor>()->GrabbedObject()->GetObject();
    }

    Ref<ExampleProjectSimScript> sim;
    Ref<StepManager> steps;
};

TEST(PCBuilder, WelcomesTheTraineeAtTheDeskAndLeadsThroughTheCPUAndTheRAM) {
    Workshop world;
    // Everything waits hidden while the trainee is welcomed.
    for (const char* hidden : {"MotherBoard", "CPU", "RAM"})
        EXPECT_FALSE(world.At(hidden)->IsActive()) << hidden;

    // Put at the desk after two seconds, and welcomed for eight.
    world.Run(1.9s);
    EXPECT_THAT(world.HeadPosition(), IsAt(-0.3f, 1.7f, -1.2f, 0.02f));
    world.Run(0.2s);
    EXPECT_THAT(world.HeadPosition(), IsAt(0, 1.7f, 0, 0.02f));
    const Ref<AudioSource> voice = world.sim->audioManager->audioSource;
    EXPECT_EQ(voice->clip, world.sim->sounds->HeyThereWelcome);
    EXPECT_TRUE(voice->IsPlaying());

    // 1.9 + 0.2 + 7.8 makes 9.9 s, just short of the ten that the two seconds and the welcome add
    // up to; the next 0.2 s crosses it.
    world.Run(7.8s);
    EXPECT_THAT(world.HeadPosition(), IsAt(0, 1.7f, 0, 0.02f));
    EXPECT_THAT(world.Now(), Pair("ExampleStepOne", 0));
    world.Run(0.2s);
    ASSERT_THAT(world.Now(), Pair("ExampleStepTwo", 0));
    EXPECT_TRUE(world.At("MotherBoard")->IsActive());
    EXPECT_FALSE(world.At("CPUSlot")->IsActive());
    world.Take("CPU");
    ASSERT_THAT(world.Now(), Pair("ExampleStepTwo", 1));
    EXPECT_TRUE(world.At("CPUSlotHighlightMesh")->IsActive());

    world.PutInto("CPUSlot");
    EXPECT_EQ(world.At<SnapZone>("CPUSlot")->SnappedObject(), world.At("CPU"));
    EXPECT_THAT(world.Now(), Pair("ExampleStepTwo", 2));
    EXPECT_FALSE(world.At("CPUSlotHighlightMesh")->IsActive());
    EXPECT_FALSE(world.At<Interactable>("CPU")->isGrabEnabled);

    ASSERT_TRUE(world.RunTo("ExampleStepThree", 0));
    EXPECT_FALSE(world.At("RAM")->IsActive());
    world.Run(3.8s);
    ASSERT_TRUE(world.At("RAM")->IsActive());
    world.Take("RAM");
    ASSERT_THAT(world.Now(), Pair("ExampleStepThree", 1));
    world.PutInto("RAMSlot");
    EXPECT_EQ(world.At<SnapZone>("RAMSlot")->SnappedObject(), world.At("RAM"));
    // Upright in its slot, whichever way it lay on the mat.
    EXPECT_LT(Angle(world.At("RAM")->Rotation(), world.At("RAMSlot")->Rotation()), 0.5f);

    // ElementsAre wants the exact sequence, so a skipped, repeated or additional place fails.
    EXPECT_THAT(world.At<Watcher>("Watcher")->visited,
                ElementsAre(Pair("ExampleStepOne", 0), Pair("ExampleStepTwo", 0), Pair("ExampleStepTwo", 1),
                            Pair("ExampleStepTwo", 2), Pair("ExampleStepThree", 0),
                            Pair("ExampleStepThree", 1), Pair("ExampleStepThree", 2)));
}

TEST(PCBuilder, StaysInItsLastSubStepWithTheFinishedBoardFreeToPickUp) {
    Workshop world;
    ASSERT_TRUE(world.RunTo("ExampleStepTwo", 0));
    world.Take("CPU");
    world.PutInto("CPUSlot");
    ASSERT_TRUE(world.RunTo("ExampleStepThree", 0));
    world.Run(3.8s);
    world.Take("RAM");
    world.PutInto("RAMSlot");
    ASSERT_THAT(world.Now(), Pair("ExampleStepThree", 2));
    EXPECT_FALSE(world.At<Interactable>("MotherBoard")->isGrabEnabled);

    // The board is still locked when the RAM goes in, and can be grabbed 3.6 s later. The minute
    // after that shows that nothing moves the module on.
    world.Run(3.6s);
    EXPECT_TRUE(world.At<Interactable>("MotherBoard")->isGrabEnabled);
    world.Run(60s);
    EXPECT_THAT(world.Now(), Pair("ExampleStepThree", 2));
    EXPECT_FALSE(world.steps->IsFinished());
    EXPECT_THAT(world.log, Not(Contains("All Steps Completed")));

    // The board comes up with both parts in it.
    const Vec3 cpuOnBoard = world.At("MotherBoard")->ToLocal(world.At("CPU")->Position());
    world.Take("MotherBoard");
    world.Move(Hand::Right, world.At("MotherBoard")->Position() + Vec3{0, 0.25f, -0.1f});
    EXPECT_GT(world.At("MotherBoard")->Position().y, 1.05f);
    // Compared in the board's own space, where the lift cancels out: only a CPU that shifted
    // against the board by more than a millimetre fails.
    EXPECT_THAT(world.At("MotherBoard")->ToLocal(world.At("CPU")->Position()), IsNear(cpuOnBoard, 1e-3f));
}

TEST(PCBuilder, ACPUPlacedEarlyEndsTheWaitAndTheOutroFollowsAtOnce) {
    Workshop world;
    ASSERT_TRUE(world.RunTo("ExampleStepTwo", 0));
    // Taken during the narration: the sub-step ends at once, and the pulse still comes when the wait ends.
    world.Take("CPU");
    EXPECT_THAT(world.Now(), Pair("ExampleStepTwo", 1));
    world.PutInto("CPUSlot");
    EXPECT_THAT(world.Now(), Pair("ExampleStepTwo", 2));
    // The praise plays on the effects source, not on the voice source that carries the welcome.
    const Ref<AudioSource> effects = world.sim->audioManager->sfxAudioSource;
    EXPECT_EQ(effects->clip, world.sim->sounds->GoodJobTheCPU);
    EXPECT_TRUE(effects->IsPlaying());
    EXPECT_FALSE(world.sim->CPUHighlighter->IsPulsing());
    world.Run(4.5s);
    EXPECT_TRUE(world.sim->CPUHighlighter->IsPulsing());
}

TEST(PCBuilder, InARoomTheTraineeGoesToTheirPlaceAndTheTrainerStays) {
    for (const auto role : {e_UserRole::trainee, e_UserRole::trainer}) {
        Workshop world;
        // Created after the world has opened, yet in time: the role matters only when the trainee
        // is moved, two seconds in.
        FakePlatform platform{role};
        world.Run(2.1s);
        const Vec3 head = world.HeadPosition();
        if (role == e_UserRole::trainee) {
            EXPECT_THAT(head, IsAt(-0.8f, 1.7f, 0.05f, 0.02f));
        } else {
            EXPECT_THAT(head, IsAt(-0.3f, 1.7f, -1.2f, 0.02f));
        }
    }
}

TEST(PCBuilder, ACPUReleasedAwayFromItsSocketStaysInReach) {
    Workshop world;
    ASSERT_TRUE(world.RunTo("ExampleStepTwo", 0));
    world.Take("CPU");
    world.Move(Hand::Right, {-0.2f, 1.05f, 0.4f});
    world.Grip(Hand::Right, 0);
    world.Run(2s);
    EXPECT_THAT(world.Now(), Pair("ExampleStepTwo", 1));
    EXPECT_GT(world.At("CPU")->Position().y, 0.9f);
    // And it can be taken again and placed.
    world.Take("CPU");
    world.PutInto("CPUSlot");
    EXPECT_THAT(world.Now(), Pair("ExampleStepTwo", 2));
}

/// How much bluer and greener than red the picture is around where `point` shows, at its most.
int Glow(const Picture& picture, const Eye& eye, Vec3 point) {
    // Projects the point to a pixel. Height is flipped because rows count from the top: in a 1280
    // by 720 picture, ndc (0, 0.5) lands on column 640, row 180. The point must be in front of the
    // eye and at least 3 pixels inside the edges, as nothing here clamps it.
    const Vec4 clip = eye.ViewProjection() * Vec4{point, 1};
    const Vec2 ndc = Vec2{clip} / clip.w;
    const int x = static_cast<int>((ndc.x * 0.5f + 0.5f) * picture.size.width);
    const int y = static_cast<int>((0.5f - ndc.y * 0.5f) * picture.size.height);
    // The lowest score possible, from pure red. A pixel of red 40, green 200 and blue 220 scores
    // 210 - 40 = 170, and the best of the 7 by 7 block counts.
    int most = -255;
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            const auto [r, g, b, a] = picture.At(x + dx, y + dy);
            most = std::max(most, (g + b) / 2 - r);
        }
    }
    return most;
}

TEST(PCBuilder, ShowsTheTraineeWhereEachPartGoesAndTakesTheSignAwayOnceItIsThere) {
    Workshop world;
    PictureTaker pictures{{1280, 720}};
    int taken = 0;
    // From the trainee's eyes, looking down at the board.
    const auto look = [&](Vec3 lean = Vec3{0}) {
        const Vec3 head = world.HeadPosition() + lean;
        const Eye eye = Eye::At({head, LookRotation(world.At("MotherBoard")->Position() - head)}, 16.0f / 9);
        Picture picture = pictures.Take(world, eye);
        // Pictures are saved only when this variable is set, and the number rises only with a
        // saved one.
        if (const char* folder = std::getenv("TAVIK_TEST_PICTURES")) {
            picture.WritePng(Format("{}/pc-builder-{}.png", folder, ++taken));
        }
        return std::pair{picture, eye};
    };
    // A point on the socket's glowing frame, and on the RAM slot's, clear of the steel around them.
    const Vec3 socketFrame = world.At("CPUSlotHighlightMesh")->ToWorld({0, 0.001f, 0.033f});
    const Vec3 slotFrame = world.At("RAMSlotHighlightMesh")->ToWorld({0, 0.001f, -0.075f});

    ASSERT_TRUE(world.RunTo("ExampleStepTwo", 0));
    world.Run(4.6s);
    auto [waiting, eye] = look();
    EXPECT_LT(Glow(waiting, eye, socketFrame), 20);

    world.Take("CPU");
    world.Move(Hand::Right, world.At("CPUSlot")->Position() + Vec3{-0.12f, 0.1f, 0});
    const auto [shown, _] = look();
    // Reuses the eye of the first look, which fits as long as head and board have not moved. Below
    // 20 counts as dark and above 60 as glowing; a value between fails either check.
    EXPECT_GT(Glow(shown, eye, socketFrame), 60);

    world.PutInto("CPUSlot");
    // PutInto leaves the hand right above the socket, so it moves aside before the picture is
    // taken.
    world.Move(Hand::Right, world.At("CPUSlot")->Position() + Vec3{0.2f, 0.3f, -0.2f});
    const auto [placed, __] = look();
    EXPECT_LT(Glow(placed, eye, socketFrame), 20) << "x";

    ASSERT_TRUE(world.RunTo("ExampleStepThree", 0));
    world.Run(6s);
    world.Take("RAM");
    world.Move(Hand::Right, world.At("RAMSlot")->Position() + Vec3{0.15f, 0.1f, 0});
    const auto [slot, ___] = look();
    EXPECT_GT(Glow(slot, eye, slotFrame), 60);
    world.PutInto("RAMSlot");
    world.Move(Hand::Right, {0.3f, 1.2f, 0.2f});
    // Checks nothing; its result is dropped, and it serves only to save a picture.
    look();
    // Leaning in over the finished board.
    const auto [close, closeEye] = look({0.1f, -0.55f, 0.2f});
    // The lean changed the viewpoint, so this needs closeEye; the first eye would point at the
    // wrong pixels.
    EXPECT_LT(Glow(close, closeEye, slotFrame), 20);
}

}  // namespace
}  // namespace tavik
