#pragma once

#include "Engine/Interaction/Teleporter.h"
#include "Engine/Visuals/Material.h"
#include "Framework/Platform/InModule/PersistentMenuHandler.h"
#include "Framework/Platform/Widgets/CustomButton.h"
#include "Framework/Runtime/Feedback/ClipSet.h"
#include "Framework/Runtime/Feedback/ObjectHighlighter.h"
#include "Framework/Runtime/Player/PlayerRig.h"
#include "Framework/Runtime/Steps/SimScript.h"
#include "Framework/Runtime/Sync/InteractableEventSync.h"
#include "Framework/Runtime/Sync/SnapZoneSync.h"
#include "Implementations/corvane-reactor/Common/CorvaneReactor_Sounds.h"

namespace tavik {

/// The trainer's lines for the top inlet device, in the order they are said.
class Module14_Sound : public ClipSet {
public:
    FIELD(Asset<const AudioClip>, Top_Inlet_Device_VO1);
    FIELD(Asset<const AudioClip>, Top_Inlet_Device_VO2);
    FIELD(Asset<const AudioClip>, Top_Inlet_Device_VO3);
    FIELD(Asset<const AudioClip>, Top_Inlet_Device_VO4);
    FIELD(Asset<const AudioClip>, Top_Inlet_Device_VO5);
    FIELD(Asset<const AudioClip>, Top_Inlet_Device_VO6);
    FIELD(Asset<const AudioClip>, Top_Inlet_Device_VO7);
    FIELD(Asset<const AudioClip>, Top_Inlet_Device_VO8);
    FIELD(Asset<const AudioClip>, Top_Inlet_Device_VO9);
    FIELD(Asset<const AudioClip>, Top_Inlet_Device_VO10);
    FIELD(Asset<const AudioClip>, Top_Inlet_Device_VO11);
    FIELD(Asset<const AudioClip>, Top_Inlet_Device_VO12);
    FIELD(Asset<const AudioClip>, Top_Inlet_Device_VO13);
    FIELD(Asset<const AudioClip>, Top_Inlet_Device_VO14);
    FIELD(Asset<const AudioClip>, Top_Inlet_Device_VO15);
    FIELD(Asset<const AudioClip>, Top_Inlet_Device_VO16);
    FIELD(Asset<const AudioClip>, Top_Inlet_Device_VO17);
};

/// The top inlet device: the nozzle wiped clean and measured with two tapes, the inlet device set in by
/// hand, the rope gasket laid on the flange face in three pieces, and the flange face wiped clean. It lists
/// what its scene provides; the steps that the scene's list names do the work.
class CorvaneReactor_Module14 : public SimScript {
public:
    /// The local rig and its teleporter; taken at the first frame.
    Ref<PlayerRig> playerRig;
    Ref<tavik::Teleporter> teleporter;

    // The menus and the places: in the lobby, and at the work, where one who trains alone and the trainer
    // stand on `TraineePositionOne`.
    FIELD(Ref<PersistentMenuHandler>, PersistentMenu);
    FIELD(Ref<Object>, SafetyGuidelineMenu);
    FIELD(Ref<CustomButton>, StartButtonForTrainer);
    FIELD(std::vector<Ref<Object>>, lobby_spawn_pos);
    FIELD(std::vector<Ref<Object>>, start_spawn_pos);
    FIELD(Ref<Object>, MenuPositionLobbySpawnTansform);
    FIELD(Ref<Object>, TrainerLobbySpawnTansform);
    FIELD(Ref<Object>, MenuPosition);
    FIELD(Ref<Object>, TraineePositionOne);

    FIELD(Asset<const AudioClip>, grabbed_sfx);
    FIELD(Asset<Module14_Sound>, soundDataM14);
    FIELD(Asset<CorvaneReactor_Sounds>, sounds);

    // The nozzle: the cloth and its glow, the cleaner, its progress and the nozzle's dirt; the two tapes
    // and the arrow that measure it.
    FIELD(Ref<InteractableEventSync>, cleaningCloth);
    FIELD(Ref<Object>, measureTape);
    FIELD(Ref<Object>, MeasureTape2);
    FIELD(Ref<Object>, progressCircle);
    FIELD(Ref<Object>, dirtHandler);
    FIELD(Ref<Object>, PointerArrow);
    FIELD(Ref<ObjectHighlighter>, ClothHighlighter1);
    FIELD(std::vector<Ref<ObjectHighlighter>>, DirtHighligters1);
    FIELD(Asset<Material>, dirtMaterial);

    // The inlet device, its place, the glow on its place and the glow on the device.
    FIELD(Ref<InteractableEventSync>, InletDeviceInteractable);
    FIELD(Ref<SnapZoneSync>, InletDeviceSanpzone);
    FIELD(Ref<ObjectHighlighter>, InletDeviceHighlighter);
    FIELD(Ref<ObjectHighlighter>, InletDeviceObjHighlighter);
    FIELD(Asset<Material>, dirtMaterial2);

    // The rope gasket's three pieces and the glows where they are laid; what the laid gasket leaves.
    FIELD(Ref<Object>, GasketDirt);
    FIELD(Ref<ObjectHighlighter>, GasketHighligter1);
    FIELD(Ref<ObjectHighlighter>, GasketHighligter2);
    FIELD(Ref<ObjectHighlighter>, GasketHighligter3);
    FIELD(Ref<ObjectHighlighter>, GasketObjHighligter1);
    FIELD(Ref<ObjectHighlighter>, GasketObjHighligter2);
    FIELD(Ref<ObjectHighlighter>, GasketObjHighligter3);

    // The flange face's wipe, with a cloth of its own.
    FIELD(Ref<Object>, progressCircle2);
    FIELD(Ref<Object>, dirtHandler2);
    FIELD(std::vector<Ref<Object>>, GasketDirtPlanes);
    FIELD(Ref<InteractableEventSync>, cleaningCloth2);
    FIELD(Ref<ObjectHighlighter>, ClothHighlighter2);
    FIELD(std::vector<Ref<ObjectHighlighter>>, DirtHighligters2);

    void OnStart() override;
};

}  // namespace tavik
