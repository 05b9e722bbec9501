#include "Framework/Platform/Widgets/SmallWidgets.h"

#include <cmath>
#include <cstdio>

namespace tavik {
namespace {

// Halves round away from zero, as people write them.
std::string OneDecimal(float value) {
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.1f", std::round(static_cast<double>(value) * 10) / 10);
    return shown;
}

}  // namespace

void ClearBtnScript::OnStart() {
    _buttons.clear();
    for (Object* child : GetObject().Children()) {
        if (const Ref<BoxCollider> box = child->Get<BoxCollider>()) _buttons.push_back(box);
    }
}

void ClearBtnScript::OnClearBtnClicked() {
    for (const Ref<BoxCollider>& box : _buttons) {
        if (box) box->SetEnabled(false);
    }
}

void DisplayScript::OnValueChanged(float val) {
    description->text = OneDecimal(val);
}

void DisplayScript::OnValueChanged(float val1, float val2) {
    description->text = OneDecimal(val1) + "," + OneDecimal(val2);
}

void DropDownHindi::GetHindiText() {
    const Dropdown& dropdown = *_HindiDropdown;
    // Our text layout shapes Devanagari itself, so the shaped text is the option's own.
    const bool chosen = dropdown.value >= 0 && static_cast<size_t>(dropdown.value) < dropdown.options.size();
    Hinditext->text = dropdown.captionText ? dropdown.captionText->text
                      : chosen             ? dropdown.options[dropdown.value]
                                           : std::string{};
}

}  // namespace tavik
