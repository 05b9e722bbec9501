#pragma once

#include "Engine/Interaction/Teleporter.h"
#include "Framework/Runtime/Examples/PCBuilder/Motherboard.h"
#include "Framework/Runtime/Examples/PCBuilder/PCBuilderSoundData.h"
#include "Framework/Runtime/Feedback/ObjectHighlighter.h"
#include "Framework/Runtime/Steps/SimScript.h"
#include "Framework/Runtime/Sync/InteractableEventSync.h"
#include "Framework/Runtime/Sync/SnapZoneSync.h"

namespace tavik {

/// Fitting a CPU and a RAM module to a motherboard: the smallest complete module.
class ExampleProjectSimScript : public SimScript {
public:
    FIELD(Ref<Motherboard>, MotherBoard);
    FIELD(Ref<SnapZoneSync>, CPUSlot);
    FIELD(Ref<SnapZoneSync>, RAMSlot);
    FIELD(Ref<InteractableEventSync>, CPU);
    FIELD(Ref<InteractableEventSync>, RAM);
    /// Something to grab that starts the module; this scene has none.
    OPTIONAL_FIELD(Ref<InteractableEventSync>, SimStartGameobject);
    /// Where one who trains alone, or the trainer, stands; and a trainee in a shared room.
    FIELD(Ref<Object>, TrainerPosition);
    FIELD(Ref<Object>, TraineePosition);
    FIELD(Asset<PCBuilderSoundData>, sounds);
    /// The local rig's, taken at creation.
    Ref<Teleporter> teleporter;
    /// Glowing outlines of the sockets.
    FIELD(Ref<Object>, CPUSlotHighlightMesh);
    FIELD(Ref<Object>, RAMSlotHighlightMesh);
    FIELD(Ref<ObjectHighlighter>, RAMHighlighter);
    FIELD(Ref<ObjectHighlighter>, CPUHighlighter);

    /// Takes the teleporter of the local rig, if there is one yet.
    void FindTeleporter();

    void OnCreate() override;
    /// The steps set the scene up themselves.
    void OnStart() override {}
};

}  // namespace tavik
