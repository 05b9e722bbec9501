// The scaffold put up and taken down: the introduction and the kit, the seven loose parts of its foot, its
// parts shown and checked with a spirit level, and two parts taken off its top.

#include "Engine/Core/Log.h"
#include "Engine/Core/Registry.h"
#include "Implementations/kalmor-simulation/Common/PPEStep.h"
#include "Implementations/kalmor-simulation/M6/ScaffoldStep.h"

namespace tavik {
namespace {

using Sim = Sim_ScaffoldingErectorAndDismantlingSafety;

/// The trainee is put in the changing room and told what the training is.
///
/// The kit lies on the table in reach meanwhile: it is out of reach from the step's entry, so that an item
/// worn before the kit step listens is not lost and the whole kit worn early cannot leave that step
/// waiting for good.
class S0_Introduction : public ScaffoldStep {
    SUB_STEPS(Intro);

public:
    void OnEnter() override {
        sim->KitManager->SetPPEInteractions(false);
        StartSubSteps();
    }

private:
    Routine Intro() {
        co_await Wait(1000);
        TeleportPlayer(sim->PPERoom_WP);
        co_await Say(sim->sounds->S0_Intro);
        co_await Chime();
        co_await Wait(1000);
        CompleteInternalStep();
    }
};

/// The notice, which can be agreed to once it has been read out, then the kit.
class S1_PPE : public PPEStep<Sim, MyVRButtonKL> {
    SUB_STEPS(PreIntro, Intro, Outro);

protected:
    Routine PreIntro() { return Disclaimer(); }

    PPEForm Form() const override {
        return {.notice = PPEForm::Notice::WaitTeleportSpeakListen,
                .agree = PPEForm::Agree::UnlistenHideChime,
                .intro = PPEForm::Intro::WaitListenSpeak,
                .releaseChime = false,
                .doneStopsVoice = true};
    }
    Ref<Object> WarpPoint() const override { return sim->PPERoom_WP; }
    Ref<Object> Panel() const override { return sim->DisclaimerPanel; }
    Ref<MyVRButtonKL> NoticeButton() const override { return sim->Disclaimer; }
    void StartPPEPulsing() override {
        sim->HighlightHelper->StartPPEPulsing(sim, sim->sounds->PPE_Reminder, 5);
    }
    void StopPPEPulsing() override { sim->HighlightHelper->StopPPEPulsing(); }
};

/// The foot of the scaffold built up from seven loose parts, one a sub-step: each appears pulsing with its
/// ghost where it goes, can be taken once its task has been said, stops pulsing in the hand, and is
/// confirmed when it is fitted. The board, the plate, the pipes and the clamp then give way to the parts
/// as they stand in the scaffold.
class S2_ScaffoldingErection : public ScaffoldStep {
    SUB_STEPS(Intro, Step_00, Step_01, Step_02, Step_03_1, Step_03_2, Step_03_3, Step_04, Outro);

public:
    void OnRedTagGrabbed() { Grabbed(sim->RedTag_Master); }
    void OnWoodenBoardGrabbed() { Grabbed(sim->WoodenBoard_Master); }
    void OnSteelPlateGrabbed() { Grabbed(sim->SteelPlate_Master); }
    void OnScaffoldPipe_1_Grabbed() { Grabbed(sim->ScaffoldPipe_1_Master); }
    void OnScaffoldPipe_2_Grabbed() { Grabbed(sim->ScaffoldPipe_2_Master); }
    void OnScaffoldPipe_3_Grabbed() { Grabbed(sim->ScaffoldPipe_3_Master); }
    void OnClampGrabbed() { Grabbed(sim->Clamp_Master); }

