// The menu's screens, its tabs and the sign-in road. The trainings are in MainMenuTrainings.cpp.
#include "Framework/Platform/Menus/MainMenuManager.h"

#include "Engine/Core/Names.h"
#include "Engine/Core/World.h"
#include "Framework/Platform/Menus/MainMenuModeButtonHandler.h"
#include "Framework/Platform/Menus/PrologueVoiceOvers.h"
#include "Framework/Platform/Menus/UIFunctions.h"
#include "Framework/Platform/SignIn/Platform.h"

namespace tavik {
namespace {

// Lets a scene leave a panel out: a missing one is passed over.
void Switch(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

void Clear(const Ref<InputField>& field) {
    if (field && !field->text.empty()) field->SetText("");
}

// Names the screens that bring up the keyboard. OpenScreen asks this at each change, so a new
// screen with a text field has to be added here, or it opens without a keyboard.
bool HasFields(e_ScreenNames screen) {
    using enum e_ScreenNames;
    for (const e_ScreenNames typed : {loginPanel, loginDevicePanel, otp, applicationPIN, joinSession,
                                      device_OTP, device_ForgotPassword}) {
        if (screen == typed) return true;
    }
    return false;
}

std::string TextOf(const Ref<InputField>& field) {
    return field ? field->text : "";
}

void SetLabel(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

// Needs a living Platform, since the instance is dereferenced without a test.
Platform& MainMenuManager::ThePlatform() const {
    return *Platform::Instance();
}

// Loads pictures in slices during the scene's load and returns true when nothing is left. With a
// budget of 250 two pictures are loaded, as a third would reach 300, and `spent` grows by 200;
// with a budget of 50 one is still loaded, so that the load always moves on.
bool MainMenuManager::OnPrepare(size_t budget, size_t& spent) {
    // Decoding a picture and making its texture is as much as a frame of the load should do.
    constexpr size_t kWorkPerPicture = 100;
    // A copy brought in by entering the menu scene again goes at once, and the pictures are loaded already.
    if (Instance()) return true;
    if (sceneNames.empty()) ListTheCatalogue();
    // At least one, and no more than the budget holds.
    for (size_t done = 0; done == 0 || done + kWorkPerPicture <= budget; done += kWorkPerPicture) {
        if (!LoadNextPicture()) return true;
        spent += kWorkPerPicture;
    }
    // The last picture may have been loaded in this very slice; testing here saves a further call
    // that would find nothing to do.
    return picturesLoaded >= picturesToLoad.size();
}

// Makes this the one menu, brings the screens to a known state and finishes what OnPrepare may
// have left. Signing in starts last, when the panels and the list of trainings are ready for
// whatever answer comes back.
void MainMenuManager::OnCreate() {
    if (Instance() && Instance().Get() != this) {
        // A copy brought in by entering the menu scene again.
        GetObject().Destroy();
        return;
    }
    Instance() = this;
    Install(this, *this);
    Log::Info("MainMenuLoaded");
    GetObject().KeepAcrossScenes();
    uiFunctions = GetObject().Get<UIFunctions>();
    prologueVO = GetObject().Get<PrologueVoiceOvers>();
    if (Platform::Instance()) Platform::Instance()->menuManager = this;

    // The screens take turns in one place, so they are all moved to their parent's origin,
    // wherever the scene has them laid out.
    for (const Ref<Object>& screen :
         {loginPanel, mainMenu, simListPanel, simContent, startSessionPanel, joinSessionPanel, loadingPanel,
          loginDevicePanel, applicationPINPanel, otpPanel, profilePanel, cancelJoinPanel, device_OTPpanel,
          device_LoginPanel, device_ForgotPasswordPanel, device_ResetOTPSentPanel}) {
        if (screen) screen->SetLocalPosition(Vec3{0});
    }
    CloseError();
    Switch(bottomPanel, false);
    OpenScreen(e_ScreenNames::loading);

    if (sceneNames.empty()) ListTheCatalogue();
    // Made outside a scene's load, it has had no preparation.
    while (LoadNextPicture()) {
    }
    prefabList.clear();
    // The scene names decide how many trainings there are; shorter lists are filled up. With five
    // scenes and three names, entries 3 and 4 get an empty name, and a missing prefab becomes an
    // empty Template.
    for (size_t i = 0; i < sceneNames.size(); ++i) {
        prefabList.push_back({i < simNames.size() ? simNames[i] : "", sceneNames[i],
                              i < prefabs.size() ? prefabs[i] : Template{}});
    }

    RetrySignIn();
}

void MainMenuManager::OnStart() {
    // Keeps a second copy of the menu from connecting itself to the buttons.
    if (Instance().Get() == this) SetupButtonEvents();
}

void MainMenuManager::OnDestroy() {
    // A copy that is destroyed must not clear the entry of the menu that stays.
    if (Instance().Get() == this) Instance() = {};
}

// Connects the button hub to the handlers below. It runs once, from OnStart, and the connections
// are not removed here, unlike those to the platform's answers, which last for a single request.
void MainMenuManager::SetupButtonEvents() {
    if (!uiFunctions) return Log::Warning("The menu has no button hub");
    UIFunctions& hub = *uiFunctions;
    hub.OnModeSelect.Add(this, &MainMenuManager::OnModeSelect);
    hub.OnBackButtonPressed.Add(this, &MainMenuManager::OnBackPressed);
    hub.OnLoginButtonPressed.Add(this, &MainMenuManager::OnLoginSubmit);
    hub.OnLogoutButtonPressed.Add(this, &MainMenuManager::OnLogoutSubmit);
    hub.OnStartMultiplayerSessionPressed.Add(this, &MainMenuManager::OnStartSessionPressed);
    hub.OnJoinMultiplayerSessionPressed.Add(this, &MainMenuManager::OnJoinSessionPressed);
    hub.OnApplicationPINSubmit.Add(this, &MainMenuManager::OnApplicationPINSubmitted);
    hub.OnOtpSubmitted.Add(this, &MainMenuManager::OnOtpSubmitted);
    hub.OnDeviceOTPSubmitted.Add(this, &MainMenuManager::OnDeviceOTPEntered);
    hub.OnResetPasswordSubmitted.Add(this, &MainMenuManager::OnUsernameEmailSubmitted);
    hub.OnContinueToLoginButtonPressed.Add(this, &MainMenuManager::OnContinueToLoginSelected);
    hub.OnForgotPasswordButtonPressed.Add(this, &MainMenuManager::OnForgotPasswordSelected);
}

// Screens

void MainMenuManager::OpenScreen(e_ScreenNames name) {
    // Hides these objects first, so that the switch below has to name only what its screen shows.
    // The bottom panel and the error panel are not among them: they keep their state across a
    // change of screen.
    for (const Ref<Object>& screen :
         {loginPanel, mainMenu, simListPanel, profilePanel, startSessionPanel, joinSessionPanel, loadingPanel,
          backButton, userInfoPanel, loginDevicePanel, otpPanel, applicationPINPanel, categoryPanel,
          cancelJoinPanel, device_OTPpanel, device_LoginPanel, device_ForgotPasswordPanel,
          device_ResetOTPSentPanel}) {
        Switch(screen, false);
    }
    // OnBackPressed decides by this value where the back button leads.
    currentScreen = name;
    Log::Info("The menu shows {}", EnumName(name));
    Switch(keyboard, HasFields(name));
    using enum e_ScreenNames;
    switch (name) {
    // `this->` is needed: the enumerators brought in by `using enum` hide the members of the same
    // name, here and for loginDevicePanel and mainMenu.
    case loginPanel: return Switch(this->loginPanel, true);
    case loginDevicePanel: return Switch(this->loginDevicePanel, true);
    case otp: Switch(backButton, true); return Switch(otpPanel, true);
    case applicationPIN: Switch(backButton, true); return Switch(applicationPINPanel, true);
    case mainMenu: Switch(userInfoPanel, true); return Switch(this->mainMenu, true);
    // The list is filled anew each time that this screen opens.
    case simList: Switch(simListPanel, true); return PopulateSimListMenu();
    case joinSession: Switch(joinSessionPanel, true); return Switch(userInfoPanel, true);
    case startSession:
        Switch(startSessionPanel, true);
        Switch(backButton, true);
        return Switch(userInfoPanel, true);
    case loading: return Switch(loadingPanel, true);
    case cancelJoin: return Switch(cancelJoinPanel, true);
    case profile: return Switch(profilePanel, true);
    case device_OTP: return Switch(device_OTPpanel, true);
    case device_Login: Switch(backButton, true); return Switch(device_LoginPanel, true);
    case device_ForgotPassword: Switch(backButton, true); return Switch(device_ForgotPasswordPanel, true);
    case device_ResetOTPSent: return Switch(device_ResetOTPSentPanel, true);
    // Leaves all the screens hidden, as behind the error panel after a failed device check.
    case none: return;
    }
}

void MainMenuManager::ShowError(const std::string& message) {
    Switch(errorPanel, true);
    // A message of one character or none tells the user nothing, so the general text replaces it.
    // Callers without a reason to show pass "".
    SetLabel(errorText, message.size() <= 1 ? "Something went wrong" : message);
}

void MainMenuManager::CloseError() {
    Switch(errorPanel, false);
    // Hidden along with the error, so the retry button appears only where a caller switches it on
    // after ShowError.
    Switch(retryButton, false);
}

Routine MainMenuManager::DelayedScreenOpen(e_ScreenNames name, int delayAmount) {
    // Takes milliseconds: 300 becomes 0.3 s. The divisor is a floating-point number because
    // whole-number division would turn 300 into 0.
    co_await Wait(Seconds{delayAmount / 1000.0});
    OpenScreen(name);
}

void MainMenuManager::UpdateProfileSettingForTrainee() {
    Switch(serverRegionHeader, false);
    Switch(serverRegionOptions, false);
}

void MainMenuManager::ExitSim() {
    Log::Info("Quitting");
    // Only asks for the end, by the same flag as the developer lobby's quit button.
    QuitRequested() = true;
}

// Modes

void MainMenuManager::OnModeSelect(e_ModeNames mode) {
    currentMode = mode;
    OpenScreen(e_ScreenNames::loading);
    // Any running network game is stopped before a mode is set up, Multiplayer included, so that
    // no mode inherits the connection of the one before.
    if (NetworkManager::Instance()) NetworkManager::Instance()->StopTheGame();
    Platform& platform = ThePlatform();
    switch (mode) {
    case e_ModeNames::Solo:
        DelayedScreenOpen(e_ScreenNames::simList, 300);
        SetLabel(simListTitle, soloText);
        // With this off, LevelLoaderRedirect accepts presses from any role; with it on, the
        // trainer's alone.
        platform.multiplayerEnabled = false;
        return;
    case e_ModeNames::Multiplayer:
        platform.multiplayerEnabled = true;
        SetLabel(simListTitle, multiplayerTrainerText);
        OpenScreen(e_ScreenNames::loading);
        // A trainer goes on to choose a training, while any other role goes to the screen for
        // joining a session and loses the region options of the profile.
        if (platform.userRole.Get() == e_UserRole::trainer) {
            DelayedScreenOpen(e_ScreenNames::simList, 300);
        } else {
            UpdateProfileSettingForTrainee();
            DelayedScreenOpen(e_ScreenNames::joinSession, 300);
        }
        return;
    case e_ModeNames::Profile:
        platform.multiplayerEnabled = false;
        DelayedScreenOpen(e_ScreenNames::profile, 300);
        return;
    case e_ModeNames::None: Log::Warning("Mode Type not valid"); return;
    }
}

// The sign-in road

void MainMenuManager::RetrySignIn() {
    // Also the way in at startup, from OnCreate. Closing the error first clears what a failed
    // attempt left on show.
    CloseError();
    OpenScreen(e_ScreenNames::loading);
    Platform& platform = ThePlatform();
    // Both handlers are added before the request is sent, so that an immediate answer finds them.
    // Whichever answer comes removes both; otherwise a retry would leave them connected twice, or
    // a stale one would answer a later request.
    platform.OnDeviceIdValidateComplete.Add(this, &MainMenuManager::OnDeviceIdValidationRecieved);
    platform.OnDeviceIdValidateFailed.Add(this, &MainMenuManager::OnDeviceIdValidationFailed);
    platform.ValidateDeviceUsingDeviceId();
}

void MainMenuManager::OnDeviceIdValidationRecieved(bool existing) {
    Platform& platform = ThePlatform();
    platform.OnDeviceIdValidateComplete.Remove(this, &MainMenuManager::OnDeviceIdValidationRecieved);
    platform.OnDeviceIdValidateFailed.Remove(this, &MainMenuManager::OnDeviceIdValidationFailed);
    // A known device goes on to the user's own sign-in. An unknown one loses its earlier token and
    // has to enter a device OTP first.
    if (existing) return SetupPlatformEventsForUsernameRegistration();
    platform.ClearPreviousToken();
    OpenScreen(e_ScreenNames::device_OTP);
}

void MainMenuManager::OnDeviceIdValidationFailed(std::string message) {
    Platform& platform = ThePlatform();
    platform.OnDeviceIdValidateComplete.Remove(this, &MainMenuManager::OnDeviceIdValidationRecieved);
    platform.OnDeviceIdValidateFailed.Remove(this, &MainMenuManager::OnDeviceIdValidationFailed);
    // The token stays: the error panel offers to try again.
    OpenScreen(e_ScreenNames::none);
    ShowError(message);
    // Comes after ShowError; pressing on through RetrySignIn hides it again by way of CloseError.
    Switch(retryButton, true);
}

// The point where several roads meet: a known device, an accepted OTP and a finished logout all
// continue here. An empty user name means that the authentication has still to be checked; a
// filled one goes straight to LoginComplete.
void MainMenuManager::SetupPlatformEventsForUsernameRegistration() {
    Platform& platform = ThePlatform();
    if (platform.userName.empty()) {
        platform.OnAuthenticationComplete.Add(this, &MainMenuManager::OnAuthenticationResponseReceived);
        return platform.CheckAuthentication();
    }
    Log::Warning(
        "Login details : 'userName' is already filled, this seems like an Anti Pattern, proceeding with flow "
        "as "
        "per type");
    LoginComplete();
}

void MainMenuManager::OnAuthenticationResponseReceived(bool existing) {
    Platform& platform = ThePlatform();
    platform.OnAuthenticationComplete.Remove(this, &MainMenuManager::OnAuthenticationResponseReceived);
    Log::Info("Authentication Response Received {}", existing ? "True" : "False");
    if (existing) return LoginComplete();
    // The login type picks between the form with name and password and the one that takes a name
    // and checks the device.
    OpenScreen(platform.loginType == e_LoginType::Username ? e_ScreenNames::loginPanel
                                                           : e_ScreenNames::loginDevicePanel);
}

void MainMenuManager::LoginComplete() {
    Platform& platform = ThePlatform();
    // With a PIN required the road pauses here, and OnPincodeRequestComplete takes it up again
    // with the token that the PIN brings.
    if (platform.requiresPIN) return OpenScreen(e_ScreenNames::applicationPIN);
    platform.OnTokenDataReceived.Add(this, &MainMenuManager::PlayerInformationReceived);
    platform.GetPlayerInformationFromToken(platform.GetAPIToken());
}

// The last gate of the sign-in, for the stored token and the PIN's token alike. A token that is
// not valid leads back to the login form.
void MainMenuManager::PlayerInformationReceived(bool tokenValid) {
    ThePlatform().OnTokenDataReceived.Remove(this, &MainMenuManager::PlayerInformationReceived);
    if (tokenValid) {
        FinishLoginActivites();
        return;
    }
    OpenScreen(e_ScreenNames::loginPanel);
}

// Fills in the user's details and brings up the tabs. It is a routine: the caller carries on at
// the first wait, and the rest runs about 100 ms later.
Routine MainMenuManager::FinishLoginActivites() {
    Platform& platform = ThePlatform();
    platform.RefreshCms();
    SetLabel(userNameText, platform.userName);
    SetLabel(deviceIdText, Platform::DeviceId());
    if (prologueVO) prologueVO->PlayVoiceOverSet();
    if (bottomPanelEnabled) Switch(bottomPanel, true);
    co_await Wait(100ms);
    if (bottomPanel) {
        // Goes through the tab's own click handler with index 0, so the menu opens as if the first
        // tab had been pressed.
        if (const auto tabs = bottomPanel->Get<MainMenuModeButtonHandler>()) tabs->OnUIButtonClicked(0);
    }
}

// Password sign-in, or the device's

void MainMenuManager::OnLoginSubmit() {
    Platform& platform = ThePlatform();
    if (platform.loginType == e_LoginType::Username) {
        const std::string name = TextOf(loginUserNameText);
        if (!name.empty()) {
            platform.OnLoginComplete.Add(this, &MainMenuManager::OnLoggedIn);
            platform.Login(name, TextOf(loginPasswordText));
        }
        OpenScreen(e_ScreenNames::loading);
        Log::Info("**{}**", name);
        return;
    }
    // Kept beyond this call because OnOtpSubmitted sends it along with the OTP, if the device
    // turns out to be new to this user.
    filledUsername = TextOf(loginDeviceUserNameText);
    OpenScreen(e_ScreenNames::loading);
    platform.OnDeviceValidateComplete.Add(this, &MainMenuManager::OnDeviceValidateComplete);
    platform.ValidateDevice(filledUsername);
    OpenScreen(e_ScreenNames::loading);
    Log::Info("**{}**", filledUsername);
}

void MainMenuManager::OnLoggedIn(std::optional<std::string> userName, std::optional<std::string> errorMsg) {
    ThePlatform().OnLoginComplete.Remove(this, &MainMenuManager::OnLoggedIn);
    // An empty name counts as a failure, just like a missing one. A missing error text becomes "",
    // for which ShowError has its general message.
    if (userName && !userName->empty()) {
        SetLabel(userNameText, *userName);
        SetLabel(deviceIdText, Platform::DeviceId());
        return LoginComplete();
    }
    OpenScreen(e_ScreenNames::loginPanel);
    ShowError(errorMsg.value_or(""));
}

void MainMenuManager::OnDeviceValidateComplete(std::optional<std::string> response) {
    ThePlatform().OnDeviceValidateComplete.Remove(this, &MainMenuManager::OnDeviceValidateComplete);
    // Any response, even an empty string, means that the device is known and the PIN is enough; no
    // response leads to the OTP screen.
    if (response) {
        Log::Info("The device is known to this user");
        return OpenScreen(e_ScreenNames::applicationPIN);
    }
    Log::Info("Seems to be a fresh account");
    OpenScreen(e_ScreenNames::otp);
}

void MainMenuManager::OnOtpSubmitted() {
    Platform& platform = ThePlatform();
    // OnDeviceOTPEntered shares these two handlers, so both kinds of OTP end in the same places.
    platform.OnOtpRequestFailed.Add(this, &MainMenuManager::OnOTPRequestFailed);
    platform.OnOtpRequestComplete.Add(this, &MainMenuManager::OnOTPRequestDone);
    platform.SendOTP(filledUsername, TextOf(loginDeviceOTPText));
    OpenScreen(e_ScreenNames::loading);
}

void MainMenuManager::OnDeviceOTPEntered() {
    Platform& platform = ThePlatform();
    platform.OnOtpRequestFailed.Add(this, &MainMenuManager::OnOTPRequestFailed);
    platform.OnOtpRequestComplete.Add(this, &MainMenuManager::OnOTPRequestDone);
    platform.SendDeviceOTP(TextOf(deviceOTPText));
    OpenScreen(e_ScreenNames::loading);
}

void MainMenuManager::OnOTPRequestDone(std::string /*deviceid*/) {
    Platform& platform = ThePlatform();
    // Both go whichever answer came, as the next OTP attempt adds them again.
    platform.OnOtpRequestFailed.Remove(this, &MainMenuManager::OnOTPRequestFailed);
    platform.OnOtpRequestComplete.Remove(this, &MainMenuManager::OnOTPRequestDone);
    SetupPlatformEventsForUsernameRegistration();
}

void MainMenuManager::OnOTPRequestFailed(std::string message) {
    Platform& platform = ThePlatform();
    platform.OnOtpRequestFailed.Remove(this, &MainMenuManager::OnOTPRequestFailed);
    platform.OnOtpRequestComplete.Remove(this, &MainMenuManager::OnOTPRequestDone);
    OpenScreen(e_ScreenNames::device_OTP);
    ShowError(message);
}

// The application PIN

void MainMenuManager::OnApplicationPINSubmitted() {
    Platform& platform = ThePlatform();
    platform.OnPincodeRequestComplete.Add(this, &MainMenuManager::OnPincodeRequestComplete);
    platform.RequestPincodeLogin(TextOf(applicationPINText));
}

void MainMenuManager::OnPincodeRequestComplete(std::optional<std::string> token) {
    Platform& platform = ThePlatform();
    platform.OnPincodeRequestComplete.Remove(this, &MainMenuManager::OnPincodeRequestComplete);
    // Does not go back through LoginComplete, which would ask for the PIN once more while
    // requiresPIN is set; the token is handed over directly.
    if (token) {
        OpenScreen(e_ScreenNames::loading);
        platform.OnTokenDataReceived.Add(this, &MainMenuManager::PlayerInformationReceived);
        return platform.GetPlayerInformationFromToken(*token);
    }
    OpenScreen(e_ScreenNames::applicationPIN);
    // This answer carries no reason, so the general text is shown.
    ShowError("");
}

// A forgotten password

void MainMenuManager::OnForgotPasswordSelected() {
    // Emptied on the way in from the login form. A failed request reopens the screen without
    // passing here, so what was typed is still there to correct.
    Clear(forgotPassUsernameText);
    Clear(forgotPassEmailText);
    OpenScreen(e_ScreenNames::device_ForgotPassword);
}

void MainMenuManager::OnUsernameEmailSubmitted() {
    Platform& platform = ThePlatform();
    platform.OnResetDone.Add(this, &MainMenuManager::OnResetMailSent);
    platform.SendResetLink(TextOf(forgotPassUsernameText), TextOf(forgotPassEmailText));
    OpenScreen(e_ScreenNames::loading);
}

void MainMenuManager::OnResetMailSent(bool successful, std::string msg) {
    ThePlatform().OnResetDone.Remove(this, &MainMenuManager::OnResetMailSent);
    if (successful) return OpenScreen(e_ScreenNames::device_ResetOTPSent);
    OpenScreen(e_ScreenNames::device_ForgotPassword);
    ShowError(msg);
}

void MainMenuManager::OnContinueToLoginSelected() {
    // The login form starts empty after a reset, with no old password left in it.
    Clear(loginUserNameText);
    Clear(loginPasswordText);
    OpenScreen(e_ScreenNames::loginPanel);
}

// Signing out, and back

void MainMenuManager::OnLogoutSubmit() {
    // Reached from the logout button and also from OnBackPressed, on the OTP and PIN screens.
    Platform& platform = ThePlatform();
    platform.OnLogoutComplete.Add(this, &MainMenuManager::LogoutComplete);
    platform.PerformLogout();
}

void MainMenuManager::LogoutComplete() {
    ThePlatform().OnLogoutComplete.Remove(this, &MainMenuManager::LogoutComplete);
    // Hidden by hand, because OpenScreen leaves the bottom panel alone.
    Switch(bottomPanel, false);
    // The next user must not find the previous one's entries. The road then resumes at the check
    // of the user, without validating the device again.
    Clear(loginDeviceOTPText);
    Clear(applicationPINText);
    Clear(loginUserNameText);
    Clear(loginPasswordText);
    SetupPlatformEventsForUsernameRegistration();
}

void MainMenuManager::OnBackPressed() {
    switch (currentScreen) {
    case e_ScreenNames::otp:
    // Going back from here gives up the sign-in that was begun: the user is logged out, and the
    // loading screen stands until LogoutComplete moves on.
    case e_ScreenNames::applicationPIN: OpenScreen(e_ScreenNames::loading); return OnLogoutSubmit();
    case e_ScreenNames::startSession: return OpenScreen(e_ScreenNames::simList);
    case e_ScreenNames::device_ForgotPassword: return OpenScreen(e_ScreenNames::loginPanel);
    default: Log::Warning("This case has not been covered");
    }
}

}  // namespace tavik
