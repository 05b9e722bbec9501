#pragma once

#include "Implementations/corvane-reactor/Common/ModuleSteps.h"
#include "Implementations/corvane-reactor/Module5/CorvaneReactor_Module5.h"

namespace tavik {

/// A step of the quench module. Every grab of a part that waits to be placed sounds the grab effect.
class Module5Step : public ReactorStep<CorvaneReactor_Module5> {
protected:
    void PlayGrabSFX() { PlaySFXAudio(sim->grabbed_sfx); }
    /// Switches every collider of `object` and of its active descendants.
    static void SetCollider(ObjectRef object, bool value) { SetColliders(object, value); }
    /// Grab, and the grab effect, off on a placed part and its zone's colliders off.
    void PlacedPart(const Ref<InteractableEventSync>& part, const Ref<SnapZoneSync>& zone,
                    Ref<Object> snapped) {
        SetCollider(snapped, false);
        SetCollider(zone->GetObject(), false);
        SetGrab(part, false);
    }
    /// A zone whose work is done lets go of its piece, which stays where it was placed, and is put away:
    /// its likeness would otherwise show again over the piece.
    static void PutAway(const Ref<SnapZoneSync>& zone) {
        zone->snapZone->Unsnap();
        zone->Hide();
    }
};

/// Everyone to their place in the lobby, and the trainer's start; one who trains alone goes to the boards.
class M5_Start : public ModuleStart<CorvaneReactor_Module5> {
    StartPlaces Places() override;
};

/// Inside the vessel: the introduction, the safety checklist, and the closing line with the steps back.
class M5_S0_Introduction : public ModuleIntroduction<CorvaneReactor_Module5> {
    SUB_STEPS(SafetyChecklist, FinishingUp);
    Script Lines() override;
};

/// The four quarters of the quench ring by hand; the flanges, bolts and nuts fit themselves.
class M5_S1_Setting_Quench_Ring : public Module5Step {
    SUB_STEPS(ConnectRing, GasketsAndBolts);
    void OnEnter() override;
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine ConnectRing();
    void OnQuenchRingSnapped(int index, Ref<Object> snapped);
    Routine GasketsAndBolts();
    std::vector<Ref<InteractableEventSync>> Segments() const;
    std::vector<Ref<SnapZoneSync>> Zones() const;
    std::vector<Ref<ObjectHighlighter>> Marks() const;
};

/// The assembled ring to its place on the brackets, and its two U-bolts.
class M5_S2_Installing_Quench_Ring : public Module5Step {
    SUB_STEPS(PlaceRing, PlaceUBolts, FinishingUp);
    void OnEnter() override;
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine PlaceRing();
    void OnParentRingSnapped(Ref<Object> snapped);
    Routine PlaceUBolts();
    void OnUboltSnapped(int index, Ref<Object> snapped);
    Routine FinishingUp();
};

/// The insert's body: the lower gasket, the two halves, their bolts, the body into place, and from the
/// level below the boards the lower locking bars and split keys, and the upper gasket.
class M5_S3_Installing_Quench_Insert_Body : public Module5Step {
    SUB_STEPS(PreInstall, BoltTighten, PlaceBody, RotateLockingBar, AutoRotateLockingBar, PlaceSplitKeys,
              AutoPlaceSplitKeys, FinishingUp);
    void OnEnter() override;
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine PreInstall();
    void OnInsertSnapped(int index, Ref<Object> snapped);
    Routine BoltTighten();
    Routine PlaceBody();
    void OnBodySnapped(Ref<Object> snapped);
    Routine RotateLockingBar();
    void OnInnerLockingBarTouched();
    Routine AutoRotateLockingBar();
    Routine PlaceSplitKeys();
    void OnInnerSplitSnapped(int index, Ref<Object> snapped);
    Routine AutoPlaceSplitKeys();
    Routine FinishingUp();
    /// The body drawn as it is, or see-through to show the bars inside.
    void BodyMaterial(const Asset<Material>& material);
};

/// The swirl: its halves, the swirl into the insert, the upper locking bars and split keys.
class M5_S4_Installing_Quench_Insert_Swirl : public Module5Step {
    SUB_STEPS(PlaceSwirlParts, PlaceSwirlInManway, RotateLockingBars, PlaceSplitKeys, AutoPlaceSplitKeys,
              FinishingUp);
    void OnEnter() override;
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine PlaceSwirlParts();
    void OnSwirlSnapped(int index, Ref<Object> snapped);
    Routine PlaceSwirlInManway();
    void OnParentSwirlSnapped(Ref<Object> snapped);
    Routine RotateLockingBars();
    void OnOuterLockingBarTouched();
    Routine PlaceSplitKeys();
    void OnKeySnapped(int index, Ref<Object> snapped);
    Routine AutoPlaceSplitKeys();
    Routine FinishingUp();
};

/// The last wipe, and the end of the module: the completion screen opens as the closing lines end.
class M5_S5_Final_Cleanup : public ModuleCleanup<CorvaneReactor_Module5> {
    SUB_STEPS(GrabCloth, CleanDirt, FinishingUp);
    Script Lines() override;
};

}  // namespace tavik
