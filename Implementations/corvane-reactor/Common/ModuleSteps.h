#pragma once

#include <functional>

#include "Framework/Platform/InModule/PersistentMenuHandler.h"
#include "Framework/Platform/Widgets/CustomButton.h"
#include "Framework/Runtime/Mechanics/SurfaceCleaner.h"
#include "Framework/Runtime/PlatformLink.h"
#include "Implementations/corvane-reactor/Common/ReactorStep.h"

namespace tavik {

/// The steps that every reactor module begins and ends with: the start in the lobby, the introduction
/// with the safety checklist, and the last wipe before the completion screen. A module's own step derives
/// from one of them, names its sub-steps and gives its places, lines and waits; the rest is here once.
/// `Sim` has `SafetyGuidelineMenu`, `PersistentMenu`, `StartButtonForTrainer`, `playerRig`, `teleporter`,
/// `sounds` and `audioManager`.

/// Where the start puts everyone, and how long they stand before they may walk.
struct StartPlaces {
    /// Where the in-module menu stands in the lobby.
    Ref<Object> menu;
    /// Where one who trains alone goes: at the work, since the introduction moves nobody who is alone.
    Ref<Object> alone;
    Ref<Object> trainer;
    /// One for each trainee place, taken by (place in room - 1) mod 3.
    std::vector<Ref<Object>> trainees;
    /// Before the placement, and after it until the rig may walk and the start is taken.
    float beforeMs = 0;
    float settleMs = 5000;
    /// A trainee's menu says that the trainer is awaited; the menu's side icons show once it starts.
    bool waitingScreen = true;
    bool sideIcons = true;
};

/// Everyone to their place in the lobby, and the trainer's start; one who trains alone goes straight on.
/// A start pressed before the listener is there, by the trainer or through the room while this member was
/// still being placed, is remembered and starts this member as soon as it listens.
template <class Sim>
class ModuleStart : public ReactorStep<Sim> {
protected:
    using Base = ReactorStep<Sim>;
    using SubStep = StepScriptBase::SubStep;
    SUB_STEPS(InternalStepOne);

    virtual StartPlaces Places() = 0;

    void OnEnter() override { this->StartSubSteps(); }

    void InternalStepOne() {
        places_ = Places();
        waiting_ = true;
        // Out of reach until the trainer may use it, and never for a trainee; its object stays, and hears
        // the room's press from the first moment.
        Base::ShowStartControl(this->sim->StartButtonForTrainer, false);
        this->sim->playerRig->SetAxisMovement(false);
        if (places_.beforeMs > 0) {
            After(places_.beforeMs, &ModuleStart::PlaceEveryone);
        } else {
            PlaceEveryone();
        }
    }

    void PlaceEveryone() {
        Sim& sim = *this->sim;
        sim.SafetyGuidelineMenu->Show();
        sim.SafetyGuidelineMenu->SetPose(places_.menu->GetPose());
        if (!InSharedRoom()) {
            this->Teleporter(places_.alone, true);
            waiting_ = false;
            this->CompleteInternalStep();
        } else if (LocalRole() == e_UserRole::trainee) {
            Base::ShowStartControl(sim.StartButtonForTrainer, false);
            this->MultiplayerTeleporter(places_.trainer, places_.trainees, true);
            if (places_.waitingScreen) sim.PersistentMenu->UpdateWaitingScreenForTrainee();
        } else {
            // It shows once the trainer may walk up to it, in the lobby: a room that comes on from another
            // module starts with the trainer still where that one ended.
            Base::ShowStartControl(sim.StartButtonForTrainer, false);
            this->Teleporter(places_.trainer, true);
        }
        if (places_.settleMs > 0) {
            After(places_.settleMs, &ModuleStart::Settled);
        } else {
            Settled();
        }
    }

    /// The rig may walk, the trainer's start shows, and it is taken: at once if it was pressed already.
    void Settled() {
        Sim& sim = *this->sim;
        sim.playerRig->SetPseudoBody(true);
        sim.playerRig->SetAxisMovement(true);
        if (!waiting_) return;
        if (LocalRole() != e_UserRole::trainee) Base::ShowStartControl(sim.StartButtonForTrainer, true);
        this->Once(sim.StartButtonForTrainer->OnButtonDown, &ModuleStart::OnStartPressed);
    }

    void OnStartPressed() {
        if (!waiting_) return;
        waiting_ = false;
        this->CompleteInternalStep();
    }

