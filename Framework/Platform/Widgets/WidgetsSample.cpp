// The sample module of the panel controls: a name typed with the on-screen keyboard, the trainer's start
// button, and a push button that confirms.

#include "Engine/Core/Registry.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RichText.h"
#include "Framework/Platform/Widgets/Classes.h"
#include "Framework/Platform/Widgets/CustomButton.h"
#include "Framework/Platform/Widgets/NetworkedVRButton.h"
#include "Framework/Platform/Widgets/PanelButton.h"
#include "Framework/Runtime/Steps/StepScript.h"

namespace tavik {
namespace {

class WidgetsSim : public SimScript {
public:
    FIELD(Ref<InputField>, Name);
    FIELD(Ref<PanelButton>, Done);
    FIELD(Ref<CustomButton>, Start);
    FIELD(Ref<VRButtonNet>, Confirm);
};

class SignTheLog : public StepScript<WidgetsSim> {
    SUB_STEPS(TypeName);

    void TypeName() { sim->Done->Pressed.Add(this, &SignTheLog::OnDone); }
    // A name of two letters or more; until then, Done does nothing.
    void OnDone() {
        if (DecodeUtf8(sim->Name->text).size() < 2) return;
        sim->Done->Pressed.Remove(this, &SignTheLog::OnDone);
        CompleteInternalStep();
    }
};

class StartTheRun : public StepScript<WidgetsSim> {
    SUB_STEPS(PressStart);

    void PressStart() {
        sim->Start->OnButtonDown.Once(this, [this] { CompleteInternalStep(); });
    }
};

class ConfirmTheRun : public StepScript<WidgetsSim> {
    SUB_STEPS(PressYes);

    void PressYes() { sim->Confirm->ButtonReleased.Add(this, &ConfirmTheRun::OnAnswer); }
    void OnAnswer(bool answer) {
        if (!answer) return;
        sim->Confirm->ButtonReleased.Remove(this, &ConfirmTheRun::OnAnswer);
        CompleteInternalStep();
    }
};

}  // namespace

void RegisterWidgetsSample(Registry& registry) {
    registry.Add<WidgetsSim, SignTheLog, StartTheRun, ConfirmTheRun>();
}

}  // namespace tavik
