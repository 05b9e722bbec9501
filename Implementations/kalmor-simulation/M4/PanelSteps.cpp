// At the panel: the supply switched off, the fuse pulled, the panel confirmed and the supply tested dead.

#include "Engine/Core/Log.h"
#include "Engine/Core/Registry.h"
#include "Implementations/kalmor-simulation/M4/IsolationStep.h"

namespace tavik {
namespace {

/// The supply switch turned off, which puts out the red lamp and lights the green one; the door opened
/// and the fuse pulled with the puller, which puts out the green one too; the panel's OK, and the
/// multimeter's probes on the outgoing terminals, which read no voltage.
class S4_New : public IsolationStep {
    // Intro and Outro end by themselves. The six sub-steps between them arm an event and return;
    // the handler they name ends them through CompleteInternalStep, for Multimeter after a chain
    // of two handlers, red probe and then black.
    SUB_STEPS(Intro, Switch, PullerGrab, FuseSnap, PullerUngrab, UI, Multimeter, Outro);

public:
    /// What a lit lamp's "_LightGlow" holds; 0 once it has gone out.
    float glowIntensity = 20;

    // PutOut writes 0 into the material asset itself, so the red lamp has to be lit again here
    // before the first sub-step runs.
    void OnEnter() override {
        glowIntensity = 20;
        sim->Button->SetFloat("_LightGlow", 20);
        StartSubSteps();
    }

    // The moving switch and its base are separate objects with a highlighter each, so both are
    // started and stopped together.
    void SetSwitchPulse(bool val) const {
        Pulse(ObjectRef{sim->S_SwitchOff}, val);
        Pulse(sim->SwitchBase, val);
    }
    void PullerPulse(bool val) const { Pulse(ObjectRef{sim->PullerInteractable}, val); }
    void FusePulse(bool val) const { Pulse(sim->Fuse, val); }
    void SetRedPinPulse(bool val) const { SetPinPulse(sim->RedPin, val); }
    void SetBlackPinPulse(bool val) const { SetPinPulse(sim->BlackPin, val); }

    void GlowIntensityRed() { PutOut(sim->Button); }
    void GlowIntensityGreen() { PutOut(sim->ButtonGreen); }

    // The pose is local to the parent, so it holds for the meter in the hand and must be set after
    // the meter has been parented to it.
    void SetMultimeterPosition() const {
        sim->Multimeter->SetLocalPosition({0.0392f, -0.0023f, 0});
        sim->Multimeter->SetLocalRotation(Euler(-56, 175, -263));
    }

    Routine OnSwitchTouch() {
        SetSwitchPulse(false);
        Chime();
        co_await Animate(sim->S_SwitchOff, "SwitchOff", 1);
        GlowIntensityRed();
        // Slots count from 0, so 1 is the second. The green lamp appears by taking the red one's
        // place in that slot; its own glow is not raised here.
        sim->Panel->Get<MeshRenderer>()->SetSharedMaterial(1, sim->ButtonGreen);
        Chime();
        // Ends what Switch began: the collider is on just for this touch.
        SetCollider(sim->SwitchOff, false);
        co_await WaitForSeconds(1);
        co_await Animate(sim->S_Panel, "Open", 1);
        Chime();
        co_await WaitForSeconds(0.5f);
        CompleteInternalStep();
    }

    void OnPullerGrab() {
        Chime();
        PullerPulse(false);
        CompleteInternalStep();
    }

    // The puller now sits on the fuse. The fuse becomes its passenger here, and the pulses that
    // return at the end ask for the second grab.
    Routine OnPullerSnapped() {
        Chime();
        PullerPulse(false);
        sim->SnapzoneHighlight->Hide();
        co_await Say(sim->sounds->Step4_3);
        // As a child of the puller's first child, the fuse comes along when the puller is lifted.
        sim->Fuse->SetParent(sim->PullerInteractable->GetObject().Child(0));
        co_await WaitForSeconds(1);
        PullerPulse(true);
        FusePulse(true);
        CompleteInternalStep();
    }

    // The second grab is the pulling of the fuse: the green lamp goes out at once, and after two
    // seconds in the hand puller and fuse vanish.
    Routine OnPullerGrabAgain() {
        Chime();
        GlowIntensityGreen();
        sim->PullerSnapzone->GetObject().Hide();
        PullerPulse(false);
        FusePulse(false);
        co_await WaitForSeconds(2);
        // Let go before it is hidden, so that the hand is not left holding something invisible.
        sim->PullerInteractable->Ungrab();
        sim->PullerInteractable->GetObject().Hide();
        sim->Fuse->Hide();
        Chime();
        SetCollider(ObjectRef{sim->PullerInteractable}, false);
        co_await WaitForSeconds(1);
        CompleteInternalStep();
    }

    void TheekHaiClicked() {
        Chime();
        sim->Step4Panel->Hide();
        CompleteInternalStep();
    }

