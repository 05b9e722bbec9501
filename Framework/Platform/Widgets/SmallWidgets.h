#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Graphic.h"

namespace tavik {

/// Switches off the push buttons below it at once, so that a panel that is done takes no more presses.
class ClearBtnScript : public Component {
public:
    /// The box of each direct child, in order, found at start; a child without one is passed over.
    std::vector<Ref<BoxCollider>> _buttons;

    void OnClearBtnClicked();
    OPERATION(OnClearBtnClicked);

    void OnStart() override;
};

/// Shows a slider's value, or two, with one decimal.
class DisplayScript : public Component {
public:
    FIELD(Ref<Text>, description);

    void OnValueChanged(float val);
    /// Both, joined by a comma.
    void OnValueChanged(float val1, float val2);

    [[maybe_unused, no_unique_address]] Declared OnValueChangedOperation =
        DeclareOperation<static_cast<void (DisplayScript::*)(float)>(&DisplayScript::OnValueChanged)>(
            "OnValueChanged");
};

/// Copies the shaped text of a dropdown in Devanagari into a text of its own.
class DropDownHindi : public Component {
public:
    FIELD(Ref<Text>, Hinditext);
    FIELD(Ref<Dropdown>, _HindiDropdown);

    void GetHindiText();
    OPERATION(GetHindiText);
};

}  // namespace tavik
