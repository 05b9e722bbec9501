/*
 * Finds rig parts that were left unset, switches parts on and off, and runs a fade-and-teleport.
 * `TeleportPlayer` starts the fade and a timed routine, the routine teleports after the wait, and
 * `TeleportDone` clears the screen. `isTeleporting` spans the whole sequence and turns away a
 * second request.
 */
#include "Framework/Runtime/Player/PlayerRig.h"

#include "Framework/Runtime/PlatformLink.h"

namespace tavik {

void PlayerRig::FillReferences() {
    Log::Info("Filling References");
    try {
        // Only unset references are searched for, so an assigned part is kept.
        if (!fadeController) fadeController = GetObject().GetInChildren<FadeController>(Search::All);
        if (!teleporterFacade) teleporterFacade = GetObject().GetInChildren<Teleporter>(Search::All);
        if (!voiceView && InSharedRoom()) {
            voiceView = Get<VoiceView>();
            if (voiceView) voiceView->recorder = VoiceRecorder::Primary();
        }
        Log::Info("Done!");
    } catch (const std::exception&) {
        // A rig without one of its parts still works for what it has.
    }
}

void PlayerRig::SetFade(bool fade) {
    if (fade) {
        fadeController->FadeInScreen();
    } else {
        fadeController->FadeOutScreen();
    }
}

void PlayerRig::SetPseudoBody(bool _val) {
    pseudoBodyFacade->SetActive(_val);
}

void PlayerRig::SetAxisMovement(bool _val) {
    AxisMoveSlide->SetActive(_val);
}

void PlayerRig::SetAxisRotation(bool _val) {
    AxisMoveSnapRotate->SetActive(_val);
}

Ref<Interactor> PlayerRig::GetInteractor(HandType hand) const {
    switch (hand) {
    case HandType::RightHand: return RightInteractorFacade;
    case HandType::LeftHand: return LeftInteractorFacade;
    case HandType::None: break;
    }
    return {};
}

void PlayerRig::TeleportPlayer(Ref<Object> target) {
    if (isTeleporting) {
        Log::Warning("Player is already teleporting, suspending new teleport ask");
        return;
    }
    // Set before the wait begins, so a request made while the screen darkens is already refused.
    isTeleporting = true;
    teleportSequence.Stop();
    fadeController->FadeOutScreen();
    teleportSequence = StartTeleportSequence(target);
}

TimedRoutine PlayerRig::StartTeleportSequence(Ref<Object> target) {
    co_await Wait(Seconds{teleportWaitTime});
    // Added before the call, because `Teleported` may be raised inside `Teleport`. If it has not
    // been raised by the time the call returns, the check below counts the teleport as failed.
    teleporterFacade->Teleported.Add(this, [this](const Pose&) { TeleportDone(); });
    teleporterFacade->Teleport(target);
    // A teleporter that could not go there says nothing; the screen must not stay black for good.
    if (isTeleporting) {
        Log::Warning("{} did not teleport; the screen clears again", GetObject().Path());
        TeleportDone();
    }
}

void PlayerRig::TeleportDone() {
    fadeController->FadeInScreen();
    isTeleporting = false;
    // Each teleport adds its own handler; left in place, it would make the next teleport finish
    // twice.
    teleporterFacade->Teleported.RemoveAll(this);
}

}  // namespace tavik
