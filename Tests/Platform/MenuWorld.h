#pragma once

#include <algorithm>

#include "Engine/UI/Selectable.h"
#include "Framework/Platform/Menus/MainMenuManager.h"
#include "Framework/Platform/Menus/SimListPages.h"
#include "Tests/Platform/SignInWorld.h"

namespace tavik {

/// The menu scene against the training service, worked by pressing its buttons and filling its fields.
struct MenuWorld : TestWorld {
    explicit MenuWorld(const std::string& baseUrl, const std::string& dataFolder = "",
                       std::optional<e_LoginType> loginType = {}) {
        if (!dataFolder.empty()) Preferences::UseFolder(*this, dataFolder);
        Platform::Settings() = {.baseUrl = baseUrl, .loginType = loginType};
        Open("Menu");
    }

    // Several of these may exist side by side: each reaches into its own world.
    MainMenuManager& Menu() {
        const Scope scope{*this};
        return *MainMenuManager::Instance();
    }
    Platform& ThePlatform() {
        const Scope scope{*this};
        return *Platform::Instance();
    }
    e_ScreenNames Screen() { return Menu().currentScreen; }

    void Type(std::string_view field, const std::string& text) {
        const Scope scope{*this};
        At<InputField>(field)->SetText(text);
    }
    void Press(std::string_view button) {
        ASSERT_TRUE(At(button)->IsActive()) << button << " is not shown";
        const Scope scope{*this};
        At<Button>(button)->Click();
    }
    /// Where the PC builder stands in the list, which grows as trainings are added.
    int PcBuilder() {
        const auto& prefabs = Menu().prefabs;
        const auto entry = std::ranges::find(prefabs, "ExampleProjectSimScript", &Template::name);
        EXPECT_NE(entry, prefabs.end()) << "the PC builder is not in the list";
        return static_cast<int>(entry - prefabs.begin());
    }

    /// The entry of the training `index` in the list, two to a row, as a trainee's hand finds it.
    static std::string Tile(int index) { return Format("SimsList/{}/{}", index / 2, index % 2); }
    /// How many times the list's next-page key is pressed from its first page to show `index`, three
    /// rows a page.
    static int PagesTo(int index) { return index / 2 / 3; }
    /// Where a training with this root stands in the list.
    int IndexOf(std::string_view root) {
        const auto& prefabs = Menu().prefabs;
        const auto entry = std::ranges::find(prefabs, root, &Template::name);
        EXPECT_NE(entry, prefabs.end()) << root << " is not in the list";
        return static_cast<int>(entry - prefabs.begin());
    }

    /// Turns the list to the page of the training `index` and presses its entry.
    void Choose(int index) {
        const Scope scope{*this};
        if (const auto pages = Find<SimListPages>()) pages->ShowRow(index / 2);
        const Object& list = *At("SimsList");
        list.Children()[index / 2]->Children()[index % 2]->Get<Button>()->Click();
    }
    bool AwaitScreen(e_ScreenNames screen) {
        const Scope scope{*this};
        return RunUntilAnswered(*this, [&] { return Screen() == screen; });
    }
    /// A new device, registered with a code, then a password sign-in: the list of trainings follows.
    void RegisterAndSignIn(ClassroomService& classroom, const std::string& user,
                           const std::string& password) {
        ASSERT_TRUE(AwaitScreen(e_ScreenNames::device_OTP));
        Type("RegisterCode", classroom.Code(user));
        Press("RegisterRegister");
        ASSERT_TRUE(AwaitScreen(e_ScreenNames::loginPanel));
        Type("LoginUserName", user);
        Type("LoginPassword", password);
        Press("LoginSignIn");
        ASSERT_TRUE(AwaitScreen(e_ScreenNames::simList));
    }
    bool ErrorShown() const { return At("errorPanel")->IsActive(); }
    std::string Error() const { return At<Text>("ErrorMessage")->text; }
};

}  // namespace tavik
