/*
 * Edits a line of text at a caret and mirrors it into the text component, the placeholder and a
 * caret object. Typing and deleting change `text`, then `Show` refreshes what is seen, and
 * `onValueChanged` fires last. One focus is shared by the whole class, and only the field that has
 * it places a caret. `caret_` counts characters, not bytes, so edits work on decoded text.
 */
#include "Engine/UI/InputField.h"

#include <cmath>

#include "Engine/Core/World.h"
#include "Engine/UI/RichText.h"

namespace tavik {
namespace {

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char32_t c) {
    // Everything from 0x80 up counts as a letter, which lets Devanagari through, but also symbols
    // beyond ASCII.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80;
}

constexpr std::string_view kDot = "\u2022";

}  // namespace

bool InputField::Accepts(char32_t c, size_t at) const {
    if (c < 0x20 || c == 0x7f) return false;
    const std::u32string current = DecodeUtf8(text);
    switch (contentType) {
    case ContentType::Standard:
    case ContentType::Password: return true;
    case ContentType::Alphanumeric: return IsLetter(c) || IsDigit(c);
    case ContentType::IntegerNumber: return IsDigit(c) || (c == '-' && at == 0 && !current.starts_with(U'-'));
    case ContentType::DecimalNumber:
        return IsDigit(c) || (c == '-' && at == 0 && !current.starts_with(U'-')) ||
               (c == '.' && current.find(U'.') == std::u32string::npos);
    case ContentType::Name: return IsLetter(c) || c == ' ' || c == '\'' || c == '-';
    case ContentType::EmailAddress: return c != ' ';
    case ContentType::Pin: return IsDigit(c);
    }
    return false;
}

std::string InputField::Shown() const {
    if (contentType != ContentType::Password && contentType != ContentType::Pin) return text;
    std::string dots;
    // Counts characters, so one that takes three bytes still shows a single dot.
    for (size_t i = DecodeUtf8(text).size(); i > 0; --i) dots += kDot;
    return dots;
}

void InputField::Focus() {
    if (!IsInteractable() || IsFocused()) return;
    // The other field ends its editing first, so its `onEndEdit` runs before this one holds the
    // focus.
    if (const Ref<InputField> other = Focused()) other->Unfocus();
    Focused() = this;
    caret_ = DecodeUtf8(text).size();
    focusedAt_ = GetWorld().Now();
    Show();
}

void InputField::Unfocus() {
    if (!IsFocused()) return;
    // Cleared before the event, so a handler already sees the field without focus, and a nested
    // `Unfocus` returns at once.
    Focused() = nullptr;
    if (caretObject_) caretObject_->Destroy();
    onEndEdit(text);
}

void InputField::Submit() {
    if (!IsFocused()) return;
    // Handlers run while the field is still focused; if one takes the focus away, the call below
    // does nothing and `onEndEdit` fires just once.
    onSubmit(text);
    Unfocus();
}

void InputField::Type(std::string_view characters) {
    if (!IsInteractable() || readOnly) return;
    std::u32string current = DecodeUtf8(text);
    // `text` may have been shortened directly since the last `Show`, leaving the caret past its
    // end.
    caret_ = std::min(caret_, current.size());
    bool changed = false;
    for (const char32_t c : DecodeUtf8(characters)) {
        if (characterLimit > 0 && current.size() >= static_cast<size_t>(characterLimit)) break;
        if (!Accepts(c, caret_)) continue;
        current.insert(caret_++, 1, c);
        // Written back within the loop because `Accepts` reads `text`: typing "1.5.2" into an
        // empty decimal field gives "1.52", the second point being refused.
        text = EncodeUtf8(current);
        changed = true;
    }
    if (!changed) return;
    focusedAt_ = GetWorld().Now();
    Show();
    onValueChanged(text);
}

