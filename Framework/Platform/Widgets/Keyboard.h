#pragma once

#include "Engine/UI/InputField.h"

namespace tavik {

/// An on-screen keyboard that types into whichever text field has the focus. Its keys are `KeyboardKey`s
/// below it, pressed by a fingertip or clicked with a ray; there are two sets of letter keys, small and
/// capital, of which one shows at a time.
class Keyboard : public Component {
public:
    /// The field being typed into, or none.
    Ref<InputField> current_ip;
    FIELD(Ref<Object>, capitalLetters);
    FIELD(Ref<Object>, smallLetters);
    FIELD(bool, isCapsLock, false);

    /// Adds `_char` to the end of the text, and puts the caret one place after where it stood.
    void OnButtonClick(std::string _char);
    OPERATION(OnButtonClick);
    /// Deletes the character before the caret.
    void OnBackspace();
    OPERATION(OnBackspace);
    /// Shows the other set of letter keys.
    void OnCapsLock();
    OPERATION(OnCapsLock);

    void OnFrame() override;
};

/// One key of a `Keyboard`: what it types, or what else it does, when its `PanelButton` is pressed by a
/// fingertip or clicked with a ray.
class KeyboardKey : public Component {
public:
    enum class Kind { Character, Backspace, CapsLock };
    FIELD(Kind, kind, Kind::Character);
    /// For a character key.
    FIELD(std::string, character);

    void Hit();
    OPERATION(Hit);

    void OnCreate() override;

private:
    Ref<Keyboard> keyboard_;
};

}  // namespace tavik
