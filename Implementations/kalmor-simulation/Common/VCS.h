#pragma once

#include "Engine/Visuals/MeshRenderer.h"
#include "Framework/Runtime/Feedback/ObjectHighlighter.h"
#include "Framework/Runtime/Mechanics/CustomBoxCollider.h"

/// What the belt's stop station and its VCS box show as a conveyor is isolated, the same in every module
/// that isolates one.
namespace tavik::plant {

/// The off button was pressed: it stops pulsing and can no longer be pressed, and the station's lamps show
/// the belt stopped, red lit and green out.
void ShowBeltStopped(const Ref<ObjectHighlighter>& offButton, const Ref<MeshRenderer>& lamps,
                     const Asset<Material>& redOn, const Asset<Material>& greenOff);

/// The lever is turned a quarter about its own forward axis, from wherever it stands, and can no longer be
/// touched; the box's face, its third material, shows the isolated position.
void TurnLever(const Ref<Object>& lever, const Ref<MeshRenderer>& box, const Asset<Texture>& isolated);

}  // namespace tavik::plant

namespace tavik {

/// A step that isolates a conveyor at its VCS box, with its two handlers: the station's off button stops the
/// belt, and then the lever is turned. `Base` is the module's own step class; its module class holds the
/// station's and the box's parts, and its clip set the chime.
template <class Base>
class VCSIsolationStep : public Base {
public:
    Routine TurnOffVCS() {
        OffButton()->_OnTriggerEnter.Remove(this, &VCSIsolationStep::TurnOffVCS);
        plant::ShowBeltStopped(sim->OffButtonHighlighter, sim->ButtonsRenderer, sim->RedButtonOnMat,
                               sim->GreenButtonOffMat);
        this->PlaySFXAudio(sim->sounds->sfxChime);
        co_await this->Wait(1000);
        this->CompleteInternalStep();
    }

    /// Only the lever itself turns; every other switch in the scene tells of its touches too.
    void TurnVCSSwitch(Ref<Object> lever) {
        if (lever != ObjectRef{sim->VCSSwitchHighlighter}) return;
        CustomBoxCollider::OnLeverTouched().Remove(this, &VCSIsolationStep::TurnVCSSwitch);
        this->PlaySFXAudio(sim->sounds->sfxChime);
        plant::TurnLever(lever, sim->VCSRenderer, sim->VCSGreenTexture);
        this->CompleteInternalStep();
    }

protected:
    using Base::sim;

    Ref<CustomBoxCollider> OffButton() const {
        return sim->OffButtonHighlighter->template Get<CustomBoxCollider>();
    }
};

}  // namespace tavik
