#pragma once

#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Interaction/SnapZone.h"
#include "Engine/Visuals/MeshRenderer.h"
#include "Framework/Platform/Questions/EvaluationHandler.h"
#include "Framework/Platform/Questions/QuestionHandler.h"
#include "Framework/Platform/Widgets/NetworkedVRButton.h"
#include "Framework/Runtime/Feedback/PulseHelper.h"
#include "Implementations/kalmor-simulation/Common/PlantSim.h"
#include "Implementations/kalmor-simulation/M2/SD_ConveyorBeltMaintenanceVCS.h"

namespace tavik {

/// Belt maintenance: nobody at the belt and nothing on it, the permit from a colleague, the isolation kit
/// fitted on the belt's electrical panel, then the belt stopped, its VCS lever turned and padlocked, and the
/// tail end explained.
class Sim_ConveyorBeltMaintenanceVCS : public PlantSim {
public:
    FIELD(Asset<SD_ConveyorBeltMaintenanceVCS>, sounds);
    FIELD(Ref<Questions::QuestionHandler>, quesitonHandler);
    FIELD(Ref<Questions::EvaluationHandler>, evaluationHandler);
    FIELD(Ref<tavik::PulseHelper>, PulseHelper);
    /// The colleague; its second child pulses.
    FIELD(Ref<AnimationPlayer>, NPCAnims);

    // The notice and the kit.
    FIELD(Ref<Object>, DisclaimerPanel);
    FIELD(Ref<VRButtonNet>, DisclaimerBtn);
    FIELD(Asset<Material>, PPERoomMaterial);
    FIELD(Ref<Object>, PPEStepWarpPoint);

    // People and obstacles at the belt.
    /// Also where the quiz is taken.
    FIELD(Ref<Object>, CheckForObstructionsWarpPoint);
    FIELD(Ref<Object>, NPCArrow);
    FIELD(Ref<Object>, ProhibitionSign);
    FIELD(Ref<Object>, ObstacleArrow);
    FIELD(Ref<Object>, Obstacle);

    // The permit.
    FIELD(Ref<Object>, GetPermitWarpPoint);
    FIELD(Ref<Object>, GetPermitLocation);
    FIELD(Ref<Object>, PermitObj);
    FIELD(Ref<Object>, PermitObjWithNPC);

    // The isolation kit on its table, and where it goes on the panel.
    FIELD(Ref<Object>, LocksWarpPoint);
    FIELD(Ref<Object>, Hasp);
    FIELD(Ref<Object>, LotoLock);
    FIELD(Ref<Object>, DangerTag);
    FIELD(Ref<ObjectHighlighter>, HaspHighlighter);
    FIELD(Ref<ObjectHighlighter>, LOTOLockHighlighter);
    FIELD(Ref<ObjectHighlighter>, TagHighlighter);
    FIELD(Ref<Object>, LocksTable);
    FIELD(Ref<Object>, GhostHasp);
    FIELD(Ref<Object>, GhostLotoLock);
    FIELD(Ref<Object>, GhostDangerTag);
    FIELD(Ref<Collider>, TagLockTrigger);
    /// The trainee's left hand, which holds each tool as it is fitted.
    FIELD(Ref<Object>, LeftHand);
    FIELD(Ref<Object>, ElectricPanelWarpPoint);
    FIELD(std::vector<Ref<ObjectHighlighter>>, lockHighlighters);

    // The VCS box and the stop station.
    FIELD(Ref<Object>, VCSQuestionLocation);
    FIELD(Ref<Object>, VCSBoxWarpPoint);
    FIELD(Ref<MeshRenderer>, VCSRenderer);
    FIELD(Ref<Object>, TurnOffVCSWarpPoint);
    FIELD(Ref<ObjectHighlighter>, OffButtonHighlighter);
    FIELD(Asset<Material>, RedButtonOnMat);
    FIELD(Asset<Material>, GreenButtonOffMat);
    FIELD(Ref<MeshRenderer>, ButtonsRenderer);
    FIELD(Ref<ObjectHighlighter>, VCSSwitchHighlighter);
    FIELD(Asset<Texture>, VCSGreenTexture);

    // The padlock on the VCS, and the tail end.
    FIELD(Ref<Object>, Table);
    FIELD(Ref<Interactable>, lockInteractable);
    FIELD(Ref<SnapZone>, SnapZoneFacade);
    FIELD(Ref<Object>, GhostLock);
    FIELD(Ref<ObjectHighlighter>, LockHighlighter);
    FIELD(Ref<Object>, TailEndWarpPoint);
    FIELD(Ref<Object>, DangerSign);
    FIELD(Asset<Material>, TailendMaterial);
    FIELD(Asset<Material>, DangerSignMaterial);
    FIELD(Asset<Material>, SmallBoxesMaterial);
    OPTIONAL_FIELD(Ref<Object>, WorkEthicsWarpPoint);

    /// The changing room takes its own look.
    void OnCreate() override;
};

}  // namespace tavik
