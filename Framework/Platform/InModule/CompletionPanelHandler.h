#pragma once

#include "Framework/Platform/InModule/InGameSimList.h"

namespace tavik {

/// The completion screen's two buttons: the same module again, or the next one of the list. In a shared
/// room only the trainer's presses count, and the room follows; alone they always do. Each works once.
class CompletionPanelHandler : public Component {
public:
    int currModuleIndex = -1;
    OPTIONAL_FIELD(Ref<InGameSimList>, gameSimList);
    bool isRestarting = false;
    bool isSwitchingToNext = false;

    void OnRestartClicked();
    /// On the last module of the list there is no next one: the press does nothing, and the other buttons
    /// go on working.
    void OnNextModuleClicked();
    OPERATION(OnRestartClicked);
    OPERATION(OnNextModuleClicked);

private:
    bool MayLead() const;
};

}  // namespace tavik
