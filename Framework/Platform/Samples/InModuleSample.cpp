// The in-module menu sample: a short module at a workbench with the menu beside the trainee. The
// checklist comes first, then two presses on the bench, then the completion screen with restart and next.

#include "Engine/Core/Registry.h"
#include "Framework/Platform/InModule/PersistentMenuHandler.h"
#include "Framework/Platform/Samples/Classes.h"
#include "Framework/Platform/Widgets/NetworkedVRButton.h"
#include "Framework/Runtime/Steps/StepScript.h"

namespace tavik {
namespace {

constexpr auto kChecklist =
    "<line-height=150%>1.<indent=5%>Wear your helmet, goggles and gloves.</indent>\n"
    "<line-height=150%>2.<indent=5%>Keep the bench clear of loose tools.</indent>\n"
    "<line-height=150%>3.<indent=5%>Know where the emergency stop is.</indent>";

class InModuleSim : public SimScript {
public:
    FIELD(Ref<PersistentMenuHandler>, PersistentMenu);
    FIELD(Ref<VRButtonNet>, Checked);
    FIELD(Ref<VRButtonNet>, LampSwitch);
    FIELD(Ref<Object>, LampLight);
};

/// The checklist opens beside the trainee; the green button says it has been read.
class BayChecklist : public StepScript<InModuleSim> {
    SUB_STEPS(ReadIt);

    Routine ReadIt() {
        sim->PersistentMenu->BackToSteps();
        sim->PersistentMenu->SetSafetyChecklistText(kChecklist);
        sim->PersistentMenu->OpenSafetyChecklist();
        co_await sim->Checked->ButtonReleased;
        sim->PersistentMenu->BackToSteps();
        CompleteInternalStep();
    }
};

/// The work lamp goes on with its switch.
class BayLamp : public StepScript<InModuleSim> {
    SUB_STEPS(Switch);

    Routine Switch() {
        co_await sim->LampSwitch->ButtonReleased;
        sim->LampLight->Show();
        CompleteInternalStep();
    }
};

/// The module is done: the completion screen offers it again, or the next one.
class BayDone : public StepScript<InModuleSim> {
    SUB_STEPS(Complete);

    Routine Complete() {
        sim->PersistentMenu->OpenCompletionScreen();
        co_await Wait(1s);
        CompleteInternalStep();
    }
};

}  // namespace

void RegisterInModuleSample(Registry& registry) {
    registry.Add<InModuleSim, BayChecklist, BayLamp, BayDone>();
}

}  // namespace tavik
