/*
 * Runs the shared plant steps and helpers against small scenes written inline as text, with
 * generated tones for voice-overs, so that each wait has a known length. The classes declared
 * first are thin fillings of the shared templates: the module holds the references, and the steps
 * hand them to the template's virtual methods. Two fixtures open a scene and run one frame; the
 * tests then press, answer or wear through the same events the scene would raise. Timed
 * expectations mostly come in pairs, one about 0.1 s before the expected moment and one about 0.1
 * s after, so changing a clip's length means recounting the runs.
 */
#include "Framework/Platform/Questions/EvaluationHandler.h"
#include "Framework/Platform/Widgets/NetworkedVRButton.h"
#include "Framework/Runtime/Steps/StepManager.h"
#include "Implementations/kalmor-simulation/Common/EvaluationStep.h"
#include "Implementations/kalmor-simulation/Common/KalmorSoundData.h"
#include "Implementations/kalmor-simulation/Common/LockCounter.h"
#include "Implementations/kalmor-simulation/Common/PPEStep.h"
#include "Implementations/kalmor-simulation/Common/PlantPulseHelper.h"
#include "Implementations/kalmor-simulation/M3/Sim_ConveyorBeltWalkway.h"
#include "Tests/Support/Sound.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

// The module that both fixtures open. Its fields are filled by name from the scene text, so
// renaming one means changing that text too.
class FrameSim : public PlantSim {
public:
    FIELD(Asset<KalmorSoundData>, sounds);
    FIELD(Ref<Object>, Changing);
    FIELD(Ref<Object>, Notice);
    FIELD(Ref<VRButtonNet>, Agree);
    FIELD(Ref<ObjectHighlightHelperPackerModule>, Pulses);
    // Optional because the changing room's scene has no quiz and leaves it out.
    OPTIONAL_FIELD(Ref<Questions::EvaluationHandler>, evaluationHandler);
};

// The sub-steps count from 0, so the tests' `CurrentSubStep() == 1` means Intro, which stays open
// until the whole kit is worn.
class FramePPE : public PPEStep<FrameSim, VRButtonNet> {
    SUB_STEPS(Disclaimer, Intro, Outro);

protected:
    PPEForm Form() const override { return {.doneStopsVoice = true}; }
    Ref<Object> WarpPoint() const override { return sim->Changing; }
    Ref<Object> Panel() const override { return sim->Notice; }
    Ref<VRButtonNet> NoticeButton() const override { return sim->Agree; }
    // The 5 is the reminder's delay in seconds. The PPE tests wear the kit or end within half a
    // second or so of the pulsing's start, so the reminder never mixes with the clips they time.
    void StartPPEPulsing() override { sim->Pulses->StartPPEPulsing(sim, sim->sounds->PPE_Reminder, 5); }
    void StopPPEPulsing() override { sim->Pulses->StopPPEPulsing(); }
};

class FrameEvaluation : public EvaluationStep<FrameSim, Questions::EvaluationHandler> {
    SUB_STEPS(Evaluate);

    void Evaluate() { StartQuiz(); }
};

// Two types, because each instance of the template has its own static event; the lock test relies
// on one staying silent while the other counts.
class TableLocks : public LockCounter<TableLocks> {};
class PanelLocks : public LockCounter<PanelLocks> {};

/// A changing room with a kit of three, the notice with its button, and a reminder of 1 s.
struct ChangingRoom : TestWorld {
    ChangingRoom() {
        // The classes must be known before `Open`, whose text names them.
        classes->Add<FrameSim, FramePPE, FrameEvaluation, TableLocks, PanelLocks>();
        folder.Write("vo/clip.wav", WavFile(Tone(440, 1s)));
        folder.Write("vo/disclaimer.wav", WavFile(Tone(440, 3.4s)));
        Open(R"(
- id: Module
  AudioManager: {}
  FrameSim:
    sounds: {class: KalmorSoundData, Disclaimer: vo/disclaimer, PPE_Intro: vo/clip, PPE_Explanation: vo/clip,
             PPE_Reminder: vo/clip, PPE_Outro: vo/clip, sfxChime: vo/clip}
    audioManager: Module
    KitManager: Kit
    Changing: Changing
    Notice: Notice
    Agree: Agree
    Pulses: Pulses
  StepManager: {_steps: [FramePPE]}
- {id: Pulses, ObjectHighlightHelperPackerModule: {}}
- {id: Changing, at: [0, 0, -1]}
- {id: Notice, children: [{id: Agree, BoxCollider: {isTrigger: true}, VRButtonNet: {}}]}
- {id: Kit, use: furniture/ppe/kit, with: {shoes: false, vest: false, mask: false, earProtection: false,
   harness: false}})");
        // One frame lets the opened step begin, so that a test starts with the notice already up.
        Run(kFrame);
    }