    Routine OnRedTagSnapped() {
        co_await Fitted(
            Red(), {.log = "RedTag Snapped", .stopsPulse = true, .confirmation = sounds().S2_Task_0_Fin});
    }
    Routine OnWoodenBoardSnapped() {
        co_await Fitted(Board(), {.log = "WoodBoard Snapped",
                                  .stopsPulse = true,
                                  .hides = {sim->WoodenBoard},
                                  .shows = sim->WoodenBoard_Pulse,
                                  .confirmation = sounds().S2_Task_1_Fin});
    }
    Routine OnSteelPlateSnapped() {
        co_await Fitted(Plate(), {.log = "SteepPlate Snapped",
                                  .hides = {sim->SteelPlate},
                                  .shows = sim->BasePlate_Pulse,
                                  .confirmation = sounds().S2_Task_2_Fin});
    }
    Routine OnScaffoldPipe_1_Snapped() {
        co_await Fitted(Pipe1(), {.log = "ScaffoldPipe Snapped", .waitsAfterChime = false});
    }
    Routine OnScaffoldPipe_2_Snapped() {
        co_await Fitted(Pipe2(), {.log = "ScaffoldPipe Snapped", .waitsAfterChime = false});
    }
    Routine OnScaffoldPipe_3_Snapped() {
        co_await Fitted(Pipe3(), {.log = "ScaffoldPipe Snapped",
                                  .hides = {sim->ScaffoldPipe_1, sim->ScaffoldPipe_2, sim->ScaffoldPipe_3},
                                  .shows = sim->ScaffoldPipes_Pulse,
                                  .confirmation = sounds().S2_Task_3_Fin});
    }
    Routine OnClampSnapped() {
        co_await Fitted(ClampPart(),
                        {.log = "Clamp Snapped", .hides = {sim->Clamp}, .shows = sim->Clamp_Pulse});
    }

private:
    /// What the fit of one part does besides the chime.
    struct Fit {
        const char* log;
        /// The red tag and the board stop their pulse again, for a part that was never let go of.
        bool stopsPulse = false;
        std::vector<Ref<Object>> hides;
        Ref<Object> shows;
        /// The pipes before the last go on at once after the chime.
        bool waitsAfterChime = true;
        Asset<const AudioClip> confirmation;
    };

    const SD_ScaffoldingErectorAndDismantlingSafety& sounds() const { return *sim->sounds; }

    LoosePart Red() const {
        return {sim->RedTag,       sim->RedTag_Interactable, sim->RedTag_Master,
                sim->RedTag_Ghost, sim->RedTagFacade,        sim->RedTag_CollisionArea};
    }
    LoosePart Board() const {
        return {sim->WoodenBoard,       sim->WoodenBoard_Interactable, sim->WoodenBoard_Master,
                sim->WoodenBoard_Ghost, sim->WoodenBoardFacade,        sim->WoodenBoard_CollisionArea};
    }
    LoosePart Plate() const {
        return {sim->SteelPlate,       sim->SteelPlate_Interactable, sim->SteelPlate_Master,
                sim->SteelPlate_Ghost, sim->SteelPlateFacade,        sim->SteelPlate_CollisionArea};
    }
    LoosePart Pipe1() const {
        return {sim->ScaffoldPipe_1,        sim->ScaffoldPipe_1_Interactable,
                sim->ScaffoldPipe_1_Master, sim->ScaffoldPipe_1_Ghost,
                sim->ScaffoldPipe_1_Facade, sim->ScaffoldPipe_1_CollisionArea};
    }
    LoosePart Pipe2() const {
        return {sim->ScaffoldPipe_2,        sim->ScaffoldPipe_2_Interactable,
                sim->ScaffoldPipe_2_Master, sim->ScaffoldPipe_2_Ghost,
                sim->ScaffoldPipe_2_Facade, sim->ScaffoldPipe_2_CollisionArea};
    }
    LoosePart Pipe3() const {
        return {sim->ScaffoldPipe_3,        sim->ScaffoldPipe_3_Interactable,
                sim->ScaffoldPipe_3_Master, sim->ScaffoldPipe_3_Ghost,
                sim->ScaffoldPipe_3_Facade, sim->ScaffoldPipe_3_CollisionArea};
    }
    LoosePart ClampPart() const {
        return {sim->Clamp,       sim->Clamp_Interactable, sim->Clamp_Master,
                sim->Clamp_Ghost, sim->ClampFacade,        sim->Clamp_CollisionArea};
    }

    /// Shows the part pulsing and its ghost, says `after`, and only then lets the part be taken and the
    /// zone take it. The sub-step stays open until the part is fitted.
    template <class GrabHandler, class SnapHandler>
    Routine Offer(LoosePart part, Asset<const AudioClip> after, GrabHandler grabbed, SnapHandler snapped) {
        part.root->Show();
        Pulse(HighlighterOn(part.master));
        part.ghost->Show();
        if (after) co_await Say(after);
        part.master->Get<BoxCollider>()->SetEnabled(true);
        part.area->SetEnabled(true);
        Once(part.interactable->Grabbed, grabbed);
        Once(part.zone->Snapped, snapped);
    }

    void Grabbed(const Ref<Object>& master) { StopPulse(HighlighterOn(master)); }

    Routine Fitted(LoosePart part, Fit fit) {
        Log::Info(fit.log);
        if (fit.stopsPulse) StopPulse(HighlighterOn(part.master));
        part.area->SetEnabled(false);
        part.ghost->Destroy();
        for (const Ref<Object>& hidden : fit.hides) hidden->Hide();
        if (fit.shows) fit.shows->Show();
        co_await Chime();
        if (fit.waitsAfterChime) co_await Wait(1000);
        if (fit.confirmation) co_await Say(fit.confirmation);
        CompleteInternalStep();
    }

