/*
 * Finds the local player's rig and teleporter, and runs a module's teleports and screen fades
 * through them. Creation makes the first search; a teleport or a fade searches again while its own
 * reference is still empty, so a rig that spawns late is picked up on first use. The search fills
 * only empty references, so what the scene names is kept. The audio and animation waits hand over
 * to the shared plant helpers.
 */
#include "Implementations/kalmor-simulation/Common/PlantSim.h"

#include "Engine/Core/Log.h"
#include "Engine/Interaction/TrackedRig.h"
#include "Framework/Runtime/Player/PlayerRig.h"
#include "Framework/Runtime/Player/PlayerSpawner.h"

namespace tavik {

void PlantSim::OnCreate() {
    SimScript::OnCreate();
    if (!teleporter || !playerRig) FindTeleporter();
}

void PlantSim::FindTeleporter() {
    if (const Ref<PlayerSpawner> spawner = PlayerSpawner::Instance(); spawner && spawner->localPlayer) {
        if (const Ref<PlayerRig> rig = spawner->localPlayer->Get<PlayerRig>()) {
            if (!teleporter) teleporter = rig->GetTeleporter();
            if (!playerRig) playerRig = rig;
        }
    }
    if (teleporter && playerRig) return;
    // Without a spawner: the rig that this member wears, as the others' copies have their tracking off.
    for (const Ref<TrackedRig>& rig : GetWorld().FindAll<TrackedRig>()) {
        if (!rig->IsEnabled()) continue;
        const Object& wearer = rig->GetObject();
        if (!teleporter) teleporter = wearer.GetInChildren<Teleporter>(Search::All);
        if (!playerRig) playerRig = wearer.GetInParents<PlayerRig>();
        // The teleporter alone ends the search: if it was known beforehand, only the first enabled
        // rig is asked for its PlayerRig.
        if (teleporter) return;
    }
}

void PlantSim::TeleportPlayer(Ref<Object> teleportPosition, bool /*shouldRotate*/) {
    // A rig that came after the module.
    if (!teleporter) FindTeleporter();
    plant::TeleportPlayer(teleporter, teleportPosition);
}

void PlantSim::SetFade(bool clear) {
    if (!playerRig) FindTeleporter();
    // Without a rig the call only warns, and the caller carries on: a step's `UnderFade` still
    // runs its change, in full view.
    if (!playerRig) return Log::Warning("there is no rig to fade the view of");
    playerRig->SetFade(clear);
}

Wait PlantSim::PlayAudioAndWait(Asset<const AudioClip> clip, int timeInSeconds, bool isSFX) {
    return plant::PlayAudioAndWait(audioManager, clip, timeInSeconds, isSFX);
}

Wait PlantSim::PlayAnimationAndWait(Ref<AnimationPlayer> animation, std::string animationName,
                                    int extraDelay) {
    return plant::PlayAnimationAndWait(animation, animationName, extraDelay);
}

std::vector<Ref<ObjectHighlighter>> PlantSim::KitHighlighters() const {
    std::vector<Ref<ObjectHighlighter>> all;
    // An empty wearer is left out, so an index into the result can differ from the one in the
    // manager's list.
    for (const Ref<PPEKitWearer>& wearer : KitManager->GetPPEKitWearers()) {
        // A wearer takes its highlighter when it first runs; the kit may be asked before.
        if (wearer)
            all.push_back(wearer->Highlighter ? wearer->Highlighter : wearer->Get<ObjectHighlighter>());
    }
    return all;
}

}  // namespace tavik
