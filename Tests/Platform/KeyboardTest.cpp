/*
 * Types on the keyboard widget by fingertip, by a ray's click and by direct calls, and checks the
 * text and caret of the field that has the focus. Desk joins a test world with a trainee's hands,
 * so a test can look up a key and poke it in one call. A field must be focused before typing, and
 * shift changes which set of keys is on show. The last test has a playthrough type a name that a
 * module's step waits for.
 */
#include "Engine/UI/InputField.h"
#include "Framework/Platform/Widgets/Keyboard.h"
#include "Framework/Runtime/Steps/StepScript.h"
#include "Tests/Platform/Fingertip.h"
#include "Tools/Playthrough/Playthrough.h"

namespace tavik {
namespace {

// A name field with the keyboard below it, facing the rig.
constexpr auto kDesk = R"(
- {id: NameField, use: widgets/text-field, at: [0, 1.5, 0.6]}
- {id: Keys, use: widgets/keyboard, at: [0, 1.1, 0.5], rotate: [35, 0, 0]}
)";

// TestWorld stands first among the bases because Trainee's constructor is handed that world, and
// bases are built in the order they are declared. The scene is opened after both, with the rig's
// fingertips and the desk in one text.
struct Desk : TestWorld, Trainee {
    Desk() : Trainee{static_cast<TestWorld&>(*this)} { Open(std::string{kFingerRig} + kDesk); }

    Ref<InputField> Field() const { return At<InputField>("NameField/Field"); }
    /// The key that is shown for a kind and character, as a person finds it by its label.
    Object& KeyFor(KeyboardKey::Kind kind, const std::string& character = "") const {
        for (const Ref<KeyboardKey>& key : FindAll<KeyboardKey>()) {
            if (key->kind == kind && key->character == character) return key->GetObject();
        }
        // Throwing ends the test at once with the character's name. ShownKey returns null instead,
        // because its caller expects a miss and then tries shift.
        throw std::runtime_error{"no key " + character};
    }
    /// The character's key in the set on show, if it has one.
    Object* ShownKey(const std::string& character) const {
        for (const Ref<KeyboardKey>& key : FindAll<KeyboardKey>()) {
            if (key->IsLive() && key->character == character) return &key->GetObject();
        }
        return nullptr;
    }
    void Press(KeyboardKey::Kind kind, const std::string& character = "") {
        // The fingertip goes 4 mm past the key's face and ends 10 cm in front of it, so the next
        // press starts clear of the keys, even on the same key twice.
        Poke(*this, KeyFor(kind, character), 0.004f);
    }
    void Type(const std::string& text) {
        for (const char c : text) Press(KeyboardKey::Kind::Character, std::string(1, c));
    }
};

TEST(Keyboard, TypesWithAFingertipIntoTheFocusedFieldWithShiftAndBackspace) {
    Desk desk;
    desk.Type("ab");
    EXPECT_EQ(desk.Field()->text, "") << "no field has the focus";
    desk.Field()->Click();  // As a ray's click does.
    // The first press brings the capitals and the second takes them away, so shift stays on until
    // it is pressed again. The text grows to "Asha 7x", two backspaces leave "Asha " with its
    // space, and the 2 makes six characters, which is where the caret stands.
    desk.Press(KeyboardKey::Kind::CapsLock);
    desk.Type("A");
    desk.Press(KeyboardKey::Kind::CapsLock);
    desk.Type("sha 7x");
    desk.Press(KeyboardKey::Kind::Backspace);
    desk.Press(KeyboardKey::Kind::Backspace);
    desk.Type("2");
    EXPECT_EQ(desk.Field()->text, "Asha 2");
    EXPECT_EQ(desk.Field()->CaretPosition(), 6u);
    EXPECT_TRUE(desk.Field()->IsFocused());
}

TEST(Keyboard, ARaysClickOnAKeyTypesItToo) {
    Desk desk;
    desk.Field()->Click();
    // A poke takes time of its own, but the clicks below do not, so a frame is run between
    // focusing the field and typing.
    desk.Run(TestWorld::kFrame);
    // What the ray's pointer does with a key's UI button when its selection is released on it.
    desk.KeyFor(KeyboardKey::Kind::Character, "q").Get<Button>()->Click();
    desk.KeyFor(KeyboardKey::Kind::Character, "4").Get<Button>()->Click();
    EXPECT_EQ(desk.Field()->text, "q4");
}

TEST(Keyboard, HasAKeyForEveryCharacterOfAPasswordOrAnEmailAddress) {
    Desk desk;
    desk.Field()->Click();
    std::string all;
    // From the space to the tilde are the 95 printable ASCII characters. The loop ends with c at
    // 127, which still fits a signed char.
    for (char c = ' '; c <= '~'; ++c) all += c;
    // As a person types: a character that the keys on show lack is looked for under shift.
    for (const char c : all) {
        const std::string character(1, c);
        // One press of shift swaps the set, so the key is looked up again afterwards. Shift is not
        // pressed back, and the next character starts from whichever set is on show.
        if (!desk.ShownKey(character)) desk.Press(KeyboardKey::Kind::CapsLock);
        Object* key = desk.ShownKey(character);
        ASSERT_TRUE(key) << "no key for '" << character << "'";
        Poke(desk, *key, 0.004f);
    }
    EXPECT_EQ(desk.Field()->text, all);
}

TEST(Keyboard, AppendsAtTheEndWhereverTheCaretIsAndBackspaceAtTheStartDoesNothing) {
    Desk desk;
    const Ref<InputField> field = desk.Field();
    field->Click();
    field->SetText("Rao");
    desk.Run(TestWorld::kFrame);
    const Ref<Keyboard> keyboard = desk.At<Keyboard>("Keys");
    field->MoveCaret(3);
    // The caret now stands at 1, after the R. Typing "s" adds it at the end and still moves the
    // caret on to 2, so backspace removes the "a" before the caret, not the new "s", and leaves
    // "Ros" with the caret at 1.
    field->MoveCaret(-2);
    keyboard->OnButtonClick("s");
    EXPECT_EQ(field->text, "Raos");
    EXPECT_EQ(field->CaretPosition(), 2u);
    keyboard->OnBackspace();
    EXPECT_EQ(field->text, "Ros");
    EXPECT_EQ(field->CaretPosition(), 1u);
    // Moving back by more than there is stops at the start, where backspace has nothing to remove.
    field->MoveCaret(-5);
    keyboard->OnBackspace();
    EXPECT_EQ(field->text, "Ros");
}

TEST(Keyboard, TypesOnlyWhatTheFieldTakes) {
    Desk desk;
    const Ref<InputField> field = desk.Field();
    field->contentType = InputField::ContentType::Pin;
    field->characterLimit = 4;
    field->Click();
    desk.Run(TestWorld::kFrame);
    const Ref<Keyboard> keyboard = desk.At<Keyboard>("Keys");
    // The "a" is refused because a PIN takes digits, and it uses up none of the limit; the 5 is
    // refused because four characters are already in.
    for (const char* typed : {"1", "a", "2", "3", "4", "5"}) keyboard->OnButtonClick(typed);
    EXPECT_EQ(field->text, "1234");
}

// A module whose one step waits for a name in the field.
class NameSim : public SimScript {
public:
    FIELD(Ref<InputField>, Name);
};

class EnterName : public StepScript<NameSim> {
    SUB_STEPS(TypeName);

