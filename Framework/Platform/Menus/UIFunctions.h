/*
 * Turns clicks on the menu's buttons into events. A click method raises its event at once and
 * keeps no state, so a second press raises it a second time, and whether a press makes sense at
 * that moment is for the listener to judge. The tab buttons share one event and tell themselves
 * apart by the mode they pass; the other events carry no data.
 */
#pragma once

#include "Engine/Core/Component.h"
#include "Framework/Platform/Menus/MenuNames.h"

namespace tavik {

/// Where the menu's buttons go: each raises one event, which the menu manager listens to.
class UIFunctions : public Component {
public:
    // The click methods below raise this with Solo, Multiplayer or Profile, never with None.
    Event<e_ModeNames> OnModeSelect;
    Event<> OnStartMultiplayerSessionPressed;
    Event<> OnJoinMultiplayerSessionPressed;
    Event<> OnLoginButtonPressed;
    Event<> OnLogoutButtonPressed;
    Event<> OnBackButtonPressed;
    // Says only that the code was submitted; the listener has to get the typed text elsewhere.
    Event<> OnOtpSubmitted;
    Event<> OnApplicationPINSubmit;
    Event<> OnDeviceOTPSubmitted;
    Event<> OnResetPasswordSubmitted;
    /// Nobody listens: the service sends no mail to send again.
    Event<> OnResendLinkButtonPressed;
    Event<> OnContinueToLoginButtonPressed;
    Event<> OnForgotPasswordButtonPressed;

    void StartMultiplayerSessionClicked() { OnStartMultiplayerSessionPressed(); }
    void JoinMultiplayerSessionClicked() { OnJoinMultiplayerSessionPressed(); }
    // Selects the tab only; starting and joining a session have events of their own.
    void MultiplayerButtonClicked() { OnModeSelect(e_ModeNames::Multiplayer); }
    void LoginButtonClicked() { OnLoginButtonPressed(); }
    void LogoutButtonClicked() { OnLogoutButtonPressed(); }
    void BackButtonClicked() { OnBackButtonPressed(); }
    void SoloButtonClicked() { OnModeSelect(e_ModeNames::Solo); }
    void ProfileButtonClicked() { OnModeSelect(e_ModeNames::Profile); }
    void OnApplicationPINSubmitClicked() { OnApplicationPINSubmit(); }
    void OnOtpNextClicked() { OnOtpSubmitted(); }
    void OnDeviceOTPClicked() { OnDeviceOTPSubmitted(); }
    void OnResetPasswordClicked() { OnResetPasswordSubmitted(); }
    void OnResendLinkButtonClicked() { OnResendLinkButtonPressed(); }
    void OnContinueToLoginButtonClicked() { OnContinueToLoginButtonPressed(); }
    void OnForgotPasswordButtonClicked() { OnForgotPasswordButtonPressed(); }
    // Every click method above has its line here by name, so a rename has to be made in both
    // places.
    OPERATION(StartMultiplayerSessionClicked);
    OPERATION(JoinMultiplayerSessionClicked);
    OPERATION(MultiplayerButtonClicked);
    OPERATION(LoginButtonClicked);
    OPERATION(LogoutButtonClicked);
    OPERATION(BackButtonClicked);
    OPERATION(SoloButtonClicked);
    OPERATION(ProfileButtonClicked);
    OPERATION(OnApplicationPINSubmitClicked);
    OPERATION(OnOtpNextClicked);
    OPERATION(OnDeviceOTPClicked);
    OPERATION(OnResetPasswordClicked);
    OPERATION(OnResendLinkButtonClicked);
    OPERATION(OnContinueToLoginButtonClicked);
    OPERATION(OnForgotPasswordButtonClicked);
};

}  // namespace tavik
