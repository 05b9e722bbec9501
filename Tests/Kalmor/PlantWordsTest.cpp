#include "Engine/UI/Graphic.h"
#include "Framework/Platform/Widgets/LocalVRButtons.h"
#include "Framework/Platform/Widgets/NetworkedVRButton.h"
#include "Framework/Runtime/Feedback/FadeController.h"
#include "Framework/Runtime/Steps/StepManager.h"
#include "Implementations/kalmor-simulation/Common/KalmorSoundData.h"
#include "Implementations/kalmor-simulation/Common/MinuteCount.h"
#include "Implementations/kalmor-simulation/Common/PPEStep.h"
#include "Tests/Support/Sound.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

class WordsSim : public SkippingPlantSim<> {
public:
    FIELD(Asset<KalmorSoundData>, sounds);
    OPTIONAL_FIELD(Ref<Object>, Changing);
    OPTIONAL_FIELD(Ref<Object>, Notice);
    OPTIONAL_FIELD(Ref<VRButtonNet>, Agree);
    OPTIONAL_FIELD(Ref<Object>, Marker);
    OPTIONAL_FIELD(Ref<Interactable>, MarkerTouch);
    OPTIONAL_FIELD(Ref<BooleanAction>, Ray);
    OPTIONAL_FIELD(Ref<ObjectPointer>, Pointer);
    OPTIONAL_FIELD(Ref<PanelScript>, Pages);
    OPTIONAL_FIELD(Ref<MeshRenderer>, L_Hand);
    OPTIONAL_FIELD(Ref<MeshRenderer>, R_Hand);
    OPTIONAL_FIELD(Asset<Material>, Glove_Material);
};

/// A module whose skipped clips take their extra seconds and a tick.
class TickingSim : public SkippingPlantSim<SkippedClip::TakesItsExtraSecondsAndATick> {};

/// A step that waits for nothing.
class IdleStep : public PlantStep<WordsSim> {
    SUB_STEPS(Idle);

    void Idle() {}
};

/// Touching a marker, as at the derailment point; a second sub-step stays open for good.
class TouchStep : public PlantStep<WordsSim> {
    SUB_STEPS(Offer, After);

    void Offer() { TouchTask(sim->Marker, sim->MarkerTouch, {}); }
    void After() {}
};

/// A marker taken away while the view is black.
class FadeStep : public PlantStep<WordsSim> {
    SUB_STEPS(Change, After);

    Routine Change() {
        co_await UnderFade(
            1000, [this] { sim->Marker->Hide(); }, 2000);
        CompleteInternalStep();
    }
    void After() {}
};

/// Pointing at the gate.
class PointStep : public PlantStep<WordsSim> {
    SUB_STEPS(Point, After);

public:
    std::vector<std::string> hits;

private:
    void Point() { PointAt(sim->Ray, sim->Pointer, "I.I_DummyRailwayGate", &PointStep::GateHit); }
    void GateHit(Ref<Object> gate) {
        hits.push_back(gate->name);
        gate->Hide();
        sim->Ray->Receive(false);
        CompleteInternalStep();
    }
    void After() {}
};

/// Two batches of pages, then a sub-step that stays open.
class PagesStep : public PlantStep<WordsSim> {
    SUB_STEPS(First, Second, After);

public:
    int finished = 0;

private:
    void First() { OfferPages(sim->Pages, 2, &PagesStep::NextClicked); }
    void Second() { OfferPages(sim->Pages, 1, &PagesStep::NextClicked); }
    void After() {}
    void NextClicked() {
        ++finished;
        sim->Pages->panel->Hide();
        CompleteInternalStep();
    }
};

/// The kit with gloves that the hands put on, explained before it can be taken.
class GlovePPE : public PPEStep<WordsSim, VRButtonNet> {
    SUB_STEPS(Disclaimer, Intro, Outro);

protected:
    PPEForm Form() const override {
        return {.notice = PPEForm::Notice::WaitTeleportSpeakListen,
                .agree = PPEForm::Agree::UnlistenHideChime,
                .intro = PPEForm::Intro::WaitSpeakAllListen,
                .hearsEachItem = true};
    }
    Ref<Object> WarpPoint() const override { return sim->Changing; }
    Ref<Object> Panel() const override { return sim->Notice; }
    Ref<VRButtonNet> NoticeButton() const override { return sim->Agree; }
    void ItemWorn(const Ref<Object>& item) override {
        plant::PutOnGloves(item, {sim->L_Hand, sim->R_Hand}, sim->Glove_Material);
    }
    void StartPPEPulsing() override {}
    void StopPPEPulsing() override {}
};