    Ref<PPEKitManager> Kit() const { return At<PPEKitManager>("Kit"); }
    /// Whether any item's box lets a hand take it.
    bool KitCanBeTaken() const {
        // One enabled box is enough for true, so a false result proves that every item is out of
        // reach.
        for (const Ref<PPEKitWearer>& wearer : Kit()->GetPPEKitWearers()) {
            if (wearer->Get<BoxCollider>()->IsEnabled()) return true;
        }
        return false;
    }
    // Raises each wearer's release event directly, so no hand is needed and the boxes' state plays
    // no part.
    void WearAll() const {
        for (const Ref<PPEKitWearer>& wearer : Kit()->GetPPEKitWearers()) wearer->OnPPEUngrabbed({});
    }
    bool Pulsing() const {
        return std::ranges::any_of(Find<FrameSim>()->KitHighlighters(),
                                   [](const Ref<ObjectHighlighter>& item) { return item->IsPulsing(); });
    }
};

// A clip's length is cut down to whole seconds before the extra ones are added: 2.9 s gives 2 s,
// and 3 s with one extra, while 0.6 s gives none. A null clip leaves just the extra seconds.
TEST(PlantFrame, WaitsForWholeSecondsOfAClipAndTakesAMissingOneAsNoTime) {
    TestWorld world;
    const Asset<const AudioClip> clip = ToneClip(440, 2.9s);
    const Asset<const AudioClip> shortClip = ToneClip(440, 0.6s);
    EXPECT_EQ(plant::VoiceDelay(clip, 0), 2s);
    EXPECT_EQ(plant::VoiceDelay(clip, 1), 3s);
    EXPECT_EQ(plant::VoiceDelay(shortClip, 0), 0s);
    EXPECT_EQ(plant::VoiceDelay(nullptr, 0), 0s);
    EXPECT_EQ(plant::VoiceDelay(nullptr, 2), 2s);
    EXPECT_EQ(plant::AnimationDelay(nullptr, "Wave", 1), 1s);
    // Plain seconds keep their fraction, whereas milliseconds lose theirs: 1500.9 becomes 1500 ms,
    // which is 1.5 s.
    EXPECT_DOUBLE_EQ(plant::SecondsDelay(0.5f).count(), 0.5);
    EXPECT_DOUBLE_EQ(plant::MillisecondsDelay(1500.9f).count(), 1.5);
}

TEST(PPEStep, KeepsTheKitOutOfReachUntilTheNoticeIsAgreedToAndTheKitExplained) {
    ChangingRoom world;
    EXPECT_FALSE(world.KitCanBeTaken());
    // Longer than the 3.4 s disclaimer, so this shows that the end of the words alone does not
    // free the kit; the button must be pressed.
    world.Run(5s);
    EXPECT_FALSE(world.KitCanBeTaken());
    world.At<VRButtonNet>("Agree")->ButtonReleased(true);
    // The chime, 1 s, and the intro's 1 s and two clips of 1 s.
    world.Run(3.9s);
    EXPECT_FALSE(world.KitCanBeTaken());
    world.Run(0.2s);
    EXPECT_TRUE(world.KitCanBeTaken());
    EXPECT_TRUE(world.Pulsing());
    // Explaining the kit does not end the introduction, which now waits for the items to be worn.
    EXPECT_EQ(world.Find<StepManager>()->CurrentStep()->CurrentSubStep(), 1);
}

TEST(PPEStep, EndsAfterTheLastItemIsWornAndAnswersOnlyTheFirstAgreement) {
    ChangingRoom world;
    Recording done{world.Find<SimScript>()->SimCompleted};
    const Ref<VRButtonNet> agree = world.At<VRButtonNet>("Agree");
    agree->ButtonReleased(true);
    // Pressed again while the first press still chimes. If it counted, the sub-step and the times
    // below would be off.
    agree->ButtonReleased(true);
    world.Run(0.5s);
    EXPECT_FALSE(world.At("Notice")->IsActiveSelf());
    world.Run(4s);
    EXPECT_EQ(world.Find<StepManager>()->CurrentStep()->CurrentSubStep(), 1);
    world.WearAll();
    EXPECT_FALSE(world.Pulsing());
    EXPECT_THAT(world.log, Contains("all ppe objects removed"));
    // 1 s, then the closing words and 1 s more.
    world.Run(2.9s);
    // The wait is 1 s, a closing clip of 1 s and 1 s more, 3 s in all, so nothing is done at 2.9 s
    // and the module has ended at 3.1 s.
    EXPECT_THAT(done, IsEmpty());
    world.Run(0.2s);
    EXPECT_THAT(done, ElementsAre(true));
}

