/*
 * Runs a dropdown whose open list is a set of objects built on demand and destroyed on closing. A
 * click opens or closes it; a click on a row goes through `DropdownItem` to `Choose`, which closes
 * the list and sets the value. The value setters clamp to the options and refresh the caption, and
 * only `SetValue` reports a change.
 */
#include "Engine/UI/Dropdown.h"

#include "Engine/Core/World.h"

namespace tavik {

void Dropdown::SetValueWithoutNotify(int to) {
    // Without options the upper bound would be -1, below the lower one, which `std::clamp` does
    // not allow.
    value = options.empty() ? 0 : std::clamp(to, 0, static_cast<int>(options.size()) - 1);
    ShowCaption();
}

void Dropdown::SetValue(int to) {
    const int before = value;
    SetValueWithoutNotify(to);
    // Compares after clamping: with three options and value 2, setting 9 gives 2 again and
    // notifies nobody.
    if (value != before) onValueChanged(value);
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
    ShowCaption();
}

void Dropdown::ClearOptions() {
    options.clear();
    value = 0;
    ShowCaption();
}

void Dropdown::Click() {
    if (!IsInteractable()) return;
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::Show() {
    const auto canvas = GetObject().GetInParents<Canvas>();
    if (IsExpanded() || !canvas || options.empty()) return;
    const auto rect = canvas->RectOf(GetObject());
    if (!rect) return;
    const Vec2 size = rect->max - rect->min;
    // On the canvas itself, so that it is drawn over everything else.
    list_ = GetWorld().CreateObject(GetObject().name + " List", canvas->GetObject());
    // The list's top left corner meets the bottom left corner of the dropdown, so it hangs below.
    list_->SetLocalPosition({rect->min.x, rect->min.y, 0});
    list_->Add<Image>([&](Image& background) {
        background.color = listColor;
        background.pivot = {0, 1};
        background.size = {size.x, size.y * static_cast<float>(options.size())};
    });
    const float fontSize = captionText ? captionText->fontSize : size.y * 0.6f;
    for (size_t i = 0; i < options.size(); ++i) {
        const auto row = GetWorld().CreateObject(options[i], list_);
        // Rows go downwards by their centres: at a height of 30, the first lies at -15 and the
        // second at -45.
        row->SetLocalPosition({size.x / 2, -size.y * (static_cast<float>(i) + 0.5f), 0});
        row->Add<Image>([&](Image& image) {
            image.color = static_cast<int>(i) == value ? selectedColor : listColor;
            image.size = size;
        });
        row->Add<DropdownItem>([&](DropdownItem& item) {
            item.owner = this;
            item.index = static_cast<int>(i);
        });
        const auto label = GetWorld().CreateObject("Label", row);
        label->Add<Text>([&](Text& text) {
            text.text = options[i];
            text.richText = false;
            text.fontSize = fontSize;
            text.color = optionTextColor;
            text.size = {size.x - fontSize, size.y};
            text.alignment = Text::Align::Left;
            text.wrap = false;
            // Leaves the pointer to the row's image behind the label.
            text.raycastTarget = false;
        });
    }
}

void Dropdown::Hide() {
    if (list_) list_->Destroy();
    list_ = nullptr;
}

std::vector<Ref<Object>> Dropdown::Rows() const {
    std::vector<Ref<Object>> rows;
    if (list_) {
        for (Object* row : list_->Children()) rows.emplace_back(row);
    }
    return rows;
}

void Dropdown::Choose(int index) {
    // Closes first, so that listeners of `onValueChanged` find `list_` already cleared.
    Hide();
    SetValue(index);
}

void Dropdown::OnStart() {
    Selectable::OnStart();
    SetValueWithoutNotify(value);
}

void Dropdown::OnDisable() {
    // The list hangs on the canvas, not below this object, so it has to be removed explicitly.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnLateFrame() {
    // Picks up changes made to `value` or `options` without the setters.
    ShowCaption();
}

void Dropdown::ShowCaption() {
    if (!captionText) return;
    const std::string shown = value >= 0 && static_cast<size_t>(value) < options.size() ? options[value] : "";
    // The label is compared too, so text written to it from elsewhere is replaced.
    if (shown == caption_ && captionText->text == shown) return;
    caption_ = shown;
    captionText->text = shown;
}

void DropdownItem::Click() {
    if (IsInteractable() && owner) owner->Choose(index);
}

}  // namespace tavik