/// A notice without a button of its own: the scene's button is bound to the step.
class UnboundPPE : public PPEStep<WordsSim, VRButtonNet> {
    SUB_STEPS(Disclaimer, Intro, Outro);

protected:
    PPEForm Form() const override { return {}; }
    Ref<Object> WarpPoint() const override { return sim->Changing; }
    Ref<Object> Panel() const override { return sim->Notice; }
    void StartPPEPulsing() override {}
    void StopPPEPulsing() override {}
};

/// A module with one step of `step`'s class, clips of 1 s, and a kit of helmet, goggles and gloves; `fields`
/// are more of the module's fields, each with a comma after it, and `more` the objects they name.
struct Words : TestWorld {
    explicit Words(const std::string& step, const std::string& fields = "", const std::string& more = "",
                   bool skipVO = false) {
        classes->Add<WordsSim, TickingSim, IdleStep, TouchStep, FadeStep, PointStep, PagesStep, GlovePPE,
                     UnboundPPE>();
        folder.Write("vo/clip.wav", WavFile(Tone(440, 1s)));
        Open(R"(
- id: Module
  AudioManager: {}
  WordsSim: {SkipVO: )" +
             std::string{skipVO ? "true" : "false"} + ", audioManager: Module, KitManager: Kit, " + fields +
             R"(
    Changing: Changing, Notice: Notice,
    sounds: {class: KalmorSoundData, Disclaimer: vo/clip, PPE_Intro: vo/clip, PPE_Explanation: vo/clip,
             PPE_Reminder: vo/clip, PPE_Outro: vo/clip, sfxChime: vo/clip}}
  StepManager: {_steps: [)" +
             step + R"(]}
- {id: Changing, at: [0, 0, -1]}
- {id: Notice}
- {id: Kit, use: furniture/ppe/kit, with: {shoes: false, vest: false, mask: false, earProtection: false,
   harness: false}}
)" + more);
        Run(kFrame);
    }

    Ref<WordsSim> Sim() const { return Find<WordsSim>(); }
    int SubStep() const { return Find<StepManager>()->CurrentStep()->CurrentSubStep(); }
    template <class Step>
    const Step& Running() const {
        return dynamic_cast<const Step&>(*Find<StepManager>()->CurrentStep());
    }
    unsigned Chimes() const { return Sim()->audioManager->sfxAudioSource->StartCount(); }
};

TEST(TouchTask, CountsOnlyTheFirstTouchAfterTheChimeAndThenListensNoMore) {
    Words world{"TouchStep", "Marker: Marker, MarkerTouch: Marker,", R"(
- {id: Marker, active: false, Rigidbody: {isKinematic: true}, Interactable: {}, BoxCollider: {}}
)"};
    const Ref<Interactable> marker = world.At<Interactable>("Marker");
    EXPECT_TRUE(world.At("Marker")->IsActiveSelf());
    // While the chime is heard the touch is not yet listened to.
    marker->Touched({});
    world.Run(0.9s);
    EXPECT_TRUE(world.At("Marker")->IsActiveSelf());
    world.Run(0.2s);
    const unsigned chimes = world.Chimes();
    marker->Touched({});
    EXPECT_FALSE(world.At("Marker")->IsActiveSelf());
    EXPECT_EQ(world.Chimes(), chimes + 1);
    EXPECT_FALSE(marker->Touched.HasHandlers());
    world.Run(1.1s);
    EXPECT_EQ(world.SubStep(), 1);
    marker->Touched({});
    world.Run(2s);
    EXPECT_EQ(world.SubStep(), 1);
    EXPECT_EQ(world.Chimes(), chimes + 1);
}

TEST(UnderFade, ChangesTheSceneOnlyOnceTheViewIsBlackAndEndsAfterItsClearWait) {
    Words world{"FadeStep", "Marker: Marker, playerRig: Rig,", R"(
- {id: Marker}
- {id: Rig, use: player/rig}
)"};
    const Ref<FadeController> fade = world.At<FadeController>("Rig");
    const auto alpha = [&] { return fade->screen->OwnMaterial()->GetColor("_Color").a; };
    world.Run(0.9s);
    EXPECT_GE(alpha(), 1);
    EXPECT_TRUE(world.At("Marker")->IsActiveSelf());
    world.Run(0.2s);
    EXPECT_FALSE(world.At("Marker")->IsActiveSelf());
    // The rig's fade back takes half a second; the step waits its own 2 s.
    world.Run(0.6s);
    EXPECT_EQ(alpha(), 0);
    EXPECT_EQ(world.SubStep(), 0);
    world.Run(1.4s);
    EXPECT_EQ(world.SubStep(), 1);
}

