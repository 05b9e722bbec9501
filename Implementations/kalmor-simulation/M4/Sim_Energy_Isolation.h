#pragma once

#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Interaction/SnapZone.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Visuals/MeshRenderer.h"
#include "Framework/Platform/Questions/EvaluationHandler.h"
#include "Framework/Platform/Questions/QuestionHandler.h"
#include "Framework/Platform/Widgets/NetworkedVRButton.h"
#include "Framework/Runtime/Feedback/PulseHelper.h"
#include "Implementations/kalmor-simulation/Common/KalmorSoundData.h"
#include "Implementations/kalmor-simulation/Common/LockCounter.h"
#include "Implementations/kalmor-simulation/Common/PlantPulseHelper.h"
#include "Implementations/kalmor-simulation/Common/PlantSim.h"

namespace tavik {

/// What the trainer says at the electrical panel, step by step.
class SD_Energy_Isolation : public KalmorSoundData {
public:
    // The permit to work: introduction (two clips), closing.
    OPTIONAL_FIELD(Asset<const AudioClip>, Step1_1);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step1_2);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step1_3);
    // The hasp and the lock-out lock collected: introduction, closing.
    OPTIONAL_FIELD(Asset<const AudioClip>, Step2_1);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step2_2);
    // The rubber mats: introduction, right answer, wrong answer, closing (two clips).
    OPTIONAL_FIELD(Asset<const AudioClip>, Step3_1);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step3_2);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step3_3);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step3_4);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step3_5);
    // Switched off, the fuse pulled and the supply tested: introduction, puller, puller placed, panel,
    // multimeter, multimeter in hand, reading, closing.
    OPTIONAL_FIELD(Asset<const AudioClip>, Step4_1);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step4_2);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step4_3);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step4_4);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step4_5);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step4_6);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step4_7);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step4_8);
    // The door closed, hasp and lock fitted: introduction, before the hasp, before the lock, closing.
    OPTIONAL_FIELD(Asset<const AudioClip>, Step5_1);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step5_2);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step5_3);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step5_4);
    // The key box: introduction, at the box, before and after the colleague's lock.
    OPTIONAL_FIELD(Asset<const AudioClip>, Step6_1);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step6_2);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step6_3);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step6_4);
    // The start button tried and the department locks: introduction (two clips), the button, after it,
    // the colleague (two clips), between his two locks, the trainee's lock, closing.
    OPTIONAL_FIELD(Asset<const AudioClip>, Step7_1);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step7_2);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step7_3);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step7_4);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step7_5);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step7_6);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step7_7);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step7_8);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step7_9);
    // Restoring the supply after the work: introduction (two clips), closing.
    OPTIONAL_FIELD(Asset<const AudioClip>, Step8_1);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step8_2);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step8_3);
    // The quiz: introduction, before the score, end of the module.
    OPTIONAL_FIELD(Asset<const AudioClip>, Step9_1);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step9_2);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step9_3);
};

/// Electrical isolation at a motor control panel: after the kit, the permit from a colleague, the hasp and
/// the lock-out lock collected, a question on rubber mats, the supply switched off and its fuse pulled, the
/// panel confirmed and the supply tested dead with a multimeter, the door closed with hasp and lock, the key
/// locked in the key box, the start button tried, the department locks fitted, the restoration explained
/// and the quiz.
///
/// Its own helpers leave out every clip while `SkipVO` is set; the quiz speaks regardless.
class Sim_Energy_Isolation : public SkippingPlantSim<> {
public:
    FIELD(Asset<SD_Energy_Isolation>, sounds);
    FIELD(Ref<tavik::PulseHelper>, PulseHelper);
    /// The colleague who hands over the permit, with the clip "Giving".
    FIELD(Ref<AnimationPlayer>, NPCAnims);
    /// The panel's door, with the clips "Open" and "Close".
    FIELD(Ref<AnimationPlayer>, S_Panel);
    /// The supply switch, with the clip "SwitchOff"; its object pulses.
    FIELD(Ref<AnimationPlayer>, S_SwitchOff);
    OPTIONAL_FIELD(Ref<AnimationPlayer>, S_SwitchOn);
    FIELD(Ref<Questions::QuestionHandler>, questionHandler);
    FIELD(Ref<Questions::EvaluationHandler>, evaluationHandler);
    /// The red and the green lamp, lit by their "_LightGlow"; the green one goes into the panel's second
    /// material slot when the supply is off.
    FIELD(Asset<Material>, Button);
    FIELD(Asset<Material>, ButtonGreen);

