/*
 * Switches check boxes on and off, alone or within a group. Clicks go through SetIsOn, which
 * switches off the rest of the group and notifies, while SetIsOnWithoutNotify does neither.
 * Toggles join their group's list when enabled and leave it when disabled.
 */
#include "Engine/UI/Toggle.h"

namespace tavik {

void Toggle::OnStart() {
    Selectable::OnStart();
    ShowCheckmark();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (group) group->members_.push_back(this);
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (group) std::erase(group->members_, Ref<Toggle>{this});
}

void Toggle::OnLateFrame() {
    // Code may set `isOn` directly.
    ShowCheckmark();
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn = on;
    ShowCheckmark();
}

void Toggle::SetIsOn(bool on) {
    if (isOn == on) return;
    SetIsOnWithoutNotify(on);
    if (on && group) {
        // The others send their notifications before this one does. With `on` false this loop is
        // skipped, so the calls go no deeper.
        for (const Ref<Toggle>& other : group->Toggles()) {
            if (other.Get() != this) other->SetIsOn(false);
        }
    }
    onValueChanged(on);
}

void Toggle::Click() {
    if (!IsInteractable()) return;
    if (isOn && group && !group->allowSwitchOff) return;
    SetIsOn(!isOn);
}

void Toggle::ShowCheckmark() {
    if (checkmark && checkmark->IsActiveSelf() != isOn) checkmark->SetActive(isOn);
}

// The result is a copy, so handlers may enable or disable toggles, which changes members_, while a
// caller loops over it.
std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
    std::vector<Ref<Toggle>> members;
    for (const Ref<Toggle>& toggle : members_) {
        if (toggle) members.push_back(toggle);
    }
    return members;
}

bool ToggleGroup::AnyTogglesOn() const {
    const auto members = Toggles();
    return std::any_of(members.begin(), members.end(),
                       [](const Ref<Toggle>& toggle) { return toggle->isOn; });
}

void ToggleGroup::SetAllTogglesOff() {
    for (const Ref<Toggle>& toggle : Toggles()) toggle->SetIsOn(false);
}

}  // namespace tavik