TEST(PointAt, TakesOnlyTheObjectOfExactlyThatNameAndThenLetsTheRayGo) {
    Words world{"PointStep", "Ray: RayAction, Pointer: Hand,", R"(
- {id: RayAction, BooleanAction: {}}
- {id: Hand, at: [0, 1, 0], ObjectPointer: {activationAction: RayAction}}
- {id: Decoy, name: i.i_dummyrailwaygate, at: [0, 1, 2], BoxCollider: {size: [1, 1, 0.1]}}
- {id: Gate, name: I.I_DummyRailwayGate, at: [0, 1, 3], BoxCollider: {size: [1, 1, 0.1]}}
)"};
    const Ref<ObjectPointer> pointer = world.At<ObjectPointer>("Hand");
    world.Run(TestWorld::kFrame);
    ASSERT_TRUE(pointer->IsActivated());
    const auto& step = world.Running<PointStep>();

    // The decoy differs only in letter case: the ray stays on and the task open.
    pointer->Select();
    EXPECT_TRUE(step.hits.empty());
    EXPECT_TRUE(pointer->IsActivated());
    EXPECT_EQ(step.CurrentSubStep(), 0);

    world.At("Decoy")->Hide();
    world.Run(TestWorld::kFrame);
    pointer->Select();
    world.Run(TestWorld::kFrame);
    EXPECT_THAT(step.hits, ElementsAre("I.I_DummyRailwayGate"));
    EXPECT_FALSE(world.At("Gate")->IsActiveSelf());
    EXPECT_FALSE(pointer->IsActivated());
    EXPECT_EQ(step.CurrentSubStep(), 1);
    EXPECT_FALSE(pointer->Selected.HasHandlers());
}

TEST(OfferPages, EachBatchEndsItsOwnSubStepOnceAndLeavesNothingListening) {
    Words world{"PagesStep", "Pages: PageBoard,", R"(
- {id: Eye, at: [0, 1.6, 0], Camera: {}}
- id: PageBoard
  Canvas: {}
  PanelScript: {TextArr: [P0, P1, P2, P3], NextButton: Next}
  children:
    - {id: panel}
    - {id: PanelText, Text: {}}
    - {id: TitleText, Text: {}}
    - {id: Next, Image: {}, Button: {}, BoxCollider: {}, OptionButton: {}}
)"};
    const auto& step = world.Running<PagesStep>();
    const auto press = [&] {
        world.At<Button>("Next")->Click();
        world.Run(TestWorld::kFrame);
    };
    EXPECT_EQ(world.At<Text>("PanelText")->text, "P0");
    press();
    EXPECT_EQ(step.finished, 0);
    press();
    EXPECT_EQ(step.finished, 1);
    // The second batch carries on through the pages.
    EXPECT_EQ(world.At<Text>("PanelText")->text, "P2");
    EXPECT_EQ(step.CurrentSubStep(), 1);
    press();
    EXPECT_EQ(step.finished, 2);
    EXPECT_EQ(step.CurrentSubStep(), 2);
    EXPECT_FALSE(world.At("panel")->IsActiveSelf());
    EXPECT_FALSE(PanelScript::OnPanelsFinished().HasHandlers());
    // A later batch of someone else's does not reach this step.
    world.At<PanelScript>("PageBoard")->Init(1, " ");
    press();
    EXPECT_EQ(step.finished, 2);
}

/// The kit and the hands, with the kit explained and ready to be worn.
struct Gloves : Words {
    Gloves()
        : Words{"GlovePPE",
                "Agree: Agree, L_Hand: LeftHand, R_Hand: RightHand, Glove_Material: {_Color: \"#e09a1a\"},",
                R"(
- {id: Agree, BoxCollider: {isTrigger: true}, VRButtonNet: {}}
- {id: LeftHand, MeshRenderer: {model: furniture/ppe/models/gloves}}
- {id: RightHand, MeshRenderer: {model: furniture/ppe/models/gloves}}
)"} {
        // As the scene names the gloves.
        At<PPEKitWearer>("Gloves")->GetObject().name = "S_Glove";
        // The notice's 500 ms and clip, the press, its chime, and the intro's 1 s and four clips.
        Run(1.6s);
        At<VRButtonNet>("Agree")->ButtonReleased(true);
        Run(6.1s);
    }
    bool Gloved() const {
        return At<MeshRenderer>("LeftHand")->SharedMaterials().front() == Sim()->Glove_Material &&
               At<MeshRenderer>("RightHand")->SharedMaterials().front() == Sim()->Glove_Material;
    }
    void Wear(const std::string& item) { At<PPEKitWearer>(item)->OnPPEUngrabbed({}); }
};