    // The notice and the kit.
    FIELD(Ref<Object>, PPE_WrapPoint);
    FIELD(Ref<VRButtonNet>, Disclaimer);
    FIELD(Ref<Object>, PPEPanel);
    /// The changing room's screen shows this picture while the kit is put on.
    FIELD(Asset<Texture>, PPEScreen);
    FIELD(Asset<Material>, ModScreen);
    /// The hands, gloved once the gloves are worn.
    FIELD(Ref<MeshRenderer>, L_Hand);
    FIELD(Ref<MeshRenderer>, R_Hand);
    FIELD(Asset<Material>, Glove_Material);

    // The permit to work.
    FIELD(Ref<Object>, S1_WarpPoint);
    FIELD(Ref<Interactable>, PTWObj);
    FIELD(Ref<Object>, PTWObjWithNPC);

    // The hasp and the lock-out lock on the isolation table.
    FIELD(Ref<Object>, S2_1_WarpPoint);
    FIELD(Ref<Object>, S2_2_WarpPoint);
    FIELD(Ref<Interactable>, Interactable_Hasp);
    FIELD(Ref<Interactable>, Interactable_LotoLock);
    /// Each with its highlighter and box collider.
    FIELD(Ref<Object>, Hasp);
    FIELD(Ref<Object>, LotoLock);
    FIELD(Ref<Object>, M4_Key);

    FIELD(Ref<Object>, S3_WarpPoint);

    // The panel: its switch, lamps, fuse and puller, the confirmation panel and the multimeter.
    FIELD(Ref<Object>, S4_WarpPoint);
    FIELD(Ref<Interactable>, Switch_Off);
    OPTIONAL_FIELD(Ref<Object>, SwitchOn);
    /// Carries the switch's box collider.
    FIELD(Ref<Object>, SwitchOff);
    OPTIONAL_FIELD(Ref<Object>, SwitchOffInteractable);
    OPTIONAL_FIELD(Ref<Object>, SwitchOnInteractable);
    FIELD(Ref<Object>, SwitchBase);
    /// The renderer with the lamps in its second material slot.
    FIELD(Ref<Object>, Panel);
    /// The puller's first child takes the fuse.
    FIELD(Ref<Interactable>, PullerInteractable);
    FIELD(Ref<Object>, Fuse);
    FIELD(Ref<SnapZone>, PullerSnapzone);
    FIELD(Ref<Object>, SnapzoneHighlight);
    /// The rig's left interactor, which holds the multimeter.
    FIELD(Ref<Object>, LeftHand);
    FIELD(Ref<Object>, MultimeterAsset);
    FIELD(Ref<Object>, Multimeter);
    FIELD(Ref<Object>, MultimeterCanvas);
    FIELD(Ref<Interactable>, I_RedPin);
    FIELD(Ref<Interactable>, I_BlackPin);
    FIELD(Ref<Object>, RedPin);
    FIELD(Ref<Object>, BlackPin);
    FIELD(Ref<SnapZone>, S_RedPin);
    FIELD(Ref<Collider>, ActivisionColisionRed);
    FIELD(Ref<SnapZone>, S_BlackPin);
    FIELD(Ref<Object>, Ghost_RedPin);
    FIELD(Ref<Object>, Ghost_BlackPin);
    FIELD(Ref<VRButtonNet>, TheekHai);
    FIELD(Ref<Object>, Step4Panel);
    FIELD(Ref<BoxCollider>, panelButton);

