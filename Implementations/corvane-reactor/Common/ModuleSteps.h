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
            sim.PersistentMenu->UpdateWaitingScreenForTrainee();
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
/// introduction names its sub-steps `SafetyChecklist` (or `Introduction`) and, where a closing line
/// follows with the steps screen back, `FinishingUp`.
template <class Sim>
class ModuleIntroduction : public ReactorStep<Sim> {
protected:
    using Base = ReactorStep<Sim>;

    /// One line of the opening: said, then `afterMs`; or the chime, then `afterMs`.
    struct Line {
        Asset<const AudioClip> clip;
        float afterMs = 0;
        bool effect = false;
    };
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
        /// Said in `FinishingUp` with the steps screen back, then `closingAfterMs`.
        Asset<const AudioClip> closing;
        float closingAfterMs = 1000;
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
        Sim& sim = *this->sim;
        sim.SafetyGuidelineMenu->SetPose(script_.menu->GetPose());
        if (InSharedRoom()) {
            co_await this->Say(sim.sounds->Teleport_Inside);
            this->MultiplayerTeleporter(script_.trainer, script_.trainees);
        }
        co_await Base::Wait(2500);
        for (const Line& line : script_.opening) {
            if (line.effect) {
                this->PlaySFXAudio(line.clip);
                co_await Base::Wait(line.afterMs);
            } else {
                co_await this->Say(line.clip, line.afterMs);
            }
        }
        sim.PersistentMenu->OpenSafetyChecklist();
        if (!script_.checklist.empty()) sim.PersistentMenu->SetSafetyChecklistText(script_.checklist);
        co_await Base::Wait(script_.checklistMs);
        if (script_.chime) {
            this->PlaySFXAudio(sim.sounds->BB_Chime);
            if (script_.afterChimeMs > 0) co_await Base::Wait(script_.afterChimeMs);
        }
        this->CompleteInternalStep();
    }
    Routine Introduction() { return SafetyChecklist(); }

    Routine FinishingUp() {
        this->sim->PersistentMenu->BackToSteps();
        co_await this->Say(script_.closing, script_.closingAfterMs);
        this->CompleteInternalStep();
    }

    Script script_;
};

/// The last wipe: the cloth appears before the trainee, is taken, the dirty spots are wiped until the
/// cleaner is done, the cloth is put away and, after the closing lines, the completion screen opens. A
/// module's cleanup names its sub-steps `GrabCloth, CleanDirt`, and `FinishingUp` where the closing lines
/// are a sub-step of their own (the completion screen then opens as it completes, before the step ends).
/// A grab or a finished wipe that reached this member from the room before it listened counts.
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
        /// The pop of each grab of the cloth; the shared one when not given.
        Asset<const AudioClip> grabSound;
        /// The line that asks for the cloth is the first saying of its reminder, which then comes again
        /// every its length and 7 s; the cloth may be taken once it has been said.
        bool remindAtOnce = false;
        /// The cloth glows on while it wipes, until the wipe is done.
        bool glowsWhileWiping = false;
    };

    virtual Script Lines() = 0;

    void OnEnter() override {
        script_ = Lines();
        if (!script_.grabSound) script_.grabSound = this->sim->sounds->Sfx_Pop;
        this->StartSubSteps();
    }

    Routine GrabCloth() {
        const Ref<InteractableEventSync> cloth = script_.cloth;
        if (script_.firstMs > 0) co_await Base::Wait(script_.firstMs);
        co_await this->Say(script_.shown);
        this->PlaySFXAudio(this->sim->sounds->Introduction_SE);
        cloth->Show();
        Base::SetGrab(cloth, false);
        Base::SpawnAnimation(cloth->GetObject());
        co_await Base::Wait(script_.grownMs);
        if (script_.remindAtOnce) {
            co_await this->Remind(script_.take);
        } else {
            co_await this->Say(script_.take);
        }
        Base::SetGrab(cloth, true);
        this->PlaySFXAudio(this->sim->sounds->Blinking_SE);
        Base::Pulse(cloth->template Get<ObjectHighlighter>());
        if (!script_.remindAtOnce) this->RemindLater(script_.take);
        pop_ = cloth->Grabbed.Add(this, [this] { this->PlaySFXAudio(script_.grabSound); });
        this->Once(cloth->Grabbed, &ModuleCleanup::OnClothGrabbed);
    }

    void OnClothGrabbed() {
        if (!script_.glowsWhileWiping) script_.cloth->template Get<ObjectHighlighter>()->StopPulse();
        this->sim->audioManager->StopRepeatingReminder();
        this->CompleteInternalStep();
    }

    Routine CleanDirt() {
        this->PlaySFXAudio(this->sim->sounds->Blinking_SE);
        for (const Ref<ObjectHighlighter>& dirt : script_.dirt) Base::Pulse(dirt, true);
        if (script_.dirtMs > 0) co_await Base::Wait(script_.dirtMs);
        std::vector<Asset<Material>>& materials = SurfaceCleaner::dirtMat();
        materials.clear();
        for (const Ref<ObjectHighlighter>& dirt : script_.dirt)
            materials.push_back(dirt->template Get<MeshRenderer>()->SharedMaterial());
        this->sim->dirtHandler->Show();
        this->sim->progressCircle->Show();
        this->Once(SurfaceCleaner::CleaningDone(), &ModuleCleanup::OnCleaningDone);
    }

    void OnCleaningDone() {
        for (const Ref<ObjectHighlighter>& dirt : script_.dirt) dirt->StopPulse();
        script_.cloth->template Get<ObjectHighlighter>()->StopPulse();
        this->sim->dirtHandler->Hide();
        this->sim->progressCircle->Hide();
        this->sim->audioManager->StopRepeatingReminder();
        this->CompleteInternalStep();
    }

    Routine FinishingUp() {
        co_await SayClosing();
        this->CompleteInternalStep();
    }

    void OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) override {
        if (args.CompletedStepIndex == 1) PutAwayTheCloth(this->SubStepNames().size() == 2);
        if (args.CompletedStepIndex == 2) this->sim->PersistentMenu->OpenCompletionScreen();
    }

private:
    Routine PutAwayTheCloth(bool thenTheEnd) {
        const Ref<InteractableEventSync> cloth = script_.cloth;
        pop_.Cancel();
        Base::SetGrab(cloth, false);
        Base::Release(cloth);
        this->PlaySFXAudio(this->sim->sounds->BB_Chime);
        // It lies where it was let go a moment, so that the room sees where it came to rest, and then goes.
        co_await Base::Wait(script_.putAwayMs);
        cloth->Hide();
        if (!thenTheEnd) co_return;
        co_await SayClosing();
        this->sim->PersistentMenu->OpenCompletionScreen();
    }
    Routine SayClosing() {
        for (size_t i = 0; i < script_.closing.size(); ++i) {
            if (i > 0 && script_.betweenClosingMs > 0) co_await Base::Wait(script_.betweenClosingMs);
            co_await this->Say(script_.closing[i]);
        }
    }

    Script script_;
    Subscription pop_;
};

}  // namespace tavik
