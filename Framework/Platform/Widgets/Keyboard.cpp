#include "Framework/Platform/Widgets/Keyboard.h"

#include "Engine/UI/RichText.h"
#include "Framework/Platform/Widgets/PanelButton.h"

namespace tavik {

void Keyboard::OnFrame() {
    // Pressing a key does not take the focus from the field; and a field that has lost it is focused
    // again by the next key, so the keyboard keeps typing into the field that was chosen last.
    if (const Ref<InputField> focused = InputField::Focused()) current_ip = focused;
}

void Keyboard::OnButtonClick(std::string _char) {
    if (!current_ip || !current_ip->IsInteractable() || current_ip->readOnly) return;
    InputField& field = *current_ip;
    const size_t caret = field.CaretPosition();
    // What the field's content type refuses, or what goes past its limit, is not typed.
    const std::u32string typed = DecodeUtf8(_char);
    std::u32string text = DecodeUtf8(field.text);
    size_t added = 0;
    for (const char32_t c : typed) {
        if (field.characterLimit > 0 && text.size() >= static_cast<size_t>(field.characterLimit)) break;
        if (!field.Accepts(c, text.size())) continue;
        text.push_back(c);
        ++added;
    }
    if (added == 0) return;
    field.SetText(EncodeUtf8(text));
    field.MoveCaret(static_cast<int>(text.size()));
    field.Focus();
    field.MoveCaret(static_cast<int>(caret + 1) - static_cast<int>(field.CaretPosition()));
}

void Keyboard::OnBackspace() {
    if (!current_ip || !current_ip->IsInteractable() || current_ip->readOnly) return;
    InputField& field = *current_ip;
    const size_t caret = field.CaretPosition();
    if (caret == 0) return;
    std::u32string text = DecodeUtf8(field.text);
    const size_t length = text.size();
    text.erase(caret - 1, 1);
    field.SetText(EncodeUtf8(text));
    if (caret < length) field.MoveCaret(-1);
}

void Keyboard::OnCapsLock() {
    const bool wasOn = isCapsLock;
    isCapsLock = !isCapsLock;
    smallLetters->SetActive(wasOn);
    capitalLetters->SetActive(!wasOn);
}

void KeyboardKey::OnCreate() {
    keyboard_ = GetObject().GetInParents<Keyboard>();
    if (!keyboard_) Log::Warning("{} is a key of no keyboard", GetObject().Path());
    if (const Ref<PanelButton> button = Get<PanelButton>()) button->Pressed.Add(this, &KeyboardKey::Hit);
}

void KeyboardKey::Hit() {
    if (!keyboard_) return;
    switch (kind) {
    case Kind::Character: return keyboard_->OnButtonClick(character);
    case Kind::Backspace: return keyboard_->OnBackspace();
    case Kind::CapsLock: return keyboard_->OnCapsLock();
    }
}

}  // namespace tavik
