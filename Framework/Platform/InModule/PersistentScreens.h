#pragma once

namespace tavik {

/// The screens of the menu that stays beside the trainee in a module; one is shown at a time.
enum class e_PersistentScreens : int {
    Waiting = 0,
    Ready = 1,
    Steps = 2,
    SafetyChecklist = 3,
    OtherSims = 4,
    CompletionPanel = 5,
    VRTutorial = 6,
};

}  // namespace tavik
