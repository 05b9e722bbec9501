#pragma once

#include "Engine/Physics/Collider.h"
#include "Framework/Runtime/PlatformLink.h"
#include "Implementations/kalmor-simulation/Common/PlantStep.h"

namespace tavik {

/// How one module's protective-equipment step runs its three sub-steps. The modules share the steps and
/// differ in the order of a few actions, which these name.
struct PPEForm {
    /// The notice: when the button is listened to, and the order of the wait, the teleport and the clip.
    enum class Notice {
        ListenWaitTeleportSpeak,  // listen, 0.5 s, teleport, the clip
        ListenTeleportWaitSpeak,  // listen, teleport, 500 ms, the clip
        TeleportWaitSpeakListen,  // teleport, 500 ms, the clip, listen
        WaitTeleportSpeakListen,  // 500 ms, teleport, the clip, listen
    };
    /// Agreeing: hide the panel and stop the voice, then the chime as an effect; or stop listening, hide
    /// the panel, then the chime as voice.
    enum class Agree { HideStopChime, UnlistenHideChime };
    /// The introduction to the kit.
    enum class Intro {
        TeleportListenSpeak,     // teleport, listen, 1 s, intro, explanation
        TeleportListenSpeakAll,  // teleport, 500 ms, listen, intro, explanation(s), reminder
        WaitListenSpeak,         // 1500 ms, listen, intro, explanation
        WaitSpeakAllListen,      // 1 s, intro, both explanations, reminder, listen
    };

    Notice notice = Notice::ListenWaitTeleportSpeak;
    Agree agree = Agree::HideStopChime;
    Intro intro = Intro::TeleportListenSpeak;
    /// The clip after the intro's first explanation, where the intro speaks them all.
    bool secondExplanation = false;
    /// Each item let go of chimes.
    bool releaseChime = true;
    /// The last item worn stops the voice, a reminder still playing included.
    bool doneStopsVoice = false;
    /// A chime after the closing words.
    bool chimeAfterOutro = false;
    /// The module's own helpers speak, which may skip the voice-over; else the step's copies do.
    bool moduleSpeaks = false;
    /// The module hears each item as it is worn (`ItemWorn`), from when the kit is listened to until the
    /// step ends, the last item included.
    bool hearsEachItem = false;
};

/// The step that opens a plant module: the trainee agrees to the safety notice, is taken to the changing
/// room, hears what to wear and puts on each item of the kit, with pulses and a reminder if they hesitate.
///
/// The kit cannot be taken before the step lets it, so that an item worn during the notice is not lost.
/// `Button` is the notice's button, networked (its release carries a flag, which is ignored) or local. A
/// notice without a button of its own has its press bound in the scene to `OnOkButtonPressed(col)`.
///
/// In a shared room each member's notice ends at its own moment, and one member's press reaches the others
/// at once; a member who listens only after the notice keeps a press that came before, and takes it then.
template <std::derived_from<PlantSim> SimType, class Button>
class PPEStep : public PlantStep<SimType> {
public:
    void OnEnter() override {
        sim->KitManager->SetPPEInteractions(false);
        AtEntry();
        if (InSharedRoom() && NoticeButton())
            NoticeButton()->ButtonReleased.Add(this, &PPEStep::KeepEarlyPress);
        if (Form().releaseChime) {
            for (const Ref<Interactable>& item : sim->KitManager->GetPPEInteractables()) {
                item->Ungrabbed.Add(this, &PPEStep::OnPPEObjectUngrabbed);
            }
        }
        this->StartSubSteps();
    }

    void OnExit() override {
        PPEKitWearer::OnPPEObjectDisabled().Remove(this, &PPEStep::PPEKitWearer_OnPPEObjectDisabled);
        PlantStep<SimType>::OnExit();
    }

    /// The notice's own button was let go.
    void NoticeReleased() { Accept({}); }

    /// The press of a notice that the scene binds here, with the pressed button's collider, which is
    /// switched off once agreed. A scene event may come twice (a button releases for each hand that
    /// leaves it, and a room mirrors a press), so only the first press while the notice is up counts.
    void OnOkButtonPressed(Ref<Collider> col) {
        if (this->CurrentSubStep() == 0) Accept(std::move(col));
    }
    OPERATION(OnOkButtonPressed);

    /// An item of the kit is worn; the kit manager has heard of it first.
    void PPEKitWearer_OnPPEObjectDisabled(Ref<Object> item) { ItemWorn(item); }

    /// The last item is on.
    void PPEKitManager_OnPPEObjectsRemoved() {
        Log::Info("all ppe objects removed");
        if (Form().doneStopsVoice) {
            sim->audioManager->StopAudio(sim->sounds->PPE_Explanation);
            sim->audioManager->StopAudio(sim->sounds->PPE_Intro);
        }
        PPEKitManager::OnPPEObjectsRemoved().Remove(this, &PPEStep::PPEKitManager_OnPPEObjectsRemoved);
        this->CompleteInternalStep();
    }

    void OnPPEObjectUngrabbed() { this->PlaySFXAudio(sim->sounds->sfxChime); }

protected:
    using PlantStep<SimType>::sim;

