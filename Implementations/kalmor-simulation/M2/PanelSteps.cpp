// The isolation kit: taken from its table, then fitted one tool after another on the belt's electrical panel.

#include "Engine/Core/Registry.h"
#include "Implementations/kalmor-simulation/Common/InHand.h"
#include "Implementations/kalmor-simulation/M2/M2Step.h"
#include "Implementations/kalmor-simulation/M2/Tools.h"

namespace tavik {
namespace {

/// The hasp, the LOTO lock and the danger tag, each taken up and let go of.
class S4_CollectLocks : public M2Step {
    SUB_STEPS(Intro, Outro);

public:
    void SetToolsActive(bool val) const {
        for (const Ref<Object>& tool : {sim->Hasp, sim->LotoLock, sim->DangerTag}) tool->SetActive(val);
    }
    void SetToolsPulse(bool val) const {
        for (const Ref<ObjectHighlighter>& tool :
             {sim->HaspHighlighter, sim->LOTOLockHighlighter, sim->TagHighlighter}) {
            if (val) {
                Pulse(tool);
            } else {
                StopPulse(tool);
            }
        }
    }
    void LocksHelper_OnAllLocksGrabbed() {
        LocksHelper::OnAllLocksGrabbed().Remove(this, &S4_CollectLocks::LocksHelper_OnAllLocksGrabbed);
        CompleteInternalStep();
    }
    /// For a scene that chimes as each tool is let go of.
    void OnObjectUngrabbed() { Effect(sim->sounds->sfxChime); }
    OPERATION(OnObjectUngrabbed);

private:
    Routine Intro() {
        TeleportPlayer(sim->LocksWarpPoint);
        // Out of reach while they are explained.
        SetToolsActive(false);
        sim->LocksTable->Show();
        co_await WaitForSeconds(1);
        co_await Say(sim->sounds->S4_Intro);
        co_await Say(sim->sounds->S4_PermitExplanation);
        co_await Say(sim->sounds->S4_Explanation);
        SetToolsActive(true);
        LocksHelper::OnAllLocksGrabbed().Add(this, &S4_CollectLocks::LocksHelper_OnAllLocksGrabbed);
        SetToolsPulse(true);
    }

    Routine Outro() {
        SetToolsPulse(false);
        sim->LocksTable->Hide();
        co_await Say(sim->sounds->S4_Outro);
        co_await Chime();
        CompleteInternalStep();
    }
};

/// The belt's isolators on the panel, pointed out.
class S5_ObservePanel : public M2Step {
    SUB_STEPS(ObservePanel);

public:
    void Pulse(bool val) const {
        for (const Ref<ObjectHighlighter>& isolator : sim->lockHighlighters) {
            if (val) {
                M2Step::Pulse(isolator);
            } else {
                StopPulse(isolator);
            }
        }
    }

private:
    Routine ObservePanel() {
        TeleportPlayer(sim->ElectricPanelWarpPoint);
        Pulse(true);
        co_await Say(sim->sounds->S6_Isolator1);
        co_await Say(sim->sounds->S6_Outro);
        Pulse(false);
        CompleteInternalStep();
    }
};

/// Where each tool is held in the left hand while it is brought to the panel.
constexpr std::array<plant::Grip, 3> kGrips{{
    {{-0.0364f, -0.0155f, 0.0533f}, {0, 70, 0}},
    {{-0.0295f, -0.0123f, 0.0347f}, {0, -120, -90}},
    {{-0.0243f, -0.0303f, 0.0409f}, {0, -110, 190}},
}};

/// The hasp, the LOTO lock and the danger tag, put into the left hand one at a time and fitted on the panel
/// where each one's ghost shows. The scene's placement triggers call `OnObjectSnapped` with the fitted
/// copy, `EnableNextTrigger` for the next place, and `FinishStep` after the third.
class S6_LockPanel : public M2Step {
    SUB_STEPS(Intro, PutOnLocks, Outro);

public:
    std::array<Ref<Object>, 3> objects;
    std::array<Ref<Object>, 3> ghostObjects;
    int count = 0;
    int ghostCount = 0;

