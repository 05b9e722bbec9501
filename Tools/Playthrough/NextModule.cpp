/*
 * Leads a play from an ended module to the next and judges whether the right one came up. GoOnTo
 * notes the ended step manager, has the button pressed if asked, then puts the same question to
 * NextModuleState before each further frame. That answer is empty while the module is coming, the
 * started mark, or a sentence naming the first mismatch among scene, menu entry and environment. A
 * mismatch gets a short grace before it becomes Stuck.
 */
#include "Tools/Playthrough/NextModule.h"

#include <algorithm>

#include "Engine/Core/Content/Content.h"
#include "Framework/Platform/Environment/ModuleEnvironmentManager.h"
#include "Framework/Platform/Menus/MainMenuManager.h"
#include "Framework/Platform/Widgets/PanelButton.h"
#include "Framework/Runtime/Steps/StepManager.h"
#include "Tools/Playthrough/Sight.h"

namespace tavik {

// A button that is active but that Sight cannot name is passed over, since the result must serve
// as the target of a press.
std::string NextModuleButton(World& world) {
    const World::Scope scope{world};
    for (const Ref<PanelButton>& button : world.FindAll<PanelButton>()) {
        if (button->GetObject().Id() != "NextModule" || !button->GetObject().IsActive()) continue;
        if (const auto id = Sight{world}.IdOf(button->GetObject())) return *id;
    }
    return "";
}

namespace {

/// What the reactor's environment shows that it should not for entry `m` of the menu's list, if anything.
std::string EnvironmentFault(const ModuleEnvironmentManager& environment, int m) {
    // Indices count from zero and messages from one: with m = 2 and shown = {1, 2}, an active slot
    // 0 reads "still shows the internals of module 1 for module 3". Empty slots are not judged.
    const std::vector<int> shown = ModuleEnvironmentManager::ShownModules(m);
    for (size_t i = 0; i < environment.Modules.size(); ++i) {
        const Ref<Object>& internals = environment.Modules[i];
        if (!internals) continue;
        const bool wanted = std::ranges::find(shown, static_cast<int>(i)) != shown.end();
        if (internals->IsActiveSelf() != wanted) {
            return Format("the reactor {} the internals of module {} for module {}",
                          wanted ? "does not show" : "still shows", i + 1, m + 1);
        }
    }
    // Floors are exclusive, unlike internals: the one at index m must be active and the others
    // inactive.
    for (size_t i = 0; i < environment.SurfaceColliders.size(); ++i) {
        const Ref<Object>& floor = environment.SurfaceColliders[i];
        if (floor && floor->IsActiveSelf() != (static_cast<int>(i) == m))
            return Format("the reactor's floor is not that of module {}", m + 1);
    }
    const auto& ladders = environment.LadderTransforms;
    // The ladder list is offset by one, so entry 0 is compared with place 1. A missing ladder, a
    // short list or an empty place counts as no fault.
    const size_t place = static_cast<size_t>(m + 1);
    if (environment.LadderGameObject && place < ladders.size() && ladders[place] &&
        glm::distance(environment.LadderGameObject->LocalPosition(), ladders[place]->LocalPosition()) > 1e-3f)
        return Format("the ladder does not stand where module {} has it", m + 1);
    return "";
}

}  // namespace

std::string NextModuleState(World& world, const std::string& module, const Object* before) {
    const World::Scope scope{world};
    if (world.IsLoading()) return "";
    const Ref<StepManager> manager = world.Find<StepManager>();
    // `before` is compared by address and never dereferenced, so it may point to an object that is
    // gone; null matches no manager.
    if (!manager || &manager->GetObject() == before || manager->Visits().empty()) return "";
    const auto& modules = world.GetContent().GetCatalogue().modules;
    const auto entry = modules.find(module);
    if (entry == modules.end()) return Format("there is no module '{}'", module);
    if (world.SceneName() != entry->second.scene)
        return Format("the next module opened in scene {}, not in {}", world.SceneName(),
                      entry->second.scene);
    const Ref<MainMenuManager> menu = MainMenuManager::Instance();
    if (!menu) return "there is no menu that knows which module came next";
    // The range test must come first, because m indexes `prefabs` right after it.
    const int m = menu->selectedModuleIndex();
    if (m < 0 || static_cast<size_t>(m) >= menu->prefabs.size() ||
        menu->prefabs[m].name != entry->second.root) {
        return Format("the next module is entry {} of the menu's list ({}), not {}", m + 1,
                      m >= 0 && static_cast<size_t>(m) < menu->simNames.size() ? menu->simNames[m] : "none",
                      module);
    }
    // Without an environment manager there is nothing to compare, and the module counts as
    // started.
    if (const Ref<ModuleEnvironmentManager> environment = ModuleEnvironmentManager::instance()) {
        if (std::string fault = EnvironmentFault(*environment, m); !fault.empty()) return fault;
    }
    return kStarted;
}

void GoOnTo(World& world, Trainee& hands, const std::function<void()>& frame, const std::string& module,
            bool press) {
    constexpr Seconds kPatience = 3min;
    Ref<Object> before;
    {
        const World::Scope scope{world};
        if (const Ref<StepManager> manager = world.Find<StepManager>()) before = manager->GetObject();
    }
    const Object* const ended = before.Get();
    // One allowance covers both waits: a button that shows after two minutes leaves one minute for
    // the module to start.
    const Seconds since = world.Now();
    if (press) {
        std::string button = NextModuleButton(world);
        while (button.empty()) {
            if (world.Now() - since > kPatience) throw Stuck{"the completion panel showed no Next module"};
            frame();
            button = NextModuleButton(world);
        }
        hands.Do({.kind = Action::Kind::Press, .target = button});
    }
    // In a room the module's index comes to the trainees a moment before or after the module itself: the
    // environment has that long to follow.
    constexpr Seconds kSettle{5};
    std::optional<Seconds> startedAt;
    for (;;) {
        // The module that has ended is gone by now, or still there: either way it is not the next one.
        const std::string state = NextModuleState(world, module, before ? ended : nullptr);
        if (state == kStarted) return;
        // The grace runs from the first mismatch and is not reset if the state changes. A mismatch
        // first seen at 10 s may clear until 15 s; one still there later is thrown with its own
        // text, ahead of the general timeout below.
        if (!state.empty() && !startedAt) startedAt = world.Now();
        if (!state.empty() && world.Now() - *startedAt > kSettle) throw Stuck{state};
        if (world.Now() - since > kPatience)
            throw Stuck{Format("{} did not start after Next module", module)};
        frame();
    }
}

}  // namespace tavik
