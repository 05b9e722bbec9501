#pragma once

#include "Tests/Platform/MenuWorld.h"
#include "Tools/Playthrough/Trainee.h"

namespace tavik {

/// The automatic trainee of one menu world: it sees that world read-only and acts only through its headset
/// and controllers, with fingertips on keys and buttons and the ray on panels. A test only watches for what
/// it waits for, as a person would.
struct MenuTrainee {
    MenuWorld& world;
    Sight sight{world};
    Controls controls{world.Get<XrInput>()};
    Walkthrough walkthrough;
    Trainee trainee;

    /// `frame` runs one frame of everything that the trainee's world depends on; `steps` is what it does
    /// in a module, for `trainee.Play()`.
    MenuTrainee(MenuWorld& menu, std::function<void()> frame, Walkthrough steps = {})
        : world{menu},
          walkthrough{std::move(steps)},
          trainee{sight, controls, walkthrough, {.frame = TestWorld::kFrame}, std::move(frame)} {
        controls.Rest();
    }
    explicit MenuTrainee(MenuWorld& menu) : MenuTrainee{menu, [&menu] { menu.Frame(TestWorld::kFrame); }} {}

    void Do(std::initializer_list<Action> actions) {
        for (const Action& action : actions) trainee.Do(action);
    }
    /// Types into the fields, then clicks the button.
    void Fill(std::initializer_list<std::pair<std::string, std::string>> fields, const std::string& button) {
        for (const auto& [field, text] : fields)
            trainee.Do({.kind = Action::Kind::Type, .target = field, .text = text});
        trainee.Do({.kind = Action::Kind::Select, .target = button});
    }
    /// What the screen shows in that text, as the trainee reads it off.
    std::string Read(std::string_view id) const { return world.At<Text>(id)->text; }
};

}  // namespace tavik
