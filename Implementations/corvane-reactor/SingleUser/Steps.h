#pragma once

#include "Implementations/corvane-reactor/Common/ReactorStep.h"
#include "Implementations/corvane-reactor/SingleUser/SoloReactor_Sim.h"

namespace tavik {

/// The words of a step for one who trains alone, besides those of every reactor step.
class SoloStep : public ReactorStep<SoloReactor_Sim> {
protected:
    void Ray(bool on) const { sim->activateRay->Receive(on); }
    /// The reminder that repeats while the trainee has not acted: `start` seconds from now, then every
    /// time the line has been said and seven seconds more.
    void Remind(const Asset<const AudioClip>& clip, float start) const {
        const float length = clip ? static_cast<float>(clip->Length().count()) : 0;
        sim->audioManager->PlayRepeatingReminder(clip, start, length + 7);
    }
    void StopReminder() const { sim->audioManager->StopRepeatingReminder(); }
    void Chime() const { PlaySFXAudio(sim->sounds->BB_Chime); }
    /// Blend shape `index` of `part` runs from 100 to 0: the part goes to where that shape leads.
    void Blend(const Ref<MeshRenderer>& part, int index = 0) const { sim->bs->CallCoroutine(part, index); }
    /// When a wipe is done, the cloth and its progress are put away.
    Routine PutTheClothAway() {
        return PutAwayTheCloth(sim->cloth, sim->ClothInteractionUIFill, sim->ClothObj);
    }
};

/// The whole bottom basket, alone: the reactor bottom wiped, the halves joined, the cross, the bolts and
/// the nuts, the basket onto the nozzle, the gap checked with the feeler gauge, and the basket wiped. It
/// stays in its last sub-step when the work is done.
class Bottom_Basket : public SoloStep {
    SUB_STEPS(Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9);

public:
    void SceneStart();
    void OnStart();
    Routine CheckReactor(PointerEventData data);
    void ClothGrabbed();
    Routine CleaningCompletion();
    Routine CheckHalf_BB(PointerEventData data);
    void CheckCrossObj(PointerEventData data);
    void CheckBolt(PointerEventData data);
    void CheckBBAssembly(PointerEventData data);
    void checklerping();
    Routine FeelerGaugeGrabbed();
    Routine GaugeSnapped();
    void CleaningClothGrabbed();
    Routine CleaningForBottomBasket();

private:
    Routine Step0();
    Routine Step1();
    Routine Step2();
    Routine Step3();
    Routine Step4();
    Routine Step5();
    Routine Step6();
    Routine Step7();
    Routine Step8();
    /// The work is done; nothing follows here.
    void Step9() { Log::Info("Step9"); }
};

/// The whole distribution tray, alone: the checklist, then each group of parts selected or watched as it
/// builds into place, the split keys, and the main beams wiped. The step ends with the closing line.
class VQ_Tray : public SoloStep {
    SUB_STEPS(Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12,
              Step13, Step14);

public:
    /// The checklist's lines, one for each of its first pages.
    std::vector<Asset<const AudioClip>> sounds;
    /// The checklist pages seen in this step.
    int count = 0;

    void OnEnter() override;

    void VQ_Tray_scene_Start(PointerEventData data);
    Routine _ShowNextText(int c);
    void CheckTextComplete(int c);
    Routine CheckMainBeam(PointerEventData data);
    void MainBeamAnimComplete();
    void CheckClosingPlates(PointerEventData data);
    void CheckAnimDoneForClosingPlates();
    void CheckAnimDoneForGlueGasket();
    Routine CheckVQPanels(PointerEventData data);
    Routine CheckAnimDoneForPanelParts();
    void CheckAnimDoneForAllPanels();
    Routine CheckAnimDoneForPrecutGasket();
    void CheckAnimDoneForAllPreGasket();
    void CheckAnimDoneForRopeGasket();
    Routine CheckThermoCouple(PointerEventData data);
    void CheckAnimDoneForThermocouple();
    void CheckAnimDoneForManway();
    Routine CheckSplitSetFor_VQ_Panel(PointerEventData data);
    void CheckAnimDoneForSpitSetPanel();
    Routine CheckSplitSetFor_MainBeam(PointerEventData data);
    void CheckAnimDoneForSplitMainBeam();
    Routine CheckSplitSetFor_SupportingRing(PointerEventData data);
    void CheckAnimDoneForSupportingRing();
    void CleaningClothGrabbed();
    Routine CleaningForMainBeam();

private:
    Routine Step0();
    Routine Step1();
    Routine Step2();
    Routine Step3();
    Routine Step4();
    Routine Step5();
    Routine Step6();
    Routine Step7();
    Routine Step8();
    Routine Step9();
    Routine Step10();
    Routine Step11();
    Routine Step12();
    Routine Step13();
    Routine Step14();
    Routine Accepted(std::vector<Ref<ObjectHighlighter>> pulses, Ref<Object> colliders);
    void Built(bool stopReminder);
    /// Waits for the end of the build-up just started, for sub-step `at`: an earlier build-up's end does
    /// not count, a part selected twice waits once, and a selection whose sub-step is over by now waits for
    /// nothing, so that it cannot complete the next one.
    template <class Result>
    void WhenBuilt(int at, Result (VQ_Tray::*handler)()) {
        if (CurrentSubStep() != at || building_ == at) return;
        building_ = at;
        sim->bs->blendAnim.Once(this, [this, at, handler] {
            building_ = -1;
            if (CurrentSubStep() == at) (this->*handler)();
        });
    }
    int building_ = -1;
};

/// The manway insert, alone: the halves placed with their gasket, bolts and nuts, the closing plates and the
/// ring gasket, the whole insert set into the manway, the locking bar turned after its video, and the split
/// keys placed. It stays in its last sub-step, with the cloth laid out.
class Module4 : public SoloStep {
    SUB_STEPS(Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7);

public:
    /// Kept for scenes that set them; nothing reads them.
    std::vector<Asset<const AudioClip>> sounds;
    int count = 0;

    Routine OnLerpComplete();
    Routine Onlerpcompleteforgasket();
    void ManwayInsert1Snapped();
    Routine ManWayInsert2Snapped();
    Routine OnLerpCompleteNuts();
    Routine OnlerpcompleteforClosingPlate();
    Routine OnlerpcompleteforRingPlate();
    Routine ManwayInsertCompleteSnapped();
    Routine UIVideoComplete();
    Routine LockingBarFixed(float value);
    Routine OnLerpCompleteSplitKeys();
    void SK1Snapped();
    void SK2Snapped();
    void OnLerpCompleteSplitKeysGO();

private:
    Routine Step0();
    Routine Step1();
    Routine Step2();
    Routine Step3();
    Routine Step4();
    Routine Step5();
    Routine Step6();
    Routine Step7();
    /// Grows `parts` to their own size at 0.8 a second, then `done`.
    template <class Result>
    void ScaleIn(std::vector<Ref<Object>> parts, Result (Module4::*done)()) {
        for (const Ref<Object>& part : parts) part->Show();
        sim->Scaling1->Run(Vec3{1}, std::move(parts), true, LerpScale::Mode::MoveTowards, 0.8f);
        ListenOnce(sim->Scaling1->LerpComplete, done);
    }
};

}  // namespace tavik