    Routine Intro() {
        sim->Soil->GetObject().Hide();
        for (const Ref<Object>& later :
             {sim->Scaffolding, sim->SupportingStructure_Pulse, sim->WoodenBoard_Pulse, sim->BasePlate_Pulse,
              sim->ScaffoldPipes_Pulse, sim->Clamp_Pulse, sim->Platform_Pulse, sim->ToeBoard_Pulse,
              sim->Stair_Pulse}) {
            later->Hide();
        }
        co_await Wait(1000);
        co_await Say(sounds().S2_Intro);
        co_await Wait(1000);
        TeleportPlayer(sim->RedTagRailing_WP);
        co_await Say(sounds().S2_Explanation);
        CompleteInternalStep();
    }

    Routine Step_00() {
        co_await Offer(Red(), sounds().S2_Task_0, &S2_ScaffoldingErection::OnRedTagGrabbed,
                       &S2_ScaffoldingErection::OnRedTagSnapped);
    }
    Routine Step_01() {
        TeleportPlayer(sim->ScaffoldLeg_WP);
        co_await Say(sounds().S2_Task_1);
        co_await Offer(Board(), sounds().S2_Task_1_breif, &S2_ScaffoldingErection::OnWoodenBoardGrabbed,
                       &S2_ScaffoldingErection::OnWoodenBoardSnapped);
    }
    Routine Step_02() {
        co_await Offer(Plate(), sounds().S2_Task_2, &S2_ScaffoldingErection::OnSteelPlateGrabbed,
                       &S2_ScaffoldingErection::OnSteelPlateSnapped);
    }
    Routine Step_03_1() {
        co_await Say(sounds().S2_Task_3);
        co_await Offer(Pipe1(), {}, &S2_ScaffoldingErection::OnScaffoldPipe_1_Grabbed,
                       &S2_ScaffoldingErection::OnScaffoldPipe_1_Snapped);
    }
    Routine Step_03_2() {
        co_await Say(sounds().S2_Task_3);
        co_await Offer(Pipe2(), {}, &S2_ScaffoldingErection::OnScaffoldPipe_2_Grabbed,
                       &S2_ScaffoldingErection::OnScaffoldPipe_2_Snapped);
    }
    Routine Step_03_3() {
        co_await Say(sounds().S2_Task_3);
        co_await Offer(Pipe3(), {}, &S2_ScaffoldingErection::OnScaffoldPipe_3_Grabbed,
                       &S2_ScaffoldingErection::OnScaffoldPipe_3_Snapped);
    }
    Routine Step_04() {
        co_await Offer(ClampPart(), sounds().S2_Task_4, &S2_ScaffoldingErection::OnClampGrabbed,
                       &S2_ScaffoldingErection::OnClampSnapped);
    }

    Routine Outro() {
        co_await Say(sounds().S2_Outro);
        co_await Chime();
        co_await Wait(1000);
        CompleteInternalStep();
    }
};

/// The scaffold put up: its parts pulse one by one while they are explained, and between them the trainee
/// lays a spirit level on a ledger to check it is level.
class S3_ScaffoldingParts : public ScaffoldStep {
    SUB_STEPS(Intro, Step_1, Step_2, Step_3, Outro);

public:
    Routine PulseAndWatch(Ref<Object> highlightedObject, Asset<const AudioClip> explanation) {
        Log::Info("Entered Pulse");
        const Ref<ObjectHighlighter> highlighter = HighlighterOn(highlightedObject);
        Pulse(highlighter);
        co_await Say(explanation);
        co_await Chime();
        StopPulse(highlighter);
        co_await Wait(1000);
    }

    /// The level is on the ledger: it is confirmed with the spirit level's own words.
    Routine OnSpiritLevelSnapped() {
        Log::Info("Spirit Level Snapped");
        StopPulse(sim->SpiritLevel_Highlighter);
        sim->SpiritLevel_CollisionArea->SetEnabled(false);
        sim->SpiritLevel_Ghost->Destroy();
        co_await Chime();
        co_await Wait(1000);
        co_await Say(sim->sounds->S3_SpiritLevel_Fin);
        sim->SpiritLevel->Hide();
        CompleteInternalStep();
    }

private:
    Routine Intro() {
        co_await Wait(1000);
        sim->Scaffolding->Show();
        sim->SupportingStructure_Pulse->Hide();
        for (const Ref<Object>& part : {sim->Platform_Pulse, sim->ToeBoard_Pulse, sim->Stair_Pulse})
            part->Show();
        TeleportPlayer(sim->Spawn_WP);
        co_await Say(sim->sounds->S3_Intro);
        CompleteInternalStep();
    }

