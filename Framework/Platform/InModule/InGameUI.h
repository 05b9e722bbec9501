#pragma once

#include "Framework/Platform/Widgets/NetworkedVRButton.h"

namespace tavik {

/// A group of the in-module menu's buttons as one click with the button's index, locked for a moment
/// after each click, so that a hand that brushes two buttons or bounces on one clicks once.
class InGameUI : public Component {
public:
    /// Made anew at creation: listeners are added after it.
    EVENT(OnButtonClick, int);
    std::vector<Ref<MyVRButton>> buttons;
    bool buttonLock = false;
    FIELD(float, multiSelectDisallowTimer, 1.0f);

    void OnCreate() override;
    void OnButtonClickedEvent(int index);
    void DisableButtonLock();
    OPERATION(DisableButtonLock);
};

}  // namespace tavik