TEST(PPEStep, GivesTheHandsTheGloveMaterialWhenTheGlovesAreWornAlsoAsTheLastItem) {
    for (const std::vector<std::string>& order :
         {std::vector<std::string>{"Helmet", "Goggles", "Gloves"}, {"Gloves", "Helmet", "Goggles"}}) {
        Gloves world;
        Recording done{world.Sim()->SimCompleted};
        ASSERT_EQ(world.SubStep(), 1);
        world.Wear(order[0]);
        EXPECT_EQ(world.Gloved(), order[0] == "Gloves") << order[0];
        world.Wear(order[1]);
        world.Wear(order[2]);
        EXPECT_TRUE(world.Gloved()) << "gloves worn " << (order[2] == "Gloves" ? "last" : "first");
        EXPECT_EQ(world.SubStep(), 2);
        world.Run(4s);
        EXPECT_THAT(done, ElementsAre(true));
    }
}

TEST(PPEStep, ANoticeBoundInTheSceneCountsOnlyItsFirstPressWhileItIsUp) {
    Words world{"UnboundPPE", "", R"(
- id: Ok
  BoxCollider: {isTrigger: true}
  VRButton: {ButtonReleased: [UnboundPPE.OnOkButtonPressed: Ok]}
)"};
    const Ref<VRButton> ok = world.At<VRButton>("Ok");
    // A press during the notice's first wait counts, and a second one while it chimes does not.
    ok->ButtonReleased();
    ok->ButtonReleased();
    EXPECT_FALSE(world.At("Notice")->IsActiveSelf());
    world.Run(1.1s);
    EXPECT_EQ(world.SubStep(), 1);
    EXPECT_FALSE(world.At<BoxCollider>("Ok")->IsEnabled());
    // Once the notice is down, nothing that the scene sends ends the introduction.
    ok->ButtonReleased();
    world.Run(1.1s);
    EXPECT_EQ(world.SubStep(), 1);
}

TEST(SkipVO, PlaysNothingAndWaitsNothingOrItsExtraSecondsAndATickAsTheModuleSays) {
    Words world{"IdleStep", "", "", true};
    const Ref<WordsSim> sim = world.Sim();
    const auto voice = sim->audioManager->audioSource;
    const unsigned starts = voice->StartCount();
    EXPECT_TRUE(sim->PlayAudioAndWait(sim->sounds->PPE_Intro, 2).await_ready());

    const Ref<TickingSim> ticking = world.CreateObject("Ticking")->Add<TickingSim>();
    ticking->SkipVO = true;
    const Wait tick = ticking->PlayAudioAndWait(sim->sounds->PPE_Intro, 2);
    world.Run(2s);
    EXPECT_FALSE(tick.await_ready());
    world.Run(TestWorld::kFrame);
    EXPECT_TRUE(tick.await_ready());
    EXPECT_EQ(voice->StartCount(), starts);

    // Unskipped, the clip is heard and waited for.
    sim->SkipVO = false;
    const Wait heard = sim->PlayAudioAndWait(sim->sounds->PPE_Intro, 0);
    EXPECT_EQ(voice->StartCount(), starts + 1);
    EXPECT_FALSE(heard.await_ready());
}

TEST(MinuteCount, ReadsMinutesAndWholeSecondsAndEndsOnceItsMinutesAreFull) {
    plant::MinuteCount count;
    count.Add(59.5f);
    EXPECT_EQ(count.Reading(), "0:59");
    count.Add(0.6f);
    EXPECT_EQ(count.Reading(), "1:0");
    count.Add(7.2f);
    EXPECT_EQ(count.Reading(), "1:7");

    TestWorld world;
    const Ref<Text> clock = world.CreateObject("Clock")->Add<Text>();
    int done = 0;
    plant::CountMinutes(*clock, clock, 2, [&] { ++done; });
    world.Run(61s);
    EXPECT_TRUE(clock->text.starts_with("1:")) << clock->text;
    world.Run(58s);
    EXPECT_EQ(done, 0);
    world.Run(2s);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(clock->text, "2:0");
    world.Run(5s);
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace tavik
