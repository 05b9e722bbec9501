#pragma once

#include "Engine/UI/Selectable.h"

namespace tavik {

/// One option among several: a click opens the list of options over the whole canvas, a click on one of
/// them chooses it and closes the list.
class Dropdown : public Selectable {
public:
    FIELD(std::vector<std::string>, options);
    FIELD(int, value, 0);
    /// Shows the chosen option.
    OPTIONAL_FIELD(Ref<Text>, captionText);
    FIELD(Color, listColor, Color{0.95f, 0.95f, 0.95f});
    FIELD(Color, selectedColor, Color{0.75f, 0.85f, 1.0f});
    FIELD(Color, optionTextColor, Color{0.1f, 0.1f, 0.1f});
    EVENT(onValueChanged, int);

    void SetValue(int to);
    OPERATION(SetValue);
    void SetValueWithoutNotify(int to);
    void AddOptions(const std::vector<std::string>& more);
    void ClearOptions();

    void Show();
    OPERATION(Show);
    void Hide();
    OPERATION(Hide);
    bool IsExpanded() const { return static_cast<bool>(list_); }
    /// The rows of the open list, one for each option.
    std::vector<Ref<Object>> Rows() const;

    void Click() override;
    void OnStart() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    friend class DropdownItem;
    void Choose(int index);
    void ShowCaption();

    Ref<Object> list_;
    std::string caption_;
};

/// A row of an open dropdown's list.
class DropdownItem : public Selectable {
public:
    Ref<Dropdown> owner;
    int index = 0;

    void Click() override;
};

}  // namespace tavik