    void TypeName() { sim->Name->onValueChanged.Add(this, &EnterName::OnTyped); }
    // This hears the whole text after each change, so "Asha" or "Asha " does not end the step. The
    // listener is removed before the sub-step completes, so a later change to the field cannot
    // complete it a second time.
    void OnTyped(const std::string& text) {
        if (text != "Asha K") return;
        sim->Name->onValueChanged.Remove(this, &EnterName::OnTyped);
        CompleteInternalStep();
    }
};

TEST(Playthrough, TypesIntoAFieldByPressingTheKeyboardsKeys) {
    TestSurroundings surroundings;
    // The classes are registered before Play loads the scene, which names NameSim and EnterName as
    // text. The catalogue then leads from the module "desk" to its scene and its walkthrough.
    surroundings.classes->Add<NameSim, EnterName>();
    surroundings.folder.Write("catalogue.yaml", R"(
scenes: {Desk: {file: desk}}
modules: {desk: {scene: Desk, walkthrough: desk-walkthrough}}
)");
    surroundings.folder.Write("desk.yaml", R"(
- {id: Spawn, PlayerSpawner: {}}
- {id: Floor, BoxCollider: {size: [10, 0.2, 10], center: [0, -0.1, 0]}}
- {id: NameField, use: widgets/text-field, at: [0, 1.55, 0.75]}
- {id: Keys, use: widgets/keyboard, at: [0, 1.1, 0.55], rotate: [35, 0, 0]}
- {id: Module, NameSim: {Name: NameField/Field}, StepManager: {_steps: [EnterName]}}
)");
    surroundings.folder.Write("desk-walkthrough.yaml",
                              "EnterName:\n  0: [{type: Asha K, into: NameField}]\n");
    const Report report = Play("desk", surroundings.Settings(), {});
    EXPECT_EQ(report.failure, "");
    // The step ends only on the whole name in the field.
    ASSERT_EQ(report.members.size(), 1u);
    // One member played and one step was recorded. Its single sub-step is TypeName, which the
    // walkthrough lists under index 0.
    ASSERT_EQ(report.members[0].size(), 1u);
    EXPECT_EQ(report.members[0][0].name, "EnterName");
    EXPECT_EQ(report.members[0][0].subSteps, 1);
}

}  // namespace
}  // namespace tavik