    void OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) override {
        if (args.CompletedStepIndex != 0) return;
        PutAwayStartControl();
        if (!places_.sideIcons) return;
        const Ref<PersistentMenuHandler> menu = this->sim->PersistentMenu;
        if (menu->safetyGuidelinesIcon) menu->safetyGuidelinesIcon->Show();
        if (menu->modulesIcon) menu->modulesIcon->Show();
    }

private:
    Routine After(float ms, void (ModuleStart::*then)()) {
        co_await Base::Wait(ms);
        (this->*then)();
    }
    Routine PutAwayStartControl() {
        // The press that ends the step is still on its way to the others, and a hidden control sends nothing.
        co_await NextFrame();
        Base::ShowStartControl(this->sim->StartButtonForTrainer, false);
    }

    StartPlaces places_;
    bool waiting_ = false;
};

/// The introduction: the menu beside the work, the room's members taken inside to their places (one who
/// is alone stays where the start put them), the opening lines and the safety checklist. A module's
/// introduction names its sub-steps `SafetyChecklist` (or `Introduction`, `IntroDuction`) and, where a
/// closing line follows, `FinishingUp` (the steps screen back, the line, `closingAfterMs`) or `Outro`
/// (`closingBeforeMs`, the line, the chime, `closingAfterMs`, the checklist left as it is; also named
/// `EndOfStep` and `OnStepComplete`). An introduction that goes otherwise is written on the words it uses:
/// `TakeInside`, `SayLines`, `ShowChecklist`.
template <class Sim>
class ModuleIntroduction : public ReactorStep<Sim> {
protected:
    using Base = ReactorStep<Sim>;
    using Line = ScriptLine;

    struct Script {
        /// Where the menu stands inside.
        Ref<Object> menu;
        Ref<Object> trainer;
        std::vector<Ref<Object>> trainees;
        /// What is said before the checklist opens, after a pause of 2500 ms in which the screen clears.
        std::vector<Line> opening;
        /// Rich text; empty leaves the panel's own.
        std::string checklist;
        /// How long the checklist stands before the sub-step ends, and whether a chime ends it.
        float checklistMs = 3000;
        bool chime = true;
        float afterChimeMs = 0;
        /// The closing line of `FinishingUp` or `Outro`, and the waits around it.
        Asset<const AudioClip> closing;
        float closingAfterMs = 1000;
        float closingBeforeMs = 0;
        /// The module's own setting up of the vessel as the step begins (dirt, floors).
        std::function<void()> prepare;
    };

    virtual Script Lines() = 0;

    void OnEnter() override {
        script_ = Lines();
        this->sim->SafetyGuidelineMenu->SetPose(script_.menu->GetPose());
        this->sim->PersistentMenu->BackToSteps();
        if (script_.prepare) script_.prepare();
        this->StartSubSteps();
    }

    Routine SafetyChecklist() {
        this->sim->SafetyGuidelineMenu->SetPose(script_.menu->GetPose());
        co_await this->TakeInside({.trainer = script_.trainer, .trainees = script_.trainees});
        co_await this->SayLines(script_.opening);
        co_await this->ShowChecklist(script_.checklist, script_.checklistMs);
        if (script_.chime) {
            this->Play(this->ChimeSound());
            if (script_.afterChimeMs > 0) co_await Base::Wait(script_.afterChimeMs);
        }
        this->CompleteInternalStep();
    }
    Routine Introduction() { return SafetyChecklist(); }
    Routine IntroDuction() { return SafetyChecklist(); }

    Routine FinishingUp() {
        this->sim->PersistentMenu->BackToSteps();
        co_await this->Say(script_.closing, script_.closingAfterMs);
        this->CompleteInternalStep();
    }

    Routine Outro() {
        if (script_.closingBeforeMs > 0) co_await Base::Wait(script_.closingBeforeMs);
        if (script_.closing) co_await this->Say(script_.closing);
        this->Play(this->ChimeSound());
        co_await Base::Wait(script_.closingAfterMs);
        this->CompleteInternalStep();
    }
    Routine EndOfStep() { return Outro(); }
    Routine OnStepComplete() { return Outro(); }

    Script script_;
};

/// The last wipe: the cloth appears before the trainee, is taken, the dirty spots are wiped until the
/// cleaner is done, the cloth is put away and, after the closing lines, the completion screen opens. A
/// module's cleanup names its sub-steps `GrabCloth, CleanDirt` (or `ClothGrab, Cleaning`), and then:
/// - nothing more: the closing lines follow the put-away cloth, and the step ends with the wipe;
/// - `FinishingUp`: the closing lines are a sub-step of their own, and the completion screen opens as it
///   completes;
/// - `PersistentMenu`: after `closingFirstMs`, the closing lines, the completion screen, the lines of
///   `afterScreen`; the sub-step never completes, so the module stays on its completion screen.
/// Elsewhere than `PersistentMenu`, `afterScreen` lines are said over the open completion screen too. A
/// grab or a finished wipe that reached this member from the room before it listened counts. A cleanup
/// that does more first (a teleport back, a floor) awaits that in its own `GrabCloth` before this one's.
template <class Sim>
class ModuleCleanup : public ReactorStep<Sim> {
protected:
    using Base = ReactorStep<Sim>;

