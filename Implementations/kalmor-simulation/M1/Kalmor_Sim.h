#pragma once

#include "Engine/Interaction/SnapZone.h"
#include "Engine/Visuals/MeshRenderer.h"
#include "Framework/Platform/Panels/UIPanel.h"
#include "Framework/Platform/Questions/EvaluationHandler.h"
#include "Framework/Platform/Questions/QuestionHandler.h"
#include "Framework/Platform/Widgets/LocalVRButtons.h"
#include "Framework/Platform/Widgets/NetworkedVRButton.h"
#include "Framework/Runtime/Mechanics/BaseInteractable.h"
#include "Implementations/kalmor-simulation/Common/PlantPulseHelper.h"
#include "Implementations/kalmor-simulation/Common/PlantSim.h"
#include "Implementations/kalmor-simulation/M1/IntroPanels.h"
#include "Implementations/kalmor-simulation/M1/Machines.h"
#include "Implementations/kalmor-simulation/M1/SoundData.h"

namespace tavik {

/// The packing plant: the packer's junction box, the suction fan and its nozzles, the conveyor's pull
/// cord and guards, hanging bags on the rotary loader, isolating the conveyor before a jammed bag is
/// cleared with the lifting rod, work ethics, and the quiz.
class Kalmor_Sim : public PlantSim {
public:
    /// For a scene that wants to know of each bag hung; the steps neither raise nor hear it.
    CLASS_EVENT(OnSackSnappedToLoaderHook);
    FIELD(Asset<SoundData>, sounds);
    FIELD(Ref<Questions::QuestionHandler>, QuestionHandler);
    FIELD(Ref<ObjectHighlightHelperPackerModule>, PulseHelper);
    FIELD(Ref<IntroCanvasManager>, introCanvasManager);
    FIELD(Ref<SafetyBarrierHandler>, safetyBarrierHandler);
    FIELD(Ref<HazardListHandler>, hazardListHandler);

    // Each step's intro panel, and where it stands.
    FIELD(IntroPanelData, PBJintroData);
    FIELD(IntroPanelData, SFintroData);
    FIELD(IntroPanelData, CBintroData);
    FIELD(IntroPanelData, PPGintroData);
    FIELD(IntroPanelData, CBPintroData);
    FIELD(IntroPanelData, VCSintroData);
    FIELD(IntroPanelData, JMintroData);
    FIELD(IntroPanelData, WWEintroData);
    FIELD(Ref<Object>, PJBintroWarpPoint);
    FIELD(Ref<Object>, SFintroWarpPoint);
    FIELD(Ref<Object>, CBintroWarpPoint);
    FIELD(Ref<Object>, PPGintroWarpPoint);
    FIELD(Ref<Object>, CBLintroWarpPoint);
    FIELD(Ref<Object>, VCSintroWarpPoint);
    FIELD(Ref<Object>, JMintroWarpPoint);
    /// Also where the quiz is taken.
    FIELD(Ref<Object>, WWEintroWarpPoint);

    // The kit.
    FIELD(Ref<Object>, PPEStepWarpPoint);
    FIELD(Ref<Object>, DisclaimerPanel);
    FIELD(Ref<VRButtonNet>, DisclaimerBtn);

    // The junction box, whose lamp shows it checked.
    FIELD(Asset<Material>, PackerJunctionBoxMaterial);
    FIELD(Ref<Object>, OperatorLocationNearPackerJunction);
    FIELD(Ref<Object>, PJB_HazardListPlayerWarpPoint);

    // The suction fan.
    FIELD(Ref<CleaningDoorHandler>, DoorHandler);
    FIELD(Ref<Object>, SuctionFanWarpPoint);
    FIELD(Ref<ObjectHighlighter>, FanHighlighter);

    // The pull cord.
    FIELD(Ref<Object>, PullCordWarpPoint);
    FIELD(Ref<ObjectHighlighter>, PullCordhighlighter);
    FIELD(Ref<PullCordReplacer>, PullCordReplacer);

    // The guards.
    FIELD(Ref<Object>, GuardLocation);
    FIELD(Ref<BaseInteractable>, PackerGuardInteractable);
    FIELD(Ref<BaseInteractable>, ConveyerGuardInteractable);
    FIELD(Ref<ObjectHighlighter>, PackerHighlighter);
    FIELD(Ref<ObjectHighlighter>, ConveyerHighlighter);
    FIELD(Ref<Object>, ProxyBaseTripDevice);
    FIELD(Ref<Object>, ConveyerBeltLocation);

    // The loader and its bags, bag i for hook i.
    OPTIONAL_FIELD(Asset<const Model>, CementBagMesh2);
    FIELD(std::vector<Ref<BaseInteractable>>, CementBags);
    FIELD(std::vector<Ref<SnapZone>>, snapZones);
    FIELD(std::vector<Ref<ObjectHighlighter>>, HookHighlighter);
    FIELD(Ref<Object>, LoaderMachine);
    FIELD(int, counter, 0);
    FIELD(float, rotationAngle, 45.0f);
    FIELD(Ref<Object>, OperatorLocationNearLoader);
    FIELD(Ref<UIPanel>, VO_Panel);

    // Isolating the conveyor.
    FIELD(std::vector<Ref<ObjectHighlighter>>, JammedBags);
    FIELD(Ref<Object>, TurnOffVCSWarpPoint);
    FIELD(Ref<Object>, VCSBoxWarpPoint);
    FIELD(Ref<ObjectHighlighter>, OffButtonHighlighter);
    FIELD(Ref<MeshRenderer>, ButtonsRenderer);
    FIELD(Asset<Material>, RedButtonOnMat);
    FIELD(Asset<Material>, GreenButtonOffMat);
    FIELD(Ref<ObjectHighlighter>, VCSSwitchHighlighter);
    FIELD(Ref<MeshRenderer>, VCSRenderer);
    FIELD(Asset<Texture>, VCSGreenTexture);
    FIELD(Ref<ObjectHighlighter>, LockHighlighter);
    FIELD(Ref<SnapZone>, SnapZoneFacade);
    FIELD(Ref<Interactable>, lockInteractable);
    FIELD(Ref<Object>, Table);
    FIELD(Ref<Object>, GhostLock);

    // The jammed bag.
    FIELD(Ref<BaseInteractable>, LiftinRod);

    // Work ethics.
    FIELD(Ref<Object>, WWE_Location);
    FIELD(Ref<Object>, WWE_Panel);
    FIELD(Ref<Text>, WWE_PanelText);
    FIELD(Ref<Image>, WWE_ImageRef);
    FIELD(std::vector<Asset<Texture>>, WWE_images);
    FIELD(Ref<VRButton>, Next);

    // The quiz.
    FIELD(Ref<Questions::EvaluationHandler>, evaluationHandler);

    /// The lifting rod waits out of sight, and the junction box's lamp shows it unchecked.
    void OnStart() override;
};

}  // namespace tavik