/// The quiz alone, with two questions that each have their own voice-over.
struct Quiz : TestWorld {
    // Each question gets a clip of its own, so comparing the voice's clip tells which question is
    // being read. Fields the quiz does not use point at the module itself, just to name an object.
    Quiz() {
        classes->Add<FrameSim, FrameEvaluation>();
        folder.Write("vo/clip.wav", WavFile(Tone(440, 1s)));
        folder.Write("vo/first.wav", WavFile(Tone(550, 1s)));
        folder.Write("vo/second.wav", WavFile(Tone(660, 1s)));
        Open(R"(
- id: Module
  AudioManager: {}
  FrameSim:
    sounds: {class: KalmorSoundData, sfxChime: vo/clip, Q_Confirmation: vo/clip, Q_EndModule: vo/clip}
    audioManager: Module
    KitManager: Kit
    Changing: Module
    Notice: Module
    Agree: Agree
    Pulses: Module
    evaluationHandler: Evaluation/Quiz
  ObjectHighlightHelperPackerModule: {}
  StepManager: {_steps: [FrameEvaluation]}
- {id: Agree, BoxCollider: {isTrigger: true}, VRButtonNet: {}}
- {id: Kit, use: furniture/ppe/kit}
- id: Evaluation
  use: furniture/evaluation
  with:
    questions:
      questions:
        - {_question: Eins, _answer: true, _voiceover: vo/first}
        - {_question: Zwei, _answer: false, _voiceover: vo/second}
)");
        Run(kFrame);
    }

    Ref<Questions::EvaluationHandler> Handler() const {
        return At<Questions::EvaluationHandler>("Evaluation");
    }
    Ref<FrameSim> Sim() const { return Find<FrameSim>(); }
};

TEST(EvaluationStep, PlaysEachQuestionAndChimesAlikeOnRightAndWrongThenShowsTheScoreAndEnds) {
    Quiz world;
    Recording done{world.Sim()->SimCompleted};
    const auto voice = world.Sim()->audioManager->audioSource;
    const auto effects = world.Sim()->audioManager->sfxAudioSource;
    // Listened to before the start, so the first question is heard.
    EXPECT_EQ(voice->clip->Length(), 1s);
    EXPECT_EQ(voice->clip, world.Handler()->_questionsObject->questions[0]._voiceover);

    // Sound starts are counted from here on, so the test does not depend on what was played
    // before.
    const unsigned chimes = effects->StartCount();
    // The first answer is wrong, since Eins expects true, and the second is right, since Zwei
    // expects false. Hence the score of 1, with a chime after both.
    world.Handler()->GetAnswer(false);
    EXPECT_EQ(effects->StartCount(), chimes + 1);
    EXPECT_EQ(voice->clip, world.Handler()->_questionsObject->questions[1]._voiceover);
    world.Run(0.5s);
    world.Handler()->GetAnswer(false);
    EXPECT_EQ(effects->StartCount(), chimes + 2);
    EXPECT_EQ(effects->clip, world.Sim()->sounds->sfxChime);

    // The confirmation, the board, the closing words.
    world.Run(0.9s);
    EXPECT_FALSE(world.At("_scoreBoard")->IsActive());
    world.Run(0.2s);
    EXPECT_TRUE(world.At("_scoreBoard")->IsActive());
    EXPECT_EQ(world.At<Text>("scoreNumberText")->text, "1");
    EXPECT_THAT(done, IsEmpty());
    world.Run(1s);
    // The confirmation's 1 s and the closing words' 1 s make 2 s from the last answer; this is 2.1
    // s after it.
    EXPECT_THAT(done, ElementsAre(true));
    // Nothing is left listening to the quiz.
    EXPECT_FALSE(Questions::EvaluationHandler::OnQuestionSet().HasHandlers());
}

