/*
 * Fills the step panel from the current module's texts and from the steps of its script. Creation
 * fills it when the module is already known, a newly arrived room index fills it again, and each
 * finished step moves it on through `SetStep`. The step shown is remembered in between, so a
 * refill with other texts stays at the same step.
 */
#include "Framework/Platform/InModule/ModulePanelHandler.h"

#include "Framework/Platform/Menus/MainMenuManager.h"
#include "Framework/Platform/Rooms/RoomCommonData.h"
#include "Framework/Platform/SignIn/Platform.h"
#include "Framework/Runtime/Steps/StepManager.h"

namespace tavik {
namespace {

void Write(const Ref<Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

}  // namespace

void ModulePanelHandler::OnCreate() {
    Log::Error("ModulePanelHandler");
    const Ref<RoomCommonData> room = RoomCommonData::Instance();
    if (room) room->OnModuleValueRceived.Add(this, &ModulePanelHandler::OnIndexUpdated);
    const Ref<Platform> platform = Platform::Instance();
    // The module counts as known without a platform, outside multiplayer, for the trainer, and for
    // a trainee once the room holds its index. Otherwise the listener added above fills the panel
    // later.
    const bool knowsModule = !platform || !platform->multiplayerEnabled ||
                             platform->userRole.Get() == e_UserRole::trainer ||
                             (room && room->HasModuleIndex());
    // A trainee in a shared room whose index has not come yet waits for it.
    if (knowsModule) Fill(0);
    if (_sim) _sim->OnSimStepComplete.Add(this, &ModulePanelHandler::SetStep);
}

// Corrects the end of the bar that `Fill` may have set at creation from a script without steps. A
// panel still waiting for its index is left alone, since `Fill` will count the steps itself.
void ModulePanelHandler::OnStart() {
    // The module's steps exist only now; without texts the bar counts them.
    if (filled && !cmsDataRef && stepProgressBar) stepProgressBar->SetMaxStep(std::max(StepCount() - 1, 0));
}

// Gives 0 when the script or its step manager is missing.
int ModulePanelHandler::StepCount() const {
    const Ref<StepManager> manager = _sim ? _sim->Get<StepManager>() : Ref<StepManager>{};
    return manager ? manager->GetStepCount() : 0;
}

void ModulePanelHandler::GetModuleCmsData() {
    Log::Info("get module called for trainee");
    const Ref<Platform> platform = Platform::Instance();
    const CmsSteps* steps = platform ? platform->GetCurrentModuleDataFromCms() : nullptr;
    if (steps) {
        cmsDataRef = *steps;
    } else {
        // Without this the former module's texts would stay on show for the new one.
        cmsDataRef.reset();
    }
}

void ModulePanelHandler::OnIndexUpdated() {
    Log::Info("Madule Panel Handler Updated");
    // The same or another module's texts, but the module has gone no further back than it was.
    Fill(shown);
}

void ModulePanelHandler::Fill(int step) {
    // The texts come first, because both the count and `SetStep` below read them.
    GetModuleCmsData();
    filled = true;
    const int entries = cmsDataRef ? static_cast<int>(cmsDataRef->size()) : StepCount();
    // The bar takes the last step number and not the count: 8 entries are steps 0 to 7 and give 7.
    // No entries give 0 rather than -1.
    if (stepProgressBar) stepProgressBar->SetMaxStep(std::max(entries - 1, 0));
    Log::Info("Madule Panel Handler SetMaxStep : {}", entries);
    SetStep(step);
    SetModule("", "");
}

void ModulePanelHandler::SetStep(int _stepNumber) {
    Log::Info("Now Updating Step: {}", _stepNumber);
    // Remembered so that `OnIndexUpdated` can fill the panel again at this step.
    shown = _stepNumber;
    if (stepProgressBar) stepProgressBar->SetStep(_stepNumber);
    Write(StepNumberProgressBar, Format("Step {}", _stepNumber));
    UpdateContent(_stepNumber);
}

// There are three cases. An entry with `content0` is shown as the introduction; an entry without
// it goes under its step number with `content1`, blank if that is missing too; and with no entry
// the panel says that there is no content.
void ModulePanelHandler::UpdateContent(int step) {
    Log::Info("Updating Content{}", step);
    const CorvaneStepCmsData* entry = cmsDataRef ? cmsDataRef->Find(step) : nullptr;
    if (cmsDataRef && !entry) {
        Log::Warning("There are no texts for step {}", step);
        Log::Error("There are no texts for step {}", step);
    }
    if (entry) {
        Log::Info("{}", entry->content0.value_or(""));
        if (entry->content0) {
            Write(TopTitle, "Introduction");
            Write(Introduction, *entry->content0);
        } else {
            Log::Info("data found");
            Write(TopTitle, Format("Step {}", step));
            Write(Introduction, entry->content1.value_or(""));
        }
    } else {
        Write(TopTitle, Format("Step {}", step));
        Write(Introduction, "Content not available");
    }
    Write(BottomTitle, "");
    Write(StepContent, "");
}

void ModulePanelHandler::SetModule(std::string /*_moduleName*/, std::string /*_introduction*/) {
    const Ref<MainMenuManager> menu = MainMenuManager::Instance();
    if (!menu || menu->selectedModuleIndex() == -1) return;
    const int index = menu->selectedModuleIndex();
    // An index past the end of the names leaves the name on the panel as it was.
    if (index >= 0 && static_cast<size_t>(index) < menu->simNames.size())
        Write(ModuleName, menu->simNames[index]);
}

}  // namespace tavik