    struct Script {
        Ref<InteractableEventSync> cloth;
        std::vector<Ref<ObjectHighlighter>> dirt;
        /// Before the cloth appears: a pause, then `shown`.
        float firstMs = 2000;
        Asset<const AudioClip> shown;
        /// After the cloth has grown, then the line that asks for it, repeated until it is taken.
        float grownMs = 3000;
        Asset<const AudioClip> take;
        /// Between the dirt's glow and the wipe.
        float dirtMs = 2000;
        /// How long the cloth lies where it was let go before it goes, and the closing lines begin.
        float putAwayMs = 1000;
        std::vector<Asset<const AudioClip>> closing;
        float betweenClosingMs = 0;
        std::vector<Asset<const AudioClip>> afterScreen;
        float closingFirstMs = 0;
        /// The pop of each grab of the cloth; the step's grab effect when not given.
        Asset<const AudioClip> grabSound;
        /// The line that asks for the cloth is the first saying of its reminder, which then comes again
        /// every its length and 7 s; the cloth may be taken once it has been said.
        bool remindAtOnce = false;
        /// No reminder: `take` is said once.
        bool remind = true;
        /// The cloth glows on while it wipes, until the wipe is done.
        bool glowsWhileWiping = false;
        /// The cloth's glow, the cleaner and its progress, where they are not the cloth's own glow and the
        /// module's `dirtHandler` and `progressCircle`: a second cloth set.
        Ref<ObjectHighlighter> clothGlow;
        Ref<Object> cleaner;
        Ref<Object> progress;
        /// How the cloth grows in.
        Growth growth;
    };

    virtual Script Lines() = 0;

    void OnEnter() override {
        script_ = Lines();
        if (script_.grabSound) this->effects.grab = Sound{script_.grabSound};
        wipe_ = {.cloth = script_.cloth,
                 .dirt = script_.dirt,
                 .cleaner = script_.cleaner ? script_.cleaner : Ref<Object>{this->sim->dirtHandler},
                 .progress = script_.progress ? script_.progress : Ref<Object>{this->sim->progressCircle},
                 .clothGlow = script_.clothGlow,
                 .glowsWhileWiping = script_.glowsWhileWiping};
        this->StartSubSteps();
    }

    Routine GrabCloth() {
        if (script_.firstMs > 0) co_await Base::Wait(script_.firstMs);
        co_await this->Say(script_.shown);
        this->ShowCloth(wipe_, script_.growth);
        co_await Base::Wait(script_.grownMs);
        if (script_.remind && script_.remindAtOnce) {
            co_await this->Remind(Reminder{.clip = script_.take});
        } else {
            co_await this->Say(script_.take);
            if (script_.remind) this->RemindLater(script_.take);
        }
        this->HandOverCloth(wipe_);
    }
    Routine ClothGrab() { return GrabCloth(); }

    Routine CleanDirt() {
        this->PulseDirt(wipe_, true);
        if (script_.dirtMs > 0) co_await Base::Wait(script_.dirtMs);
        this->ShowCleaner(wipe_);
        this->WhenWiped(wipe_);
    }
    Routine Cleaning() { return CleanDirt(); }

    Routine FinishingUp() {
        co_await this->SayAll(script_.closing, script_.betweenClosingMs);
        this->CompleteInternalStep();
    }

    Routine PersistentMenu() {
        if (script_.closingFirstMs > 0) co_await Base::Wait(script_.closingFirstMs);
        co_await Close();
    }

    void OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) override {
        if (args.CompletedStepIndex == 1) PutAwayTheCloth(this->SubStepNames().size() == 2);
        if (args.CompletedStepIndex == 2) {
            this->sim->PersistentMenu->OpenCompletionScreen();
            if (!script_.afterScreen.empty()) this->SayAll(script_.afterScreen, script_.betweenClosingMs);
        }
    }

    const Wipe& TheWipe() const { return wipe_; }

private:
    Routine PutAwayTheCloth(bool thenTheEnd) {
        co_await this->PutAwayCloth(wipe_, script_.putAwayMs);
        if (thenTheEnd) co_await Close();
    }
    Routine Close() {
        co_await this->SayAroundCompletion(
            {.before = script_.closing, .after = script_.afterScreen, .betweenMs = script_.betweenClosingMs});
    }

    Script script_;
    Wipe wipe_;
};

}  // namespace tavik