    // The black probe's turn is armed from here, so the probes are fitted in a fixed order, red
    // before black.
    Routine OnRedPinSnap() {
        Chime();
        SetRedPinPulse(false);
        sim->ActivisionColisionRed->GetObject().Get<Collider>()->SetEnabled(false);
        sim->Ghost_RedPin->Destroy();
        co_await WaitForSeconds(1);
        SetBlackPinPulse(true);
        AwaitFit(sim->S_BlackPin, &S4_New::OnBlackPinSnap);
    }

    // The reading is shown and spoken before anything is cleared away, so the meter stays in the
    // hand until the trainer has finished.
    Routine OnBlackPinSnap() {
        Chime();
        SetBlackPinPulse(false);
        sim->Ghost_BlackPin->Destroy();
        co_await WaitForSeconds(0.5f);
        sim->MultimeterCanvas->Show();
        co_await Say(sim->sounds->Step4_7);
        co_await WaitForSeconds(1);
        // Taken out of the left hand and back to its own parent.
        sim->Multimeter->SetParent(sim->MultimeterAsset);
        sim->Multimeter->Hide();
        sim->S_RedPin->GetObject().Hide();
        sim->S_BlackPin->GetObject().Hide();
        // The probes go with the meter. Brought from the hand, each stays beside its test point rather than
        // under it, so hiding the test points would leave them behind.
        sim->I_RedPin->GetObject().Hide();
        sim->I_BlackPin->GetObject().Hide();
        CompleteInternalStep();
    }

private:
    // Pulse and collider go together: a pin's box collider is on while it pulses and off once its
    // probe is fitted.
    static void SetPinPulse(const Ref<Object>& pin, bool val) {
        Pulse(pin, val);
        SetCollider(pin, val);
    }
    // Serves both lamps through the one glowIntensity. After the red lamp it is already 0, and it
    // stays so until OnEnter sets 20 again.
    void PutOut(const Asset<Material>& lamp) {
        Log::Info("entered");
        glowIntensity = 0;
        lamp->EnableKeyword("_LightGlow");
        lamp->SetFloat("_LightGlow", glowIntensity);
    }

    Routine Intro() {
        Log::Info("Enter Intro");
        sim->TeleportPlayer(sim->S4_WarpPoint);
        co_await WaitForSeconds(1);
        co_await Say(sim->sounds->Step4_1);
        CompleteInternalStep();
    }

    void Switch() {
        Log::Info("Enter Switch");
        sim->Fuse->Show();
        SetSwitchPulse(true);
        SetCollider(sim->SwitchOff, true);
        Once(sim->Switch_Off->Touched, &S4_New::OnSwitchTouch);
    }

    // The snap zone is shown before the puller is grabbed, but its Snapped event gets a listener
    // in the next sub-step, FuseSnap.
    Routine PullerGrab() {
        Log::Info("Enter PullerGrab");
        co_await Say(sim->sounds->Step4_2);
        sim->PullerInteractable->GetObject().Show();
        sim->PullerSnapzone->GetObject().Show();
        PullerPulse(true);
        sim->SnapzoneHighlight->Show();
        Once(sim->PullerInteractable->Grabbed, &S4_New::OnPullerGrab);
    }

    void FuseSnap() {
        Log::Info("Enter FuseSnap");
        Once(sim->PullerSnapzone->Snapped, &S4_New::OnPullerSnapped);
    }

    // Despite the name this waits for Grabbed again, the event PullerGrab used, now with the
    // handler that pulls the fuse.
    void PullerUngrab() {
        Log::Info("Enter PullerUngrab");
        Once(sim->PullerInteractable->Grabbed, &S4_New::OnPullerGrabAgain);
    }

    Routine UI() {
        Log::Info("Enter UI");
        sim->Step4Panel->Show();
        co_await Say(sim->sounds->Step4_4);
        // The button's collider comes on after the words, so the panel is confirmed once the
        // trainer has explained it.
        sim->panelButton->SetEnabled(true);
        Once(sim->TheekHai->ButtonReleased, &S4_New::TheekHaiClicked);
    }

    Routine Multimeter() {
        Log::Info("Enter Multimeter");
        co_await Say(sim->sounds->Step4_5);
        co_await WaitForSeconds(2);
        sim->Multimeter->Show();
        sim->Multimeter->SetParent(sim->LeftHand);
        // Follows SetParent, because the pose is measured from the left hand.
        SetMultimeterPosition();
        sim->I_RedPin->GetObject().Show();
        sim->I_BlackPin->GetObject().Show();
        co_await Say(sim->sounds->Step4_6);
        SetRedPinPulse(true);
        AwaitFit(sim->S_RedPin, &S4_New::OnRedPinSnap);
    }

    Routine Outro() {
        Log::Info("Entered outro");
        co_await WaitForSeconds(1);
        co_await Say(sim->sounds->Step4_8);
        co_await VoicedChime();
        CompleteInternalStep();
    }
};

}  // namespace

void m4::RegisterPanelSteps(Registry& registry) {
    // S4_New lives in the unnamed namespace, so other files reach it through this registration.
    registry.Add<S4_New>();
}

}  // namespace tavik