    Routine Step_1() {
        co_await Wait(1000);
        co_await PulseAndWatch(sim->WoodenBoard_Pulse, sim->sounds->S3_Explanation_1);
        co_await Wait(1000);
        co_await PulseAndWatch(sim->BasePlate_Pulse, sim->sounds->S3_Explanation_2);
        co_await Wait(1000);
        co_await PulseAndWatch(sim->ScaffoldPipes_Pulse, sim->sounds->S3_Explanation_3);
        co_await Wait(1000);
        CompleteInternalStep();
    }

    Routine Step_2() {
        TeleportPlayer(sim->SpiritLevel_WP);
        co_await Say(sim->sounds->S3_SpiritLevel_Exp);
        sim->SpiritLevel->Show();
        Pulse(sim->SpiritLevel_Highlighter);
        sim->SpiritLevel_Ghost->Show();
        co_await Say(sim->sounds->S3_SpiritLevel_Task);
        sim->SpiritLevel_CollisionArea->SetEnabled(true);
        Once(sim->SpiritLevel_Facade->Snapped, &S3_ScaffoldingParts::OnSpiritLevelSnapped);
    }

    Routine Step_3() {
        TeleportPlayer(sim->Spawn_WP);
        co_await PulseAndWatch(sim->Clamp_Pulse, sim->sounds->S3_Explanation_4);
        co_await PulseAndWatch(sim->Platform_Pulse, sim->sounds->S3_Explanation_5);
        co_await PulseAndWatch(sim->ToeBoard_Pulse, sim->sounds->S3_Explanation_6);
        co_await PulseAndWatch(sim->Stair_Pulse, sim->sounds->S3_Explanation_7);
        CompleteInternalStep();
    }

    Routine Outro() {
        co_await Say(sim->sounds->S3_Outro);
        co_await Chime();
        co_await Wait(1000);
        CompleteInternalStep();
    }
};

/// On the scaffold's top, reached unseen: a pipe clamp and then the pipes are taken off, each pulsing while
/// it is explained; two seconds after it is taken it leaves the hand and is gone. Back on the ground the
/// scaffold is gone too.
class S4_DismantlingScaffolds : public ScaffoldStep {
    SUB_STEPS(Intro, Step_01, Step_02, Outro);

public:
    Routine OnClampGrabbed() { co_await TakenOff(sim->PipeClamp_Dismantle, sim->PipeClamp_Highlighter); }
    Routine OnPipeGrabbed() {
        co_await TakenOff(sim->ScaffoldPipes_Dismantle, sim->ScaffoldPipes_Highlighter);
    }

private:
    Routine TakenOff(Ref<Interactable> part, Ref<ObjectHighlighter> highlighter) {
        StopPulse(highlighter);
        co_await Wait(2000);
        part->Ungrab();
        part->GetObject().Hide();
        co_await Chime();
        co_await Wait(1000);
        CompleteInternalStep();
    }

    Routine Intro() {
        co_await Wait(1000);
        FadeToBlack();
        co_await Wait(2000);
        for (const Ref<Object>& shown :
             {sim->Scaffolding, sim->SupportingStructure_Pulse, sim->ScaffoldingParts})
            shown->Show();
        TeleportPlayer(sim->ScaffoldTop_WP);
        FadeToClear();
        co_await Say(sim->sounds->S4_Intro);
        co_await Wait(1000);
        CompleteInternalStep();
    }

    Routine Step_01() {
        Pulse(sim->PipeClamp_Highlighter);
        co_await Say(sim->sounds->S4_Explanation_1);
        co_await Say(sim->sounds->S4_Task_1);
        sim->PipeClamp_Collider->SetEnabled(true);
        Once(sim->PipeClamp_Dismantle->Grabbed, &S4_DismantlingScaffolds::OnClampGrabbed);
    }

    Routine Step_02() {
        Pulse(sim->ScaffoldPipes_Highlighter);
        co_await Say(sim->sounds->S4_Explanation_2);
        co_await Say(sim->sounds->S4_Task_2);
        sim->ScaffoldPipes_Collider->SetEnabled(true);
        Once(sim->ScaffoldPipes_Dismantle->Grabbed, &S4_DismantlingScaffolds::OnPipeGrabbed);
    }

    Routine Outro() {
        co_await Say(sim->sounds->S4_PreOutro_1);
        co_await Wait(1000);
        co_await Say(sim->sounds->S4_PreOutro_2);
        TeleportPlayer(sim->Spawn_WP);
        sim->Scaffolding->Hide();
        co_await Say(sim->sounds->S4_Outro);
        co_await Chime();
        co_await Wait(1000);
        CompleteInternalStep();
    }
};

}  // namespace

void m6::RegisterErectionSteps(Registry& registry) {
    registry
        .Add<S0_Introduction, S1_PPE, S2_ScaffoldingErection, S3_ScaffoldingParts, S4_DismantlingScaffolds>();
}

}  // namespace tavik