void InputField::Backspace() {
    if (!IsInteractable() || readOnly) return;
    std::u32string current = DecodeUtf8(text);
    caret_ = std::min(caret_, current.size());
    if (caret_ == 0) return;
    // Removes the character before the caret: "abc" with the caret at 2 becomes "ac" with the
    // caret at 1.
    current.erase(--caret_, 1);
    text = EncodeUtf8(current);
    focusedAt_ = GetWorld().Now();
    Show();
    onValueChanged(text);
}

void InputField::MoveCaret(int by) {
    const auto length = static_cast<long>(DecodeUtf8(text).size());
    // Signed arithmetic keeps a move to the left from wrapping round: from 1, a move by -3 ends at
    // 0.
    caret_ = static_cast<size_t>(std::clamp(static_cast<long>(caret_) + by, 0L, length));
    focusedAt_ = GetWorld().Now();
    PlaceCaret();
}

void InputField::SetTextWithoutNotify(const std::string& to) {
    std::u32string characters = DecodeUtf8(to);
    // Only the limit applies here; the content type is not checked for text set by code.
    if (characterLimit > 0 && characters.size() > static_cast<size_t>(characterLimit))
        characters.resize(characterLimit);
    text = EncodeUtf8(characters);
    caret_ = std::min(caret_, characters.size());
    Show();
}

void InputField::SetText(const std::string& to) {
    const std::string before = text;
    SetTextWithoutNotify(to);
    // Compares the text as stored, after any cut, so a longer text that is cut to the same
    // characters fires nothing.
    if (text != before) onValueChanged(text);
}

void InputField::Click() {
    Focus();
}

void InputField::OnStart() {
    Selectable::OnStart();
    Show();
}

void InputField::OnDisable() {
    Unfocus();
    Selectable::OnDisable();
}

void InputField::OnFrame() {
    if (!caretObject_) return;
    // The caret blinks, and stays on for a moment after each change.
    const double since = (GetWorld().Now() - focusedAt_).count();
    // On for the first half of each 1.06 seconds: at 0.7 it is off, at 1.3 (0.24 into the next
    // round) on again.
    const bool on = std::fmod(since, 1.06) < 0.53;
    if (caretObject_->IsActiveSelf() != on) caretObject_->SetActive(on);
}

void InputField::OnLateFrame() {
    // Code may set `text` directly.
    if (text != shown_) Show();
}

void InputField::Show() {
    // Remembered so that `OnLateFrame` refreshes only after a direct change to `text`.
    shown_ = text;
    caret_ = std::min(caret_, DecodeUtf8(text).size());
    textComponent->richText = false;
    textComponent->text = Shown();
    if (placeholder) {
        const bool empty = text.empty();
        if (placeholder->GetObject().IsActiveSelf() != empty) placeholder->GetObject().SetActive(empty);
    }
    PlaceCaret();
}

void InputField::PlaceCaret() {
    // `Focus` therefore has to set `Focused` before it calls `Show`, or no caret would appear.
    if (!IsFocused()) return;
    Object& holder = textComponent->GetObject();
    if (!caretObject_) {
        caretObject_ = GetWorld().CreateObject("Caret", holder);
        caretObject_->Add<Image>([&](Image& image) {
            image.raycastTarget = false;
            // A quarter of the caret hangs below the point it is placed at: 9 units of 36.
            image.pivot = {0.5f, 0.25f};
        });
    }
    const Text& shown = *textComponent;
    // The rectangle's upper left corner, seen from the object's place: a size of 200 by 40 with a
    // middle pivot gives (-100, 20).
    const Vec2 corner = -shown.pivot * shown.size + Vec2{0, shown.size.y};
    const Vec2 at = TextLayout::Make(shown).CaretAt(caret_);
    caretObject_->SetLocalPosition(Vec3{corner + at, 0});
    const auto image = caretObject_->Get<Image>();
    image->size = {std::max(2.0f, shown.fontSize * 0.07f), shown.fontSize};
    image->color = caretColor;
}

}  // namespace tavik
