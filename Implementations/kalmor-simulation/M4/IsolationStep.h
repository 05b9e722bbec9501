#pragma once

#include "Implementations/kalmor-simulation/Common/InHand.h"
#include "Implementations/kalmor-simulation/Common/PlantStep.h"
#include "Implementations/kalmor-simulation/M4/Sim_Energy_Isolation.h"

namespace tavik {

class Registry;

/// A step of the electrical isolation. Its words and its voiced chimes go through the module's helpers,
/// which a trainer preparing the module can silence; a plain chime is an effect that always sounds.
class IsolationStep : public PlantStep<Sim_Energy_Isolation> {
protected:
    tavik::Wait Say(Asset<const AudioClip> clip) const { return sim->PlayAudioAndWait(clip, 0); }
    /// The chime on the voice source, waited for.
    tavik::Wait VoicedChime() const { return Say(sim->sounds->sfxChime); }
    /// The chime as an effect, not waited for.
    void Chime() const { PlaySFXAudio(sim->sounds->sfxChime); }
    tavik::Wait Animate(const Ref<AnimationPlayer>& animation, const std::string& clip,
                        int extraSeconds) const {
        return sim->PlayAnimationAndWait(animation, clip, extraSeconds);
    }

    /// Starts the object's endless pulse of a second in its own colour, or stops it.
    static void Pulse(const Ref<Object>& object, bool on) {
        const Ref<ObjectHighlighter> highlighter = object->Get<ObjectHighlighter>();
        if (on) {
            highlighter->StartPulse(-1, 1, std::nullopt);
        } else {
            highlighter->StopPulse();
        }
    }
    /// Switches the first box collider on the object on or off.
    static void SetCollider(const Ref<Object>& object, bool on) {
        object->Get<BoxCollider>()->SetEnabled(on);
    }

    /// Shows `piece` and puts it into the right hand at `grip`, to be carried to where it is fitted.
    void IntoRightHand(const Ref<Interactable>& piece, const plant::Grip& grip) const {
        const Ref<Object> carried = ObjectRef{piece};
        carried->Show();
        plant::PutIntoHand(carried, sim->RightHand, grip);
    }
    /// A piece that was fitted stays where it is when the hand moves away: it leaves the hand for `holder`,
    /// or for no parent at all.
    static void LeaveFitted(const Ref<Interactable>& piece, const Ref<Object>& holder = {}) {
        piece->GetObject().SetParent(holder);
    }
};

namespace m4 {
void RegisterFirstSteps(Registry& registry);
void RegisterPanelSteps(Registry& registry);
void RegisterLockSteps(Registry& registry);
}  // namespace m4

}  // namespace tavik