    void OnEnter() override {
        objects = {sim->Hasp, sim->LotoLock, sim->DangerTag};
        ghostObjects = {sim->GhostHasp, sim->GhostLotoLock, sim->GhostDangerTag};
        for (const Ref<Object>& tool : objects) {
            // Far out of sight until each is handed over.
            tool->SetPosition(-999.0f * kRight);
            tool->Show();
            // Held without a grab: a hand that closes on it must not take it, and let it go, elsewhere.
            if (const Ref<Interactable> piece = tool->Get<Interactable>()) piece->DisableGrab();
        }
        StartSubSteps();
    }

    /// The tool in hand has reached its place: `obj` is the copy fitted there.
    Routine OnObjectSnapped(Ref<Object> obj) {
        // There are three tools; a placement beyond them has nothing in hand.
        if (count >= std::ssize(objects)) {
            Log::Info("Object: none left to fit at {}", obj ? obj->name : "nothing");
            co_return;
        }
        Log::Info("Object:{}\ncount:{}", objects[count]->name, count);
        objects[count]->Hide();
        ++count;
        LookLike(obj, obj->name == "S_TagLockTool"  ? sim->Hasp
                      : obj->name == "S_LOTOLocked" ? sim->LotoLock
                      : obj->name == "S_DangerTag"  ? sim->DangerTag
                                                    : nullptr);
        obj->Hide();
        obj->Show();
        PlaySFXAudio(sim->sounds->sfxChime);
        if (count > 2) co_return;
        co_await WaitForSeconds(2);
        HandOver();
    }
    OPERATION(OnObjectSnapped);

    void DisableTrigger(Ref<Collider> col) { col->SetEnabled(false); }
    OPERATION(DisableTrigger);

    Routine EnableNextTrigger(Ref<Collider> col) {
        co_await WaitForSeconds(2);
        // Three places, the first of them shown by the introduction.
        if (ghostCount >= std::ssize(ghostObjects)) co_return;
        ghostObjects[ghostCount]->Show();
        ++ghostCount;
        col->SetEnabled(true);
    }
    OPERATION(EnableNextTrigger);

    /// Ends the fitting; at any other moment it does nothing.
    void FinishStep() {
        if (At(InternalStep::PutOnLocks)) CompleteInternalStep();
    }
    OPERATION(FinishStep);

private:
    /// The fitted copy takes on the tool's look.
    static void LookLike(const Ref<Object>& fitted, const Ref<Object>& tool) {
        const Ref<MeshRenderer> copy = fitted->Get<MeshRenderer>();
        const Ref<MeshRenderer> look = tool ? tool->Get<MeshRenderer>() : nullptr;
        if (!copy || !look) return;
        const auto& materials = look->SharedMaterials();
        for (size_t group = 0; group < materials.size() && group < copy->SharedMaterials().size(); ++group)
            copy->SetSharedMaterial(group, materials[group]);
    }

    /// objects[count] into the left hand, at its grip.
    void HandOver() const {
        if (count < 0 || count >= std::ssize(objects)) return;
        plant::PutIntoHand(objects[count], sim->LeftHand, kGrips[count]);
    }

    Routine Intro() {
        count = 0;
        ghostCount = 0;
        TeleportPlayer(sim->ElectricPanelWarpPoint);
        co_await Say(sim->sounds->S6_Intro);
        CompleteInternalStep();
        sim->GhostHasp->Show();
        sim->TagLockTrigger->SetEnabled(true);
        ++ghostCount;
        sim->Hasp->Show();
        HandOver();
    }

    void PutOnLocks() {}

    Routine Outro() {
        co_await Say(sim->sounds->S6_Isolator1);
        co_await Say(sim->sounds->S6_Isolator2);
        co_await Say(sim->sounds->S6_Outro);
        co_await Chime();
        CompleteInternalStep();
    }
};

}  // namespace

void m2::RegisterPanelSteps(Registry& registry) {
    registry.Add<LocksHelper, PlacementTrigger, S4_CollectLocks, S5_ObservePanel, S6_LockPanel>();
}

}  // namespace tavik
