// The loading itself: the loader's position and its falling bags, a bag jam, and at the end the keys back
// to the truck and its chocks away.

#include <array>

#include "Engine/Core/Registry.h"
#include "Implementations/kalmor-simulation/M5/M5Step.h"

namespace tavik {
namespace {

/// Where each falling bag comes to rest on the bed, in two stacks of two.
constexpr std::array<Vec3, 4> kBagRest{{{-3.78f, 1.141f, 3.2599998f},
                                        {-3.78f, 1.423f, 3.26f},
                                        {-3.78f, 1.172f, 1.8370006f},
                                        {-3.78f, 1.423f, 1.8370006f}}};

/// The swivel mechanism is shown; the trainee watches where the loader stands and says so on the panel;
/// then four bags fall on to the bed with the loader's operator beside it.
class S8_TL : public TruckStep {
    SUB_STEPS(Intro, ObserveMachinePosition, Outro);

public:
    void observing_TL(bool /*answer*/) {
        sim->S8_PanelBtn->ButtonReleased.Remove(this, &S8_TL::observing_TL);
        sim->observing_TL->Hide();
        StartChime();
        CompleteInternalStep();
    }

private:
    Routine Intro() {
        Log::Info("Step 8 of truck loading.");
        sim->S8_PanelBtn->ButtonReleased.Add(this, &S8_TL::observing_TL);
        Teleport(sim->WarpPoint8_A);
        co_await WaitForSeconds(1);
        sim->swivelMechanismArrow->Show();
        co_await Say(sim->sounds->S8_1_Intro);
        co_await Say(sim->sounds->S8_1_Explanation);
        sim->swivelMechanismArrow->Hide();
        CompleteInternalStep();
    }

    Routine ObserveMachinePosition() {
        Teleport(sim->WarpPoint8_B);
        co_await WaitForSeconds(1);
        co_await Say(sim->sounds->S8_1_Task);
        sim->observing_TL->Show();
    }

    Routine Outro() {
        sim->worker_NPC_2->Show();
        sim->conveyorBeltSound->SetEnabled(true);
        Teleport(sim->WarpPoint8_C);
        co_await WaitForSeconds(1);
        const std::array bags{sim->cembag_1, sim->cembag_2, sim->cembag_3, sim->cembag_4};
        for (std::size_t bag = 0; bag < bags.size(); ++bag) {
            bags[bag]->Show();
            bags[bag]->Get<AnimationPlayer>()->Play("BagFalling");
            co_await WaitForSeconds(6);
            sim->worker_NPC_2->Get<AnimationPlayer>()->Play("TLM_Standing");
            co_await WaitForSeconds(2);
            bags[bag]->SetPosition(kBagRest[bag]);
        }
        co_await Say(sim->sounds->S8_1_Outro);
        sim->conveyorBeltSound->SetEnabled(false);
        sim->worker_NPC_2->Hide();
        CompleteInternalStep();
    }
};

/// Bags jammed where the conveyor meets the loader; the trainee says on the panel that it is cleared.
class S9_TL : public TruckStep {
    SUB_STEPS(Intro, ResolveBagJam, Outro);

public:
    void jam_resolution(bool /*answer*/) {
        sim->S9_PanelBtn->ButtonReleased.Remove(this, &S9_TL::jam_resolution);
        sim->jam_resolution->Hide();
        StartChime();
        CompleteInternalStep();
    }

private:
    std::array<Ref<Object>, 5> Jammed() const {
        return {sim->cembag_5, sim->cembag_6, sim->cembag_7, sim->cembag_8, sim->cembag_9};
    }

    Routine Intro() {
        Log::Info("Step 9 of truck loading.");
        sim->S9_PanelBtn->ButtonReleased.Add(this, &S9_TL::jam_resolution);
        Teleport(sim->WarpPoint9);
        co_await WaitForSeconds(1);
        sim->jammedCementBags->Show();
        sim->pointingarrow_JCB->Show();
        for (const Ref<Object>& bag : Jammed()) Pulse(bag);
        co_await Say(sim->sounds->S9_1_Intro);
        CompleteInternalStep();
    }

    void ResolveBagJam() { sim->jam_resolution->Show(); }

    Routine Outro() {
        for (const Ref<Object>& bag : Jammed()) StopPulse(bag);
        sim->jammedCementBags->Hide();
        sim->pointingarrow_JCB->Hide();
        co_await Say(sim->sounds->S9_1_Outro);
        CompleteInternalStep();
    }
};

/// The key from the key box back into the truck, the chocks taken away, and the driver goes.
class S10_TL : public KeyStep<TruckStep> {
    SUB_STEPS(Intro, CollectKeys, ReturnKeys, RemoveWheelChocks, Outro);

public:
    void OnEnter() override {
        objects = {sim->iikey_1};
        ghostObjects = {sim->ghostKey_1};
        sim->keyCollider_1->SetEnabled(false);
        StartSubSteps();
    }

    void Removing_WC(bool /*answer*/) {
        sim->S10_PanelBtn->ButtonReleased.Remove(this, &S10_TL::Removing_WC);
        sim->removing_WC->Hide();
        sim->wheelChocks->Hide();
        SetPulse(false);
        StartChime();
        CompleteInternalStep();
    }
    void SetPulse(bool val) const { val ? Pulse(sim->wheelChock_1) : StopPulse(sim->wheelChock_1); }

private:
    Ref<Interactable> Touchable() const override { return sim->ifkey_1; }
    Ref<SnapZone> Zone() const override { return sim->keySNF_1; }
    Ref<Object> TheKey() const override { return sim->key_1; }

    void Placed() override { PlacedKeys(); }

    /// The key is back under its own parent and out of sight before the cab door shuts.
    Routine PlacedKeys() {
        Log::Info("placed keys");
        co_await Chime();
        sim->key_1->Hide();
        sim->keyCollider_1->SetEnabled(false);
        sim->ghostKey_1->Hide();
        ResetObjectPosition();
        Teleport(sim->WarpPoint10_D);
        co_await CloseCabAndKeyBox();
        FinishStep();
    }

    Routine Intro() {
        sim->keySnapZone->Hide();
        sim->S10_PanelBtn->ButtonReleased.Add(this, &S10_TL::Removing_WC);
        co_await Begin(10, sim->WarpPoint10_E);
        CompleteInternalStep();
    }

    Routine CollectKeys() {
        co_await Say(sim->sounds->S10_1_Task);
        co_await OpenKeyBox();
        Offer(sim->key_1, sim->keyCollider_1);
        Teleport(sim->WarpPoint10_A);
    }

    Routine ReturnKeys() {
        Teleport(sim->WarpPoint10_D);
        co_await WaitForSeconds(1);
        co_await Say(sim->sounds->S10_2_Task);
        co_await OpenCab();
        Teleport(sim->WarpPoint10_B);
        co_await WaitForSeconds(1);
        AwaitPlacing(sim->keySnapZone_1);
    }

    Routine RemoveWheelChocks() {
        Teleport(sim->WarpPoint10_C);
        co_await Say(sim->sounds->S10_3_Task);
        sim->wheelChocks->Show();
        SetPulse(true);
        sim->removing_WC->Show();
    }

    Routine Outro() {
        sim->worker_NPC->Hide();
        co_await Say(sim->sounds->S10_3_Outro);
        CompleteInternalStep();
    }
};

}  // namespace

void m5::RegisterLoadingSteps(Registry& registry) {
    registry.Add<S8_TL, S9_TL, S10_TL>();
}

}  // namespace tavik
