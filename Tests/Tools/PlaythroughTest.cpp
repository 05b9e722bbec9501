/*
 * Plays small training modules to their end with a simulated trainee and checks the report. A
 * Workshop writes a module's scene, catalogue, walkthrough and narration into a temporary folder,
 * and Play loads it from there and carries out the walkthrough's actions. Those actions raise
 * events of the scene's components, the step scripts below listen for them and complete their
 * sub-steps, and the report lists what was completed or why it failed. Tests change the Workshop's
 * texts before they call Play. Later tests use the PC builder module, alone and with several
 * members in a room.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "Engine/Animation/Tween.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Interaction/Drive.h"
#include "Engine/Interaction/ObjectPointer.h"
#include "Engine/Interaction/SnapZone.h"
#include "Engine/Interaction/TrackedRig.h"
#include "Framework/Runtime/Steps/StepScript.h"
#include "Tests/Support/Sound.h"
#include "Tests/Support/TestWorld.h"
#include "Tools/Playthrough/Room.h"
#include "Tools/Playthrough/Walkthrough.h"
#include "Tools/Program/ContentFolders.h"

namespace tavik {
namespace {

using ::testing::SizeIs;

/// A push button: pressed when something of the rig comes into it from its front, the side that its
/// forward axis points away from.
struct PushButton : Component {
    EVENT(Pressed);
    /// What of the rig pressed it first.
    std::string firstBy;

    // The vector from the button to the other collider must point against the forward axis. For
    // the button at z 0.4 facing along z, a hand centred at z 0.3 gives a negative product and
    // presses; one at z 0.5 does not.
    void OnTriggerEnter(Collider& other) override {
        const Object& own = GetObject();
        const Vec3 from = other.WorldBounds().Center() - own.Position();
        if (!TrackedRig::Of(other.GetObject()) || glm::dot(from, own.Forward()) >= 0) return;
        // Set before the event is raised, because PressOnly reads it in its handler. Later presses
        // leave it as it is.
        if (firstBy.empty()) firstBy = other.GetObject().Id();
        Pressed();
    }
};

/// Dirt that comes off after two seconds of rubbing with something tagged Cloth.
struct Dirt : Component {
    EVENT(Cleaned);
    Seconds rubbed{0};

    // Time adds up over separate strokes, since leaving the dirt does not reset it. At 20 ms a
    // frame, two seconds take about 100 frames of contact. Once the limit is reached the first
    // check returns early, so Cleaned is raised a single time.
    void OnTriggerStay(Collider& other) override {
        if (other.GetObject().tag != "Cloth" || rubbed >= 2s) return;
        rubbed += GetWorld().FrameDuration();
        if (rubbed >= 2s) {
            Cleaned();
            Hide();
        }
    }
};

/// Rings each time the mallet comes down on it.
struct Gong : Component {
    EVENT(Rung);
    int rings = 0;

    void OnTriggerEnter(Collider& other) override {
        if (other.GetObject().tag != "Mallet") return;
        // Counted before the event goes out, so that a handler of the third stroke already reads
        // 3.
        ++rings;
        Rung();
    }
};

// The scene's own objects, as the step scripts reach them through `sim`. The workshop scene gives
// BenchSim no values, and the field names match the ids of the objects there. A test whose object
// has another id has to set that field in the YAML.
class BenchSim : public SimScript {
public:
    FIELD(Ref<Interactable>, Bolt);
    FIELD(Ref<SnapZone>, BoltSlot);
    FIELD(Ref<PushButton>, Button);
    FIELD(Ref<ObjectPointer>, Ray);
    FIELD(Ref<RotaryDrive>, Wheel);
    FIELD(Ref<Interactable>, Crate);
    FIELD(Ref<AudioSource>, Voice);
    FIELD(Ref<Dirt>, Smudge);
    FIELD(Ref<Interactable>, Cloth);
    FIELD(Ref<Object>, Bin);
    FIELD(Ref<Gong>, Bell);
    // Optional because the workshop has no lever; the tests that play LetGo or SwitchOff add one
    // to the scene.
    OPTIONAL_FIELD(Ref<Interactable>, Lever);
};

// The pattern of the step scripts here: SUB_STEPS names the methods in order, and each method sets
// up what its sub-step waits for and returns. CompleteInternalStep then ends the sub-step. The
// walkthrough refers to sub-steps by their place in this list, from 0.
class TakeBolt : public StepScript<BenchSim> {
    SUB_STEPS(GrabBolt, PlaceBolt);

    void GrabBolt() {
        // Starts the six-second narration. A patient trainee hears it out before taking the bolt,
        // which is what the test of hasty play measures.
        sim->Voice->Play();
        sim->Bolt->Grabbed.Once(this, [this] { CompleteInternalStep(); });
    }
    void PlaceBolt() {
        sim->BoltSlot->Snapped.Once(this, [this] { CompleteInternalStep(); });
    }
};

class UseControls : public StepScript<BenchSim> {
    SUB_STEPS(PressButton, SelectBoard, TurnWheel);

    void PressButton() {
        sim->Button->Pressed.Once(this, [this] { CompleteInternalStep(); });
    }
    // Uses Add and not Once, since a selection of something else must not use up the listener.
    void SelectBoard() { sim->Ray->Selected.Add(this, &UseControls::OnSelected); }
    void OnSelected(const PointerEventData& event) {
        // A selection may come without a hit, so the pointer is checked before the id. Selections
        // of nothing or of another object leave the sub-step waiting.
        if (!event.hit || event.hit->object->Id() != "Board") return;
        sim->Ray->Selected.Remove(this, &UseControls::OnSelected);
        CompleteInternalStep();
    }
    // The wheel's target value is 0.25 of the range from 0 to 360 degrees, so it is reached at 90
    // degrees.
    void TurnWheel() {
        sim->Wheel->TargetValueReached.Once(this, [this] { CompleteInternalStep(); });
    }
};

class Tidy : public StepScript<BenchSim> {
    SUB_STEPS(WipeBench, DropCloth);

    void WipeBench() {
        sim->Smudge->Cleaned.Once(this, [this] { CompleteInternalStep(); });
    }
    void DropCloth() { sim->Cloth->Ungrabbed.Add(this, &Tidy::OnDropped); }
    // Letting go further than 5 cm from the bin changes nothing: the listener stays, and the cloth
    // can be picked up and dropped again.
    void OnDropped() {
        if (glm::distance(sim->Cloth->GetObject().Position(), sim->Bin->Position()) > 0.05f) return;
        sim->Cloth->Ungrabbed.Remove(this, &Tidy::OnDropped);
        CompleteInternalStep();
    }
};

class Fetch : public StepScript<BenchSim> {
    SUB_STEPS(GrabCrate, RingThrice);

    void GrabCrate() {
        sim->Crate->Grabbed.Once(this, [this] { CompleteInternalStep(); });
    }
    void RingThrice() { sim->Bell->Rung.Add(this, &Fetch::OnRung); }
    // The gong counts from the start of the scene, not of this sub-step. With two earlier strokes,
    // the next one would already complete it.
    void OnRung() {
        if (sim->Bell->rings < 3) return;
        sim->Bell->Rung.Remove(this, &Fetch::OnRung);
        CompleteInternalStep();
    }
};

/// A zone that lets its piece go as soon as it has it, and a lever that a touch turns and locks.
class LetGo : public StepScript<BenchSim> {
    SUB_STEPS(PlaceBolt, TouchLever);

    void PlaceBolt() {
        sim->BoltSlot->Snapped.Once(this, [this] {
            // The bolt is released before the sub-step ends, so a player that looks for it in the
            // zone afterwards finds it gone. The placing must count all the same.
            sim->BoltSlot->Unsnap();
            CompleteInternalStep();
        });
    }
    void TouchLever() {
        sim->Lever->Touched.Once(this, [this] {
            // The sub-step ends at once, while the lever still has a second of turning ahead of it
            // and can no longer be touched.
            RotateTo(sim->Lever, Euler(0, 0, 90), 1s);
            sim->Lever->Get<Collider>()->SetEnabled(false);
            CompleteInternalStep();
        });
    }
};

/// A lever that a touch switches off where it stands: it can be touched no more, and the sub-step ends a
/// little later.
class SwitchOff : public StepScript<BenchSim> {
    SUB_STEPS(TouchLever);

    void TouchLever() {
        sim->Lever->Touched.Once(this, [this] {
            // For the next two seconds the lever cannot be touched and the sub-step has not ended
            // either. The player has to accept the one touch as felt and wait, instead of trying
            // again.
            sim->Lever->Get<Collider>()->SetEnabled(false);
            Later();
        });
    }
    Routine Later() {
        co_await Wait(2s);
        CompleteInternalStep();
    }
};

/// Only the button to press, by the right hand's finger: once anything else has pressed it first, the step
/// hears no more of it.
class PressOnly : public StepScript<BenchSim> {
    SUB_STEPS(PressButton);

    // The listener stays on when the wrong thing pressed first, but firstBy does not change after
    // that, so the sub-step then cannot complete.
    void PressButton() { sim->Button->Pressed.Add(this, &PressOnly::OnPressed); }
    void OnPressed() {
        if (sim->Button->firstBy != "RightHand") return;
        sim->Button->Pressed.Remove(this, &PressOnly::OnPressed);
        CompleteInternalStep();
    }
};

/// Ends by itself, so that the module's last sub-step with actions is not its very last.
class WellDone : public StepScript<BenchSim> {
    SUB_STEPS(Thanks);

    Routine Thanks() {
        co_await Wait(1s);
        CompleteInternalStep();
    }
};

// A workshop with a bench in front of the trainee, a board on the far wall and a crate on a table a few
// metres away. The rig walks with the left stick and teleports with the left hand's arc; the right hand
// has a ray.
constexpr auto kRig = R"(
- id: Rig
  TrackedRig: {head: Head, leftHand: LeftHand, rightHand: RightHand}
  AxisSlide: ~
  children:
    - {id: Head}
    - id: LeftHand
      SphereCollider: {isTrigger: true, radius: 0.04}
      Rigidbody: {isKinematic: true}
      Interactor: {hand: Left}
      children:
        - {id: Arc, ObjectPointer: {curved: true, activationAction: ArcOn, selectionAction: ArcSelect}}
        - {id: ArcOn, BooleanAction: {binding: LeftHand/PrimaryButton}}
        - {id: ArcSelect, BooleanAction: {binding: LeftHand/Trigger}}
    - id: RightHand
      SphereCollider: {isTrigger: true, radius: 0.04}
      Rigidbody: {isKinematic: true}
      Interactor: ~
      children:
        - {id: Ray, ObjectPointer: {activationAction: RayOn, selectionAction: RaySelect}}
        - {id: RayOn, BooleanAction: {binding: RightHand/PrimaryButton}}
        - {id: RaySelect, BooleanAction: {binding: RightHand/Trigger}}
    - {id: Body, PseudoBody: ~, CapsuleCollider: {radius: 0.2, height: 1.6, center: [0, 0.8, 0]}}
)";

// Continues the list of the rig's children, so it has to follow kRig directly and keep its
// indentation. A rig without this piece has no teleporter and the trainee must walk.
constexpr auto kTeleporter = R"(
    - {id: Teleporting, Teleporter: {pointers: [Arc]}}
)";

// Heights are chosen so that things rest on their support. The bench's top is at 0.95 + 0.02 =
// 0.97, and the bolt, 0.06 high and centred at 1.0, has its underside at 0.97. The crate lies on
// the table in the same way: 1.02 - 0.05 = 0.97. Several tests replace parts of this text by
// searching for its exact wording, so a changed position or spacing here must be changed there
// too.
constexpr auto kWorkshop = R"(
- {id: Floor, BoxCollider: {size: [30, 0.2, 30], center: [0, -0.1, 0]}}
- {id: Bench, at: [0, 0.95, 0.55], BoxCollider: {size: [1.2, 0.04, 0.4]}}
- {id: Bolt, at: [0.15, 1.0, 0.4], BoxCollider: {size: [0.06, 0.06, 0.06]}, Rigidbody: ~, Interactable: ~}
- {id: BoltSlot, at: [-0.15, 1.08, 0.4], BoxCollider: {isTrigger: true, size: [0.12, 0.12, 0.12]},
   SnapZone: {accepts: [Bolt]}}
- {id: Button, at: [0.3, 1.15, 0.4], BoxCollider: {isTrigger: true, size: [0.06, 0.06, 0.02]}, PushButton: ~}
- {id: Wheel, at: [-0.3, 1.2, 0.5], BoxCollider: {size: [0.3, 0.3, 0.04]}, Interactable: ~,
   RotaryDrive: {axis: [0, 0, 1], limits: [0, 360], targetValue: 0.25}}
- {id: Board, at: [0, 1.5, 6], BoxCollider: {size: [1, 0.6, 0.05]}}
- {id: Table, at: [3, 0.95, 3], BoxCollider: {size: [0.4, 0.04, 0.4]}}
- {id: Crate, at: [3, 1.02, 3], BoxCollider: {size: [0.1, 0.1, 0.1]}, Rigidbody: ~, Interactable: ~}
- {id: Mallet, tag: Mallet, at: [2.88, 1.03, 2.88], BoxCollider: {size: [0.2, 0.1, 0.1]}, Rigidbody: ~,
   Interactable: ~}
- {id: Bell, at: [3.1, 1.0, 2.9], BoxCollider: {isTrigger: true, size: [0.1, 0.1, 0.1]}, Gong: ~}
- {id: Smudge, at: [-0.05, 0.98, 0.5], BoxCollider: {isTrigger: true, size: [0.3, 0.02, 0.2]}, Dirt: ~}
- {id: Cloth, tag: Cloth, at: [0.2, 0.99, 0.42], BoxCollider: {size: [0.08, 0.02, 0.08]}, Rigidbody: ~,
   Interactable: ~}
- {id: Bin, at: [0.35, 0.9, 0.15]}
- {id: Voice, AudioSource: {clip: intro}}
- {id: Workbench, BenchSim: ~, StepManager: {_steps: [TakeBolt, UseControls, Tidy, Fetch, WellDone]}}
)";

constexpr auto kWalkthrough = R"(
TakeBolt:
  0: [{grab: Bolt}]
  1: [{place: Bolt, in: BoltSlot}]
UseControls:
  0: [{press: Button}]
  1: [{point: Board}, {select: Board}]
  2: [{turn: Wheel, by: 90, hand: left}]
Tidy:
  0: [{grab: Cloth}, {wipe: Smudge}]
  1: [{carry: Cloth, to: Bin}, {release: Cloth}]
Fetch:
  0: [{grab: Crate}]
  1: [{strike: Bell, with: Mallet, times: 3}]
)";

/// The workshop as a module of its own, with its walkthrough; a test changes what it needs.
struct Workshop : TestSurroundings {
    // These three texts are plain members so that a test can edit them. They reach the files when
    // Write runs, so an edit has to come before Play.
    std::string rig = std::string{kRig} + kTeleporter;
    std::string scene = kWorkshop;
    std::string walkthrough = kWalkthrough;

    Workshop() {
        // The YAML names components and steps by class, so they have to be registered before a
        // world loads the scene.
        classes->Add<PushButton, Dirt, Gong, BenchSim, TakeBolt, UseControls, Tidy, Fetch, WellDone, LetGo,
                     SwitchOff, PressOnly>();
    }

    // Writes the files anew on each call, so a second Play on the same Workshop sees later edits.
    // Calling tavik::Play directly skips this, and the files must then have been written before.
    Report Play(PlayOptions options = {}) {
        Write();
        return tavik::Play("workshop", Settings(), options);
    }

    void Write() {
        // The temporary folder is the first of the content folders, and the catalogue here leads
        // from the module to its scene and walkthrough.
        folder.Write("catalogue.yaml", R"(
scenes: {Workshop: {file: workshop}}
modules: {workshop: {scene: Workshop, walkthrough: workshop-walkthrough}}
)");
        folder.Write("workshop.yaml", rig + scene);
        folder.Write("workshop-walkthrough.yaml", walkthrough);
        // The clip that the scene's Voice names as `intro`. Its six seconds are the length that
        // the hasty test compares with.
        folder.Write("intro.wav", WavFile(Tone(440, 6s)));
    }
};

// Flattens the report into lines such as "TakeBolt 2", the step's name and its number of
// sub-steps. Members follow one another without a mark, so it suits plays with a single member.
std::vector<std::string> Steps(const Report& report) {
    std::vector<std::string> steps;
    for (const Report::Member& member : report.members) {
        for (const Report::Step& step : member) steps.push_back(Format("{} {}", step.name, step.subSteps));
    }
    return steps;
}

TEST(Playthrough, GrabsPlacesPressesSelectsTurnsAndTeleportsToTheEnd) {
    Workshop workshop;
    const Report report = workshop.Play();
    EXPECT_EQ(report.failure, "");
    EXPECT_THAT(Steps(report), ElementsAre("TakeBolt 2", "UseControls 3", "Tidy 2", "Fetch 2", "WellDone 1"));
    EXPECT_THAT(workshop.errors, IsEmpty());
}

TEST(Playthrough, APieceLetGoWhereItWasPutAndALeverThatATouchLocksAreDone) {
    Workshop workshop;
    // Swaps the whole bracketed list of steps, whatever it holds, and appends the lever as one
    // more object of the scene.
    workshop.scene =
        std::regex_replace(workshop.scene, std::regex{"_steps: \\[[^\\]]*\\]"}, "_steps: [LetGo, WellDone]") +
        "- {id: Lever, at: [0.3, 1.1, 0.45], BoxCollider: {size: [0.04, 0.12, 0.04]}, Interactable: ~}\n";
    workshop.walkthrough = "LetGo:\n  0: [{place: Bolt, in: BoltSlot}]\n  1: [{touch: Lever}]\n";
    const Report report = workshop.Play();
    EXPECT_EQ(report.failure, "");
    EXPECT_THAT(Steps(report), ElementsAre("LetGo 2", "WellDone 1"));
}

TEST(Playthrough, ALeverWhoseTouchSwitchesItOffHasFeltIt) {
    Workshop workshop;
    workshop.scene =
        std::regex_replace(workshop.scene, std::regex{"_steps: \\[[^\\]]*\\]"},
                           "_steps: [SwitchOff, WellDone]") +
        "- {id: Lever, at: [0.3, 1.1, 0.45], BoxCollider: {size: [0.04, 0.12, 0.04]}, Interactable: ~}\n";
    // One touch is the whole walkthrough, so a player that waited for a second contact would get
    // stuck on the disabled collider.
    workshop.walkthrough = "SwitchOff:\n  0: [{touch: Lever}]\n";
    const Report report = workshop.Play();
    EXPECT_EQ(report.failure, "");
    EXPECT_THAT(Steps(report), ElementsAre("SwitchOff 1", "WellDone 1"));
}

TEST(Playthrough, PlaysWithThePlayersOwnRig) {
    Workshop workshop;
    workshop.rig = "- {id: Spawn, PlayerSpawner: {}}\n";
    const std::string bench = "BenchSim: ~";
    // The spawned rig takes the place of kRig, and with it goes the object named Ray. The field is
    // therefore pointed at the spawned rig's straight pointer.
    workshop.scene.replace(workshop.scene.find(bench), bench.size(),
                           "BenchSim: {Ray: \"@PlayerRig/RightStraightPointer\"}");
    const Report report = workshop.Play();
    EXPECT_EQ(report.failure, "");
    EXPECT_THAT(Steps(report), ElementsAre("TakeBolt 2", "UseControls 3", "Tidy 2", "Fetch 2", "WellDone 1"));
}

TEST(Playthrough, WalksWithTheStickWhereThereIsNoTeleporter) {
    Workshop teleporting, walking;
    // Without kTeleporter the left stick is the one way to get to the crate, which stands about
    // 4.2 metres from the origin, at x 3 and z 3.
    walking.rig = kRig;
    const Report walked = walking.Play();
    EXPECT_EQ(walked.failure, "");
    EXPECT_THAT(Steps(walked), ElementsAre("TakeBolt 2", "UseControls 3", "Tidy 2", "Fetch 2", "WellDone 1"));
    // Four metres at a walking pace take longer than a teleport.
    EXPECT_GT(walked.simSeconds, teleporting.Play().simSeconds + 1.5);
}

TEST(Playthrough, FailsNamingTheSubStepWhenTheWalkthroughIsEmpty) {
    Workshop workshop;
    // An empty map is valid content, so the play starts and fails at the first sub-step that needs
    // an action.
    workshop.walkthrough = "{}";
    const Report report = workshop.Play();
    EXPECT_THAT(report.failure, HasSubstr("step TakeBolt, sub-step 0 (GrabBolt)"));
    EXPECT_THAT(report.failure, HasSubstr("nothing to do here"));
    // What the step waits for is named, and nothing that it does not wait for.
    EXPECT_THAT(report.failure, HasSubstr("; the step listens to Bolt's Grabbed"));
    // Snapped belongs to PlaceBolt, the next sub-step, which has not begun to listen yet.
    EXPECT_THAT(report.failure, Not(HasSubstr("Snapped")));
}

TEST(Playthrough, FailsNamingTheWallThatHidesAPieceOutOfReach) {
    Workshop workshop;
    // The wall is 8 metres wide, reaches from the floor to 3 metres and stands at z 2, between the
    // bench and the shelf at z 2.6.
    workshop.scene += R"(
- {id: Wall, at: [0, 1.5, 2], BoxCollider: {size: [8, 3, 0.2]}}
- {id: Shelf, at: [0, 0.95, 2.6], BoxCollider: {size: [0.6, 0.04, 0.6]}}
)";
    // The bolt lies on a shelf behind the wall.
    workshop.scene.replace(workshop.scene.find("[0.15, 1.0, 0.4]"), 16, "[0.0, 1.0, 2.6]");
    const Report report = workshop.Play();
    EXPECT_THAT(report.failure, HasSubstr("step TakeBolt, sub-step 0 (GrabBolt), grab Bolt"));
    EXPECT_THAT(report.failure, HasSubstr("Bolt is hidden behind Wall"));
}

TEST(Playthrough, AnActionOnWhatItCannotSeeIsListedAndFailsThePlay) {
    // A drawn hood over the bolt, which a hand goes through: the trainee bends, goes nearer and round it,
    // and takes the bolt unseen all the same.
    Workshop workshop;
    // The hood has a renderer but no collider: it blocks the view of the bolt and not the hand.
    // Its box is 0.2 wide around a bolt of 0.06, so the bolt is covered from all sides.
    workshop.scene +=
        "- {id: Hood, at: [0.15, 1.0, 0.4], MeshRenderer: {model: {shapes: [{box: [0.2, 0.2, 0.2]}]}}}\n";
    const Report report = workshop.Play();
    ASSERT_EQ(report.unseen.size(), 1u);
    EXPECT_THAT(report.unseen.front(), HasSubstr("TakeBolt/0 grab Bolt ("));
    EXPECT_THAT(report.unseen.front(), HasSubstr("workshop-walkthrough.yaml:3): Bolt is behind Hood"));
    // The actions themselves succeeded; the play fails for the unseen one alone, which is why
    // allowing it below leaves no failure.
    EXPECT_THAT(report.failure,
                HasSubstr("1 action was made with its object out of view, the first at TakeBolt/0"));
    EXPECT_THAT(report.Json(), HasSubstr(R"("unseen":["TakeBolt/0 grab Bolt)"));
    // Allowed, it is still listed, and the play finishes.
    const Report allowed = workshop.Play({.allowUnseen = true});
    EXPECT_EQ(allowed.failure, "");
    EXPECT_EQ(allowed.unseen, report.unseen);
    // With nothing unseen the key is still written, with an empty list.
    EXPECT_THAT(Workshop{}.Play().Json(), HasSubstr(R"("unseen":[])"));
}

TEST(Playthrough, StepsUpToAButtonWithTheOtherHandDownSoThatTheFingerPressesIt) {
    // The button stands a few steps ahead to the left at hand height, where the left hand, held before the
    // body as the trainee walks up, would come to it first.
    Workshop workshop;
    // The rig has no teleporter, so the trainee has to walk up to the button, with the left hand
    // coming along.
    workshop.rig = kRig;
    workshop.scene = std::regex_replace(workshop.scene, std::regex{"_steps: \\[[^\\]]*\\]"},
                                        "_steps: [PressOnly, WellDone]");
    workshop.scene.replace(workshop.scene.find("[0.3, 1.15, 0.4]"), 16, "[-1.43, 1.1, 1.6]");
    workshop.walkthrough = "PressOnly:\n  0: [{press: Button}]\n";
    // PressOnly completes just when the right hand was the first to press, so an empty failure is
    // proof enough that the left hand stayed clear.
    EXPECT_EQ(workshop.Play().failure, "");
}

TEST(Playthrough, FailsWhenAPieceIsLockedAndWhenNoWayLeadsWithinReach) {
    {
        Workshop workshop;
        // The search text runs on into the next line to pick out the bolt's Interactable and not
        // another object's. The 16 characters replaced are `Interactable: ~}`, so the line break
        // and the slot stay.
        workshop.scene.replace(workshop.scene.find("Interactable: ~}\n- {id: BoltSlot"), 16,
                               "Interactable: {isGrabEnabled: false}}");
        EXPECT_THAT(workshop.Play().failure, HasSubstr("Bolt is locked"));
    }
    {
        // Without locomotion the crate stays out of reach.
        Workshop workshop;
        const std::string slide = "  AxisSlide: ~\n";
        workshop.rig = kRig;
        workshop.rig.erase(workshop.rig.find(slide), slide.size());
        // The steps before Fetch are done from the bench, or with the ray for the distant board,
        // so the missing locomotion first matters at the crate.
        EXPECT_THAT(workshop.Play().failure, HasSubstr("Fetch, sub-step 0 (GrabCrate), grab Crate"));
    }
}

TEST(Playthrough, HastyIsSoonerAndLeavingHalfWayStartsAgainAndFinishes) {
    Workshop calm, hasty, leaving;
    const Report patient = calm.Play();
    // Hasty play does not wait for the narration, so it should save more than the intro's six
    // seconds.
    const Report quick = hasty.Play({.hasty = true});
    EXPECT_EQ(quick.failure, "");
    // The patient one listens to the six seconds of narration before it takes the bolt.
    EXPECT_GT(patient.simSeconds - quick.simSeconds, 6);

    // Leaves three seconds in, when the narration is still playing. The steps are listed once
    // although the module was started twice, and the time covers both starts.
    const Report again = leaving.Play({.leaveAt = 3s});
    EXPECT_EQ(again.failure, "");
    EXPECT_THAT(Steps(again), ElementsAre("TakeBolt 2", "UseControls 3", "Tidy 2", "Fetch 2", "WellDone 1"));
    EXPECT_GT(again.simSeconds, patient.simSeconds);
}

TEST(Playthrough, SeededLeavesFallWithinTheModuleAndItStillFinishes) {
    Workshop workshop;
    // This play comes first for two reasons: it writes the files that SeededLeaves loads through
    // the settings, and its length is the bound for the moments.
    const Report plain = workshop.Play();
    const std::vector<Seconds> moments = SeededLeaves("workshop", workshop.Settings(), {}, 3);
    ASSERT_THAT(moments, SizeIs(3));
    for (const Seconds moment : moments) EXPECT_LT(moment.count(), plain.simSeconds);
    EXPECT_EQ(moments, SeededLeaves("workshop", workshop.Settings(), {}, 3)) << "the seed decides";

    // The three moments are used in one play, which must still list each step once at the end.
    const Report left = workshop.Play({.leaveAfter = moments});
    EXPECT_EQ(left.failure, "");
    ASSERT_THAT(left.leftAt, SizeIs(3));
    EXPECT_THAT(Steps(left), ElementsAre("TakeBolt 2", "UseControls 3", "Tidy 2", "Fetch 2", "WellDone 1"));
    EXPECT_GT(left.simSeconds, plain.simSeconds);
}

TEST(Playthrough, AfterPlayingAboutTheTraineeStillFinishesByTheWalkthrough) {
    Workshop workshop;
    // Play may have turned the wheel already, and "by 90" from wherever it stands would miss the quarter
    // that the step waits for: a trainee who played about is told where the wheel goes.
    workshop.walkthrough = std::regex_replace(workshop.walkthrough, std::regex{"by: 90"}, "to: 90");
    // Writes the files for the direct calls below, and shows that the changed walkthrough works
    // without any playing about.
    const Report plain = workshop.Play();
    ASSERT_EQ(plain.failure, "");
    // Each seed plays about differently: with the wheel, the crate, the cloth and the mallet thrown about.
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        // The seed is part of the world's settings, not of the play options, so these plays call
        // tavik::Play directly and not Workshop::Play.
        WorldSettings settings = workshop.Settings();
        settings.seed = seed;
        const Report played = tavik::Play("workshop", settings, {.chaos = 20s});
        EXPECT_EQ(played.failure, "") << "seed " << seed;
        EXPECT_THAT(Steps(played),
                    ElementsAre("TakeBolt 2", "UseControls 3", "Tidy 2", "Fetch 2", "WellDone 1"))
            << "seed " << seed;
        // Asks for 15 seconds more than the plain play, which leaves 5 of the 20 seconds of
        // playing about as slack.
        EXPECT_GT(played.simSeconds, plain.simSeconds + 15) << "seed " << seed;
    }
}

TEST(Playthrough, TheSameSeedGivesTheSameRunWhereverTheContentLies) {
    // Where the files lie changes how memory is laid out, and with it the order of anything kept by address:
    // once, bodies were handed to the simulation, and touches reported, in that order.
    std::vector<double> seconds;
    for (int folder = 0; folder < 4; ++folder) {
        // Each round makes a new Workshop and so a new temporary folder with another name, while
        // the seed and the content stay the same.
        Workshop workshop;
        workshop.walkthrough = std::regex_replace(workshop.walkthrough, std::regex{"by: 90"}, "to: 90");
        WorldSettings settings = workshop.Settings();
        settings.seed = 2;
        // Needed because tavik::Play is called directly, without the Workshop::Play that would
        // write the files.
        workshop.Write();
        seconds.push_back(tavik::Play("workshop", settings, {.chaos = 20s}).simSeconds);
    }
    // Compares the times exactly, without a tolerance, so a run that differs by a single frame is
    // noticed.
    EXPECT_THAT(seconds, testing::Each(seconds.front()));
}

TEST(Playthrough, TheSameSeedGivesTheSameRun) {
    Workshop first, second;
    const Report a = first.Play(), b = second.Play();
    EXPECT_EQ(a.simSeconds, b.simSeconds);
    // Compares how many frames were run and not the values in frameMs.
    EXPECT_EQ(a.frameMs.size(), b.frameMs.size());
    EXPECT_EQ(Steps(a), Steps(b));
}

TEST(Playthrough, TakesAPictureBeforeEveryActionAndAtTheEndOfEveryStep) {
    Workshop workshop;
    const std::string shots = workshop.folder.Path() + "/shots";
    const Report report = workshop.Play({.shots = shots});
    EXPECT_EQ(report.failure, "");
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator{shots}) {
        // The folder also holds calls.txt, which is read separately below.
        if (file.path().extension() == ".png") names.push_back(file.path().filename());
    }
    // A directory is listed in no fixed order. The names start with three-digit numbers, so
    // sorting them as text gives the order in which they were taken.
    std::ranges::sort(names);
    std::ifstream calls{shots + "/calls.txt"};
    std::string first;
    std::getline(calls, first);
    // The final 0 is the start of a picture's number, such as 001. It fits whichever picture had
    // the most calls, since all 17 numbers begin with it.
    EXPECT_THAT(first, testing::StartsWith("The picture with the most draw calls: 0"))
        << "beside the pictures";
    // The walkthrough has 12 actions, each pictured before it is done, and the module has 5 steps,
    // each pictured at its end: 17 in all. A picture of an action carries the sub-step's number,
    // one of a step's end only the step's name. WellDone has no actions and so gives one picture.
    EXPECT_THAT(
        names,
        ElementsAre("001-TakeBolt-0-grab_Bolt.png", "002-TakeBolt-1-place_Bolt_in_BoltSlot.png",
                    "003-TakeBolt.png", "004-UseControls-0-press_Button.png",
                    "005-UseControls-1-point_Board.png", "006-UseControls-1-select_Board.png",
                    "007-UseControls-2-turn_Wheel_by_90.png", "008-UseControls.png",
                    "009-Tidy-0-grab_Cloth.png", "010-Tidy-0-wipe_Smudge.png",
                    "011-Tidy-1-carry_Cloth_to_Bin.png", "012-Tidy-1-release_Cloth.png", "013-Tidy.png",
                    "014-Fetch-0-grab_Crate.png", "015-Fetch-1-strike_Bell_with_Mallet_3_times.png",
                    "016-Fetch.png", "017-WellDone.png"));
    ASSERT_TRUE(report.drawing);
    EXPECT_GT(report.drawing->first, 0);
}

TEST(PCBuilder, FailsWithAnEmptyWalkthroughAndWithTheCPUOutOfReach) {
    {
        TestSurroundings surroundings;
        // Handed over as an option, so the module's own walkthrough stays as it is.
        const std::string empty = surroundings.folder.Write("empty.yaml", "{}\n");
        const Report report =
            Play("pc-builder", surroundings.Settings(), {.hasty = true, .walkthrough = empty});
        EXPECT_THAT(report.failure, HasSubstr("step ExampleStepTwo, sub-step 0 (GrabCPU)"));
        EXPECT_THAT(report.failure, HasSubstr("nothing to do here"));
    }
    {
        // The same module with its CPU on the far side of the desk.
        TestSurroundings surroundings;
        std::ifstream file{ContentFolders().front() + "/examples/pc-builder/module.yaml"};
        std::stringstream module;
        module << file.rdbuf();
        std::string text = module.str();
        const std::string near = "at: [-0.3, 0.904, 0.34]";
        // If the module's text changes and the position is no longer found, this stops the test
        // here; replace would throw on npos.
        ASSERT_NE(text.find(near), std::string::npos);
        text.replace(text.find(near), near.size(), "at: [-0.3, 0.904, 1.6]");
        // Written under the same relative path in the folder that comes first, so this copy is
        // found before the original. The CPU moves from z 0.34 to 1.6 and nothing else changes.
        surroundings.folder.Write("examples/pc-builder/module.yaml", text);
        const Report report = Play("pc-builder", surroundings.Settings(), {.hasty = true});
        EXPECT_THAT(report.failure, HasSubstr("step ExampleStepTwo, sub-step 0 (GrabCPU), grab CPU"));
        EXPECT_THAT(report.failure, HasSubstr("CPU is"));
    }
}

TEST(PlaythroughInRoom, TheTrainerAndATraineeTakeTurnsByStepAndEveryMemberFinishes) {
    TestSurroundings surroundings;
    // The lag and the loss of one message in twenty make sure that members finish together over an
    // imperfect connection as well.
    const Report report = PlayRoom("pc-builder", surroundings.Settings(), {.hasty = true},
                                   {.members = 3, .lag = 100ms, .loss = 0.05});
    ASSERT_EQ(report.failure, "");
    EXPECT_THAT(report.memberNames, ElementsAre("Trainer", "Trainee1", "Trainee2"));
    // Turns change with the step: the trainer does both actions of step two, the first trainee
    // those of step three, and the second trainee has no turn left.
    EXPECT_THAT(report.memberActed[0], ElementsAre("ExampleStepTwo/0", "ExampleStepTwo/1"));
    EXPECT_THAT(report.memberActed[1], ElementsAre("ExampleStepThree/0", "ExampleStepThree/1"));
    EXPECT_THAT(report.memberActed[2], IsEmpty());
    for (const Report::Member& member : report.members) {
        ASSERT_THAT(member, SizeIs(3));
        EXPECT_EQ(member[2].name, "ExampleStepThree");
        // Step three has three sub-steps, though actions were made in 0 and 1 alone. Members who
        // did not act must have come through them too.
        EXPECT_EQ(member[2].subSteps, 3);
    }
}

TEST(PlaythroughInRoom, ATrainingOfTheProductIsReachedThroughTheMenuByTheRoomsCode) {
    TestSurroundings surroundings;
    // The PC builder numbered as a training of the product, which the menu lists already.
    std::ifstream file{ContentFolders("").front() + "/catalogue.yaml"};
    std::string catalogue{std::istreambuf_iterator<char>{file}, {}};
    const std::string numbered = "file: examples/pc-builder/workshop, buildIndex: 26";
    // Stops the test if the catalogue's entry has been reworded, since the replacement below needs
    // its position.
    ASSERT_NE(catalogue.find(numbered), std::string::npos);
    catalogue.replace(catalogue.find(numbered), numbered.size(),
                      "file: examples/pc-builder/workshop, buildIndex: 19");
    surroundings.folder.Write("catalogue.yaml", catalogue);

    const Report report = PlayRoom("pc-builder", surroundings.Settings(), {.hasty = true},
                                   {.members = 3, .lag = 100ms, .loss = 0.05});
    ASSERT_EQ(report.failure, "");
    for (const Report::Member& member : report.members) {
        ASSERT_THAT(member, SizeIs(3));
        EXPECT_EQ(member[2].subSteps, 3);
    }
    // The code that the trainer read off the screen is the one that each trainee typed.
    const auto said = [&](const std::string& words) {
        // Finds the first log line with these words; the log is filled through the settings'
        // callback while the room plays.
        return std::ranges::find_if(
            surroundings.log, [&](const std::string& line) { return line.find(words) != std::string::npos; });
    };
    const auto read = said("Trainer reads out the room's code ");
    ASSERT_NE(read, surroundings.log.end());
    // The code is the last word of the line, so it starts after the last space.
    const std::string code = read->substr(read->rfind(' ') + 1);
    EXPECT_EQ(code.size(), 6u);
    for (const char* trainee : {"Trainee1", "Trainee2"}) {
        // The code is part of the words looked for, so a trainee who typed a different one would
        // not be found.
        EXPECT_NE(said(Format("{} types the room's code {}", trainee, code)), surroundings.log.end())
            << trainee;
    }
}

TEST(PlaythroughInRoom, OneMemberThatCannotGoOnFailsTheRoomAndStopsTheOthers) {
    TestSurroundings surroundings;
    // The RAM is not shown while the CPU goes in.
    const std::string wrong =
        surroundings.folder.Write("wrong.yaml", "ExampleStepTwo:\n  0: [{grab: RAM}]\n");
    const Report report = PlayRoom("pc-builder", surroundings.Settings(),
                                   {.hasty = true, .walkthrough = wrong}, {.members = 2, .lag = 50ms});
    // The first turn is the trainer's, so the failure carries that name, and it names the sub-step
    // as well as the action that could not be done.
    EXPECT_THAT(report.failure, HasSubstr("Trainer: step ExampleStepTwo, sub-step 0 (GrabCPU), grab RAM"));
    // Both members are still in the report, although the play was cut short.
    EXPECT_THAT(report.members, SizeIs(2));
}

TEST(Walkthroughs, OneGivenInPlaceOfTheModulesOwnIsFollowed) {
    Workshop workshop;
    // The 42 is quoted so that YAML takes it as text. The workshop has no keyboard, so the failure
    // to type shows that this walkthrough was followed and not the module's own, which begins with
    // a grab.
    const std::string other =
        workshop.folder.Write("elsewhere.yaml", "TakeBolt:\n  0: [{type: '42', into: Board}]\n");
    const Report report = workshop.Play({.walkthrough = other});
    EXPECT_THAT(report.failure, HasSubstr("step TakeBolt, sub-step 0 (GrabBolt), type \"42\" into Board"));
    EXPECT_THAT(report.failure, HasSubstr("there is no on-screen keyboard in sight to type into Board with"));
}

TEST(Walkthroughs, AFaultyOneIsAContentErrorAtItsLine) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"TakeBolt:\n  0: [{grab: Bolt, in: BoltSlot}]\n",
         "workshop-walkthrough.yaml:2: 'grab' takes no 'in'"},
        {"TakeBolt:\n  0:\n    - {throw: Bolt}\n", "workshop-walkthrough.yaml:3: expected an action"},
        {"TakeBolt:\n  first: [{grab: Bolt}]\n",
         "workshop-walkthrough.yaml:2: expected a number, not 'first'"},
        {"TakeBolt:\n  0: [{place: Bolt}]\n", "workshop-walkthrough.yaml:2: 'place' needs in"},
        {"TakeBolt:\n  0: [{turn: Wheel, to: 1, by: 2}]\n", "workshop-walkthrough.yaml:2: a turn goes"},
        {"TakeBolt:\n  0: [{grab: Bolt, hand: middle}]\n",
         "workshop-walkthrough.yaml:2: a hand is left or right"},
    };
    for (const auto& [text, fault] : cases) {
        Workshop workshop;
        workshop.walkthrough = text;
        try {
            workshop.Play();
            // Reached only when Play returned. Faulty content has to throw a ContentError, not
            // come back as a failure in the report.
            ADD_FAILURE() << "no fault in " << text;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr(fault)) << text;
        }
    }
}

TEST(Walkthroughs, OneForAStepThatNeverCameIsAFault) {
    Workshop workshop;
    workshop.walkthrough += "Missing:\n  0: [{grab: Bolt}]\n";
    EXPECT_THAT(workshop.Play().failure,
                HasSubstr("workshop-walkthrough.yaml:16: step Missing, sub-step 0 never came"));
}

TEST(Walkthroughs, ASubStepIsEveryonesOwnWhenTheyEachActOnTheirOwnOrItOnlyWaits) {
    TestWorld world;
    const std::string path = world.folder.Write("room.yaml", R"(
each: {Checklist: [0]}
Checklist:
  0: [{press: Checked}]
  1: [{press: Lamp}]
Done:
  0: [{wait: 0.5}, {wait: 1}]
  1: [{wait: 0.5}, {press: Lamp}]
)");
    const Walkthrough walkthrough = ReadWalkthrough(world.GetContent(), path);
    // Listed under `each`, so it is everyone's own although it contains a press.
    EXPECT_TRUE(walkthrough.ForEveryone("Checklist", 0));
    // The same step, but sub-step 1 is not in the list, and a press of the lamp is done by one
    // member for the room.
    EXPECT_FALSE(walkthrough.ForEveryone("Checklist", 1));
    // Waits alone make a sub-step everyone's without an entry under `each`. In sub-step 1 a single
    // press beside the wait is enough to undo that.
    EXPECT_TRUE(walkthrough.ForEveryone("Done", 0));
    EXPECT_FALSE(walkthrough.ForEveryone("Done", 1));
    // The walkthrough has no entry for this sub-step, and an absent one does not pass as one that
    // only waits.
    EXPECT_FALSE(walkthrough.ForEveryone("Done", 2));
}

}  // namespace
}  // namespace tavik
