/*
 * Joins the buttons found below its object into one click event that carries the button's index,
 * and drops further clicks until a timer opens the lock again.
 */
#include "Framework/Platform/InModule/InGameUI.h"

namespace tavik {

void InGameUI::OnCreate() {
    buttons = GetObject().GetAllInChildren<MyVRButton>();
    Log::Info("Buttons Found: {}", buttons.size());
    OnButtonClick.Clear();
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->ButtonReleased.Add(this, [this, i] { OnButtonClickedEvent(static_cast<int>(i)); });
    }
}

void InGameUI::OnButtonClickedEvent(int index) {
    if (buttonLock) return;
    // Locked before the listeners run, so that a click raised from within one of them is already
    // refused.
    buttonLock = true;
    OnButtonClick(index);
    CallAfter(this, Seconds{multiSelectDisallowTimer}, [this] { DisableButtonLock(); });
}

void InGameUI::DisableButtonLock() {
    buttonLock = false;
}

}  // namespace tavik
