#pragma once

#include "Engine/UI/Selectable.h"

namespace tavik {

/// A line of text that the user types into: from the keyboard panel, or from the desktop's keys.
///
/// A click gives it the focus. Whatever types then calls the focused field's `Type`, `Backspace`,
/// `MoveCaret` and `Submit`. Passwords and PINs keep their text and show one dot for each character.
class InputField : public Selectable {
public:
    enum class ContentType {
        Standard,
        Alphanumeric,
        IntegerNumber,
        DecimalNumber,
        Name,
        EmailAddress,
        Password,
        Pin
    };

    FIELD(std::string, text);
    /// Shows the text, or the dots.
    FIELD(Ref<Text>, textComponent);
    /// Shown while the text is empty.
    OPTIONAL_FIELD(Ref<Text>, placeholder);
    /// The most characters it holds; 0 for no limit.
    FIELD(int, characterLimit, 0);
    FIELD(ContentType, contentType, ContentType::Standard);
    FIELD(bool, readOnly, false);
    FIELD(Color, caretColor, Color{0.1f, 0.1f, 0.1f});
    EVENT(onValueChanged, std::string);
    /// When the focus leaves it, or it is submitted.
    EVENT(onEndEdit, std::string);
    EVENT(onSubmit, std::string);

    /// The field that typing goes to, if any.
    CLASS_WIDE(Ref<InputField>, Focused);

    void Focus();
    OPERATION(Focus);
    /// Ends the editing, with `onEndEdit`.
    void Unfocus();
    OPERATION(Unfocus);
    bool IsFocused() const { return Focused().Get() == this; }

    /// Inserts characters at the caret, leaving out those that the content type does not take and those
    /// beyond the limit.
    void Type(std::string_view characters);
    void Backspace();
    /// Moves the caret by a number of characters.
    void MoveCaret(int by);
    /// Ends the editing, with `onSubmit` and `onEndEdit`.
    void Submit();
    void SetText(const std::string& to);
    OPERATION(SetText);
    void SetTextWithoutNotify(const std::string& to);

    /// The caret stands before this character.
    size_t CaretPosition() const { return caret_; }
    /// What `textComponent` shows for the text.
    std::string Shown() const;
    bool Accepts(char32_t character, size_t at) const;

    void Click() override;
    void OnStart() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void Show();
    void PlaceCaret();

    size_t caret_ = 0;
    std::string shown_;
    Ref<Object> caretObject_;
    Seconds focusedAt_{0};
};

}  // namespace tavik