    // The door closed with hasp and lock-out lock.
    FIELD(Ref<Object>, S5_WarpPoint);
    /// The rig's right interactor, which carries the hasp, the locks and the key.
    FIELD(Ref<Object>, RightHand);
    FIELD(Ref<Interactable>, S5_Hasp);
    FIELD(Ref<Interactable>, S5_LoToLock);
    FIELD(Ref<BoxCollider>, hasp);
    FIELD(Ref<BoxCollider>, lotolock);
    FIELD(Ref<SnapZone>, Hasp_Snapzone);
    FIELD(Ref<SnapZone>, LoToLock_Snapzone);
    FIELD(Ref<Object>, Ghost_Hasp);
    FIELD(Ref<Object>, Ghost_LoToLock);
    FIELD(Ref<Object>, interactables);
    FIELD(Ref<Object>, S5_Key);

    // The key box, and the colleague's lock.
    FIELD(Ref<Object>, S6_1_WarpPoint);
    FIELD(Ref<Object>, S6_2_WarpPoint);
    FIELD(Ref<Object>, S6_3_WarpPoint);
    FIELD(Ref<AnimationPlayer>, S6_NPCLocking);
    FIELD(Ref<Object>, S6_NPC_LockingGameobject);
    FIELD(Ref<Object>, S_KeyBoxDoor);
    FIELD(Ref<Interactable>, S6_InteractableKey);
    FIELD(Ref<SnapZone>, S6_KeySnapZone);
    FIELD(Ref<BoxCollider>, S6_Key);
    FIELD(Ref<Interactable>, Interactable_S6Lock);
    FIELD(Ref<SnapZone>, S6_LockSnapZone);
    FIELD(Ref<Object>, Ghost_S6Lock);
    FIELD(Ref<Object>, S6_LockWithKey);
    FIELD(Ref<Object>, DepartmentLock);
    FIELD(Ref<Object>, KeySnapzoneHighlight);

    // The start button tried, and the department locks.
    FIELD(Ref<Interactable>, GreenButton);
    FIELD(Ref<BoxCollider>, Green_Button);
    FIELD(Ref<Object>, S7_1_WarpPoint);
    FIELD(Ref<Object>, S7_2_WarpPoint);
    FIELD(Ref<Object>, S7_3_WarpPoint);
    FIELD(Ref<Object>, S7_4_WarpPoint);
    FIELD(Ref<AnimationPlayer>, S7_NPC);
    FIELD(Ref<Object>, DepartmentLock1);
    FIELD(Ref<Object>, DepartmentLock2);
    FIELD(Ref<Interactable>, deptLockInteractable);
    FIELD(Ref<SnapZone>, DeptLockSnapzone);
    FIELD(Ref<Object>, Ghost_DeptLock);
    FIELD(Ref<Object>, DeptLockKey);

    FIELD(Ref<Object>, S8_WarpPoint);
    FIELD(Ref<Object>, Evaluation_WarpPoint);

    /// The changing room's screen shows `PPEScreen`; nothing changes it back.
    void ChangePPEScreen();
};

/// The module's own pulse helper, of the common form; no step reaches it.
class M4_HighlightHelper : public PlantPulseHelper {};

/// The module's own count of the tools taken from the table; no step waits for it.
class M4_LockHelper : public LockCounter<M4_LockHelper> {};

/// Tells whoever listens, class-wide, that the object it sits on was let go of. The scene may bind an
/// interactable's release to `OnUngrabbed`; no step listens.
class M4_UnGrab : public Component {
public:
    CLASS_EVENT(OnObjectDisabled, Ref<Object>);

    void OnUngrabbed();
    OPERATION(OnUngrabbed);
};

}  // namespace tavik
