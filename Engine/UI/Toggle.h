#pragma once

#include "Engine/UI/Selectable.h"

namespace tavik {

class ToggleGroup;

/// A check box: each click switches it, and `onValueChanged` tells the new state. In a group, switching
/// one on switches the others off.
class Toggle : public Selectable {
public:
    FIELD(bool, isOn, false);
    /// Shown while it is on.
    OPTIONAL_FIELD(Ref<Object>, checkmark);
    OPTIONAL_FIELD(Ref<ToggleGroup>, group);
    EVENT(onValueChanged, bool);

    void SetIsOn(bool on);
    OPERATION(SetIsOn);
    void SetIsOnWithoutNotify(bool on);

    void Click() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    void ShowCheckmark();
};

/// Toggles of which at most one is on.
class ToggleGroup : public Component {
public:
    /// Whether clicking the one that is on switches it off, leaving none on.
    FIELD(bool, allowSwitchOff, false);

    /// The live toggles that name this group.
    std::vector<Ref<Toggle>> Toggles() const;
    bool AnyTogglesOn() const;
    void SetAllTogglesOff();
    OPERATION(SetAllTogglesOff);

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> members_;
};

}  // namespace tavik
