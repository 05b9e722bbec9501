#pragma once

#include "Engine/Interaction/AxisLocomotion.h"
#include "Engine/Interaction/Interactor.h"
#include "Engine/Interaction/PseudoBody.h"
#include "Engine/Interaction/Teleporter.h"
#include "Engine/Rooms/Voice/VoiceView.h"
#include "Framework/Runtime/Feedback/FadeController.h"
#include "Framework/Runtime/Player/HandType.h"
#include "Framework/Runtime/Player/PointerRay.h"

namespace tavik {

/// The local player's rig as modules see it: its fader, teleporter, hands, pointers, locomotion and body,
/// each switched on and off from here, and a fade-and-teleport of its own.
class PlayerRig : public Component {
public:
    /// Found among the rig's children when unset.
    OPTIONAL_FIELD(Ref<FadeController>, fadeController);
    OPTIONAL_FIELD(Ref<Teleporter>, teleporterFacade);
    FIELD(Ref<Interactor>, LeftInteractorFacade);
    FIELD(Ref<Interactor>, RightInteractorFacade);
    FIELD(Ref<ObjectPointer>, RightStraightPointer);
    FIELD(Ref<AxisSlide>, AxisMoveSlide);
    FIELD(Ref<AxisSnapRotate>, AxisMoveSnapRotate);
    FIELD(Ref<PseudoBody>, pseudoBodyFacade);
    OPTIONAL_FIELD(Ref<PointerRay>, RightPointerRenderer);
    FIELD(Ref<ObjectPointer>, LeftStraightPointer);
    FIELD(Ref<ObjectPointer>, RightCurvedPointer);
    FIELD(Ref<ObjectPointer>, LeftCurvedPointer);
    /// The hands' models; nothing here changes them.
    OPTIONAL_FIELD(Ref<MeshRenderer>, hands);
    /// How long the screen stays black before a teleport.
    FIELD(float, teleportWaitTime, 1.0f);
    /// From the start of a teleport until the screen clears again.
    FIELD(bool, isTeleporting, false);

    /// The rig's voice chat in a shared room: set by `FillReferences`.
    Ref<VoiceView> GetVoiceView() const { return voiceView; }

    /// Fills the fader and teleporter from the rig's children where they are unset, and in a shared room
    /// the voice view with the primary recorder. Never fails outward.
    void FillReferences();

    /// True fades the screen back to clear, false to black.
    void SetFade(bool fade);
    void SetPseudoBody(bool _val);
    void SetAxisMovement(bool _val);
    void SetAxisRotation(bool _val);
    OPERATION(SetFade);
    OPERATION(SetPseudoBody);
    OPERATION(SetAxisMovement);
    OPERATION(SetAxisRotation);

    /// None for `HandType::None`.
    Ref<Interactor> GetInteractor(HandType hand) const;
    Ref<Teleporter> GetTeleporter() const { return teleporterFacade; }
    Ref<PseudoBody> GetPseudoBody() const { return pseudoBodyFacade; }
    Ref<ObjectPointer> rightStraightPointer() const { return RightStraightPointer; }
    Ref<PointerRay> rightPointerRenderer() const { return RightPointerRenderer; }
    Ref<ObjectPointer> lefttStraightPointer() const { return LeftStraightPointer; }
    Ref<ObjectPointer> rightCurvedPointer() const { return RightCurvedPointer; }
    Ref<ObjectPointer> leftCurvedPointer() const { return LeftCurvedPointer; }
    /// The hands keep the look their models give them.
    void SetHandMaterial() {}

    /// Fades to black, waits `teleportWaitTime`, teleports to `target` and fades back. Refused, with a
    /// warning, while another teleport runs.
    void TeleportPlayer(Ref<Object> target);
    OPERATION(TeleportPlayer);

    void OnCreate() override { FillReferences(); }

private:
    TimedRoutine StartTeleportSequence(Ref<Object> target);
    void TeleportDone();

    TimedRoutine teleportSequence;
    Ref<VoiceView> voiceView;
};

}  // namespace tavik