    virtual PPEForm Form() const = 0;
    virtual Ref<Object> WarpPoint() const = 0;
    virtual Ref<Object> Panel() const = 0;
    /// None where the scene binds the notice's press to `OnOkButtonPressed(col)`.
    virtual Ref<Button> NoticeButton() const { return {}; }
    /// At the step's entry, with the kit out of reach: what the module shows of its changing room.
    virtual void AtEntry() {}
    /// Each item worn, where the form hears each item.
    virtual void ItemWorn(const Ref<Object>& /*item*/) {}
    virtual Asset<const AudioClip> NoticeClip() const { return sim->sounds->Disclaimer; }
    /// Through the module's pulse helper, with `PPE_Reminder` after 5 s.
    virtual void StartPPEPulsing() = 0;
    virtual void StopPPEPulsing() = 0;

    Routine Disclaimer() {
        using Notice = PPEForm::Notice;
        const Notice order = Form().notice;
        if (order == Notice::ListenWaitTeleportSpeak || order == Notice::ListenTeleportWaitSpeak) Listen();
        if (order == Notice::ListenWaitTeleportSpeak) {
            co_await this->WaitForSeconds(0.5f);
            this->TeleportPlayer(WarpPoint());
        } else if (order == Notice::WaitTeleportSpeakListen) {
            co_await this->Wait(500);
            this->TeleportPlayer(WarpPoint());
            sim->KitManager->SetPPEInteractions(false);
        } else {
            this->TeleportPlayer(WarpPoint());
            co_await this->Wait(500);
        }
        co_await Speak(NoticeClip());
        if (order == Notice::TeleportWaitSpeakListen || order == Notice::WaitTeleportSpeakListen) Listen();
    }

    Routine Intro() {
        using Form_ = PPEForm::Intro;
        const PPEForm form = Form();
        auto& sounds = sim->sounds;
        switch (form.intro) {
        case Form_::TeleportListenSpeak:
            this->TeleportPlayer(WarpPoint());
            sim->KitManager->SetPPEInteractions(false);
            ListenToKit();
            co_await this->WaitForSeconds(1);
            co_await Speak(sounds->PPE_Intro);
            co_await Speak(sounds->PPE_Explanation);
            break;
        case Form_::TeleportListenSpeakAll:
            this->TeleportPlayer(WarpPoint());
            co_await this->Wait(500);
            sim->KitManager->SetPPEInteractions(false);
            ListenToKit();
            co_await SpeakAll(form.secondExplanation);
            break;
        case Form_::WaitListenSpeak:
            co_await this->Wait(1500);
            ListenToKit();
            co_await Speak(sounds->PPE_Intro);
            co_await Speak(sounds->PPE_Explanation);
            break;
        case Form_::WaitSpeakAllListen: co_await this->WaitForSeconds(1); co_await SpeakAll(true);
        }
        sim->KitManager->SetPPEInteractions(true);
        StartPPEPulsing();
        if (form.intro == Form_::WaitSpeakAllListen) ListenToKit();
    }

    Routine Outro() {
        StopPPEPulsing();
        co_await this->WaitForSeconds(1);
        co_await Speak(sim->sounds->PPE_Outro, 1);
        if (Form().chimeAfterOutro) co_await Speak(sim->sounds->sfxChime);
        this->CompleteInternalStep();
    }

private:
    void Listen() {
        listening_ = true;
        if (std::exchange(pressedEarly_, false)) {
            Accept({});
            return;
        }
        if (NoticeButton()) NoticeButton()->ButtonReleased.Add(this, &PPEStep::NoticeReleased);
    }
    void KeepEarlyPress() {
        if (!listening_ && this->CurrentSubStep() == 0) pressedEarly_ = true;
    }
    void Unlisten() {
        if (NoticeButton()) NoticeButton()->ButtonReleased.Remove(this, &PPEStep::NoticeReleased);
    }
    void ListenToKit() {
        PPEKitManager::OnPPEObjectsRemoved().Add(this, &PPEStep::PPEKitManager_OnPPEObjectsRemoved);
        // Until the step ends, not the kit: the last item's news reaches the kit manager first, and the
        // kit's end would otherwise take this listener away before it hears that item.
        if (Form().hearsEachItem) {
            PPEKitWearer::OnPPEObjectDisabled().Add(this, &PPEStep::PPEKitWearer_OnPPEObjectDisabled);
        }
    }

    Routine Accept(Ref<Collider> col) {
        if (std::exchange(agreed_, true)) co_return;
        // Before the chime, so that a second press while it sounds does not end the next sub-step too.
        Unlisten();
        if (Form().agree == PPEForm::Agree::HideStopChime) {
            Panel()->Hide();
            sim->audioManager->StopAudio(NoticeClip());
            co_await this->PlayAudioAndWait(sim->sounds->sfxChime, 0, true);
        } else {
            Panel()->Hide();
            co_await Speak(sim->sounds->sfxChime);
        }
        if (col) col->SetEnabled(false);
        this->CompleteInternalStep();
    }

    bool listening_ = false;
    bool agreed_ = false;
    bool pressedEarly_ = false;

    tavik::Wait Speak(Asset<const AudioClip> clip, int extra = 0) {
        return Form().moduleSpeaks ? sim->PlayAudioAndWait(clip, extra) : this->PlayAudioAndWait(clip, extra);
    }

    Routine SpeakAll(bool second) {
        co_await Speak(sim->sounds->PPE_Intro);
        co_await Speak(sim->sounds->PPE_Explanation);
        if (second) co_await Speak(sim->sounds->PPE_Explanation2);
        co_await Speak(sim->sounds->PPE_Reminder);
    }
};

}  // namespace tavik
