// The packing plant's first steps: the kit, the junction box and the suction fan behind its door.

#include "Engine/Core/Registry.h"
#include "Implementations/kalmor-simulation/Common/PPEStep.h"
#include "Implementations/kalmor-simulation/M1/M1Step.h"

namespace tavik {
namespace {

/// The notice, then the kit.
class PPE : public PPEStep<Kalmor_Sim, VRButtonNet> {
    SUB_STEPS(Disclaimer, Intro, Outro);

protected:
    PPEForm Form() const override { return {.doneStopsVoice = true}; }
    Ref<Object> WarpPoint() const override { return sim->PPEStepWarpPoint; }
    Ref<Object> Panel() const override { return sim->DisclaimerPanel; }
    Ref<VRButtonNet> NoticeButton() const override { return sim->DisclaimerBtn; }
    void StartPPEPulsing() override { sim->PulseHelper->StartPPEPulsing(sim, sim->sounds->PPE_Reminder, 5); }
    void StopPPEPulsing() override { sim->PulseHelper->StopPPEPulsing(); }
};

/// The welcome at the list of hazards, then the question at the packer's junction box.
class PackerJunctionBoxStep : public M1QuestionStep {
    SUB_STEPS(HazardIntro, Intro, TeleportOperator, MCQ, Outro);

public:
    void OnExit() override {
        sim->audioManager->StopRepeatingReminder();
        M1QuestionStep::OnExit();
    }
    /// For a scene that ticks a checklist of the hazards.
    void HazardCheckHandler_OnAllHazardsChecked() { CompleteInternalStep(); }
    OPERATION(HazardCheckHandler_OnAllHazardsChecked);

private:
    void AfterTheRightAnswer() override { Log::Info("Correct"); }

    Routine HazardIntro() {
        Teleport(sim->PJB_HazardListPlayerWarpPoint);
        co_await Say(sim->sounds->WelcomeToTheKalmor_Hindi1, 2);
        co_await Say(sim->sounds->WelcomeToTheKalmor_Hindi2, 2);
        co_await Say(sim->sounds->ThisModuleIsPresentlyA_Hindi, 2);
        sim->hazardListHandler->HideHazardList();
        CompleteInternalStep();
    }

    void Intro() {
        Log::Info("Step packer entered");
        CompleteInternalStep();
    }

    Routine TeleportOperator() {
        Log::Info("Step 2 entered");
        Teleport(sim->OperatorLocationNearPackerJunction);
        ShowIntroPanel(sim->PBJintroData, sim->PJBintroWarpPoint);
        co_await Say(sim->sounds->YouAreNow);
        co_await Say(sim->sounds->BeforeWeLoading);
        CompleteInternalStep();
    }

    Routine MCQ() {
        Log::Info("Step 3 entered");
        ShowQuestion();
        co_await Say(sim->sounds->PleaseLetUs);
    }

    Routine Outro() {
        co_await Say(sim->sounds->VeryGoodThereAre);
        // The box's lamp turns from red to green: it has been checked.
        sim->PackerJunctionBoxMaterial->SetColor("_Color", Color{0.1f, 0.6f, 0.2f, 1});
        sim->PackerJunctionBoxMaterial->SetColor("_EmissionColor", Color{0.1f, 0.9f, 0.2f, 1});
        co_await WaitForSeconds(1);
        co_await Say(sim->sounds->PJBOutro);
        HideIntroPanel();
        CompleteInternalStep();
    }
};

/// The door opens on the suction fan; the trainee looks and answers. `highlightsFan` tells the fan's step
/// from the nozzles'.
class SuctionFanStep : public M1QuestionStep {
protected:
    virtual bool HighlightsFan() const = 0;

    Routine Intro() {
        Teleport(sim->SuctionFanWarpPoint);
        ShowIntroPanel(sim->SFintroData, sim->SFintroWarpPoint);
        co_await Say(sim->sounds->SF_Intro, 1);
        CompleteInternalStep();
    }

    Routine Inspect() {
        co_await Say(sim->sounds->SF_OpenDoorAuto, 1);
        co_await sim->DoorHandler->OpenDoor();
        if (HighlightsFan()) {
            Pulse(sim->FanHighlighter);
            co_await WaitForSeconds(2);
            StopPulse(sim->FanHighlighter);
        }
        co_await Say(sim->sounds->SF_Question);
        CompleteInternalStep();
    }

    void Evaluate() { ShowQuestion(); }

    Routine Outro() {
        Log::Info("entered outro");
        if (!HighlightsFan()) co_await Say(sim->sounds->SF_Answer);
        co_await sim->DoorHandler->CloseDoor();
        if (!HighlightsFan()) co_await WaitForSeconds(1);
        HideIntroPanel();
        CompleteInternalStep();
    }
};

class ConveyerBeltSuctionFan : public SuctionFanStep {
    SUB_STEPS(Intro, Inspect, Evaluate, Outro);
    bool HighlightsFan() const override { return true; }
};

class NozzleDustCleaningSuction : public SuctionFanStep {
    SUB_STEPS(Intro, Inspect, Evaluate, Outro);
    bool HighlightsFan() const override { return false; }
};

}  // namespace

void m1::RegisterFirstSteps(Registry& registry) {
    registry.Add<PPE, PackerJunctionBoxStep, ConveyerBeltSuctionFan, NozzleDustCleaningSuction>();
}

}  // namespace tavik