TEST(PackerPulseHelper, PulsesAtOnceAndRemindsAfterTheDelayUnlessStoppedFirst) {
    ChangingRoom world;
    // Past the notice's words, which wait for the trainee after them.
    world.Run(1s);
    // Nobody agrees to the notice here, so the room's own step never reaches its pulsing and the
    // voice starts counted below come from the helper alone.
    const auto sim = world.Find<FrameSim>();
    const auto helper = world.At<ObjectHighlightHelperPackerModule>("Pulses");
    const auto voice = sim->audioManager->audioSource;
    const auto helmet = sim->KitHighlighters().front();

    helper->StartPulsing(sim, sim->sounds->PPE_Reminder, helmet, 2);
    EXPECT_TRUE(helmet->IsPulsing());
    const unsigned starts = voice->StartCount();
    world.Run(1.9s);
    EXPECT_EQ(voice->StartCount(), starts);
    world.Run(0.2s);
    EXPECT_EQ(voice->StartCount(), starts + 1);
    EXPECT_EQ(voice->clip, sim->sounds->PPE_Reminder);

    helper->StartPulsing(sim, sim->sounds->PPE_Reminder, helmet, 2);
    world.Run(1s);
    helper->StopPulsing();
    // Stopped 1 s into a 2 s delay; the 3 s that follow run well past the moment when the reminder
    // was due.
    EXPECT_FALSE(helmet->IsPulsing());
    // The voice is left alone by the stop, and no reminder follows.
    world.Run(3s);
    EXPECT_EQ(voice->StartCount(), starts + 1);
    // A later start does not wake the stopped one: one reminder, not two.
    helper->StartPulsing(sim, sim->sounds->PPE_Reminder, nullptr, 0.5f);
    world.Run(1s);
    EXPECT_EQ(voice->StartCount(), starts + 2);
}

// Unlike the packer helper, which pulses at once, this one goes delay, reminder, pulse: 2 s of
// silence, 1 s of speech, and the kit lights up at 3 s.
TEST(WalkwayPulseHelper, PulsesTheKitOnlyOnceTheReminderHasBeenSaidAndAStopSilencesIt) {
    ChangingRoom world;
    world.Run(1s);
    const auto sim = world.Find<FrameSim>();
    const auto helper = world.CreateObject("Walkway")->Add<ObjectHighlightHelperWalkway>();
    const auto voice = sim->audioManager->audioSource;
    const auto kit = sim->KitHighlighters();
    const auto pulsing = [&] {
        return std::ranges::count_if(kit, [](const auto& item) { return item->IsPulsing(); });
    };

    helper->StartPPEPulsing(sim, sim->sounds->PPE_Reminder, 2);
    const unsigned starts = voice->StartCount();
    world.Run(1.9s);
    EXPECT_EQ(voice->StartCount(), starts);
    EXPECT_EQ(pulsing(), 0);
    world.Run(0.2s);
    EXPECT_EQ(voice->clip, sim->sounds->PPE_Reminder);
    EXPECT_EQ(pulsing(), 0) << "while the reminder is said";
    world.Run(1s);
    // The cast is there because `count_if` gives a signed count and `size()` an unsigned one.
    EXPECT_EQ(pulsing(), static_cast<long>(kit.size()));
    helper->StopPPEPulsing();
    EXPECT_EQ(pulsing(), 0);

    // One object: stopped while its reminder is said, the voice goes quiet and nothing pulses after.
    helper->StartPulsing(sim, sim->sounds->PPE_Reminder, kit.front(), 0.5f);
    world.Run(0.7s);
    // At 0.7 s the 1 s reminder is 0.2 s in. Without this assertion the silence expected after the
    // stop could pass for a voice that never spoke.
    ASSERT_TRUE(voice->IsPlaying());
    helper->StopPulsing();
    EXPECT_FALSE(voice->IsPlaying());
    // Runs past the end the reminder would have had, which is when the pulsing would otherwise
    // have begun.
    world.Run(2s);
    EXPECT_FALSE(kit.front()->IsPulsing());
}

TEST(LockCounter, SaysSoAtTheThirdReleaseOnlyAndCountsAfreshInEachRun) {
    ChangingRoom world;
    world.Open("- {id: Locks, TableLocks: {}, children: [{id: Hasp}, {id: Lock}, {id: Tag}, {id: Spare}]}");
    Recording all{TableLocks::OnAllLocksGrabbed()};
    Recording other{PanelLocks::OnAllLocksGrabbed()};
    std::vector<size_t> raised;
    for (const std::string tool : {"Hasp", "Lock", "Tag", "Spare"}) {
        world.At<TableLocks>("Locks")->OnObjectUnGrabbed(world.At(tool));
        EXPECT_FALSE(world.At(tool)->IsActiveSelf()) << tool;
        raised.push_back(all.size());
    }
    // The number of events after each release: none for the first two, one at the third, and still
    // one after the spare, which is hidden like the others but raises nothing.
    EXPECT_THAT(raised, ElementsAre(0, 0, 1, 1));
    EXPECT_THAT(other, IsEmpty());

    // The module opens again in the same world, and its three count from the start.
    world.Open("- {id: Locks, TableLocks: {}, children: [{id: A}, {id: B}, {id: C}]}");
    for (const std::string tool : {"A", "B", "C"})
        world.At<TableLocks>("Locks")->OnObjectUnGrabbed(world.At(tool));
    // Had the count run on from the first four, A, B and C would be the fifth to seventh releases
    // and the total would have stayed at 1.
    EXPECT_EQ(all.size(), 2u);
}

}  // namespace
}  // namespace tavik
