#pragma once

#include "Framework/Platform/Evaluation/EvaluationWorkflow.h"
#include "Framework/Platform/Rooms/NetworkManager.h"
#include "Framework/Platform/SignIn/UserRole.h"
#include "Framework/Platform/Web/CmsStore.h"
#include "Framework/Platform/Web/LocalStorage.h"
#include "Framework/Platform/Web/PlatformFunctions.h"

namespace tavik {

class MainMenuManager;

/// What the installation sets for the platform object when it is created; an empty or unset value leaves
/// the scene's own.
struct PlatformSettings {
    std::string baseUrl;
    std::string clientName;
    std::optional<e_LoginType> loginType;
    std::optional<bool> requiresPIN;
};

/// Who is signed in, whether they train in a shared room, and which avatar they chose: the one object of
/// the application that holds the signed-in state. It lives on a lasting object of the menu scene, runs
/// every sign-in flow against the training service and reports each outcome through one event per flow,
/// which the menu listens to.
///
/// The token is kept between runs under "token", and the web client's copy always equals `apiToken`.
/// Neither it nor any password, code or PIN is ever logged.
class Platform : public Component, public PlatformLink {
public:
    /// The first one created; a later copy destroys its own object.
    CLASS_WIDE(Ref<Platform>, Instance);
    /// The application sets them at its start.
    CLASS_WIDE(PlatformSettings, Settings);

    /// After a sign-in the application PIN is asked before the token check.
    FIELD(bool, requiresPIN, false);
    FIELD(e_LoginType, loginType, e_LoginType::Username);

    /// True while the user trains in a shared room.
    bool multiplayerEnabled = true;
    UserRole userRole;
    /// None until a token is known; empty after logout.
    std::optional<std::string> apiToken;
    std::string userName;
    e_Avatars myAvatar = e_Avatars::male1;

    Ref<TavikApi> tavikApi;
    Ref<PlatformFunctions> platformFunctions;
    Ref<NetworkManager> networkManager;
    /// Set by the menu when it is created.
    Ref<MainMenuManager> menuManager;
    LocalStorage localStorage;
    Ref<CmsStore> cmsStore;
    /// Posts the answers of a module's evaluation.
    Ref<EvaluationWorkflow> evaluation;

    /// The stored-token check: true when a token was stored.
    Event<bool> OnAuthenticationComplete;
    /// The user's name and none on success; none and the service's message on failure.
    Event<std::optional<std::string>, std::optional<std::string>> OnLoginComplete;
    /// With the device identifier.
    Event<std::string> OnOtpRequestComplete;
    Event<std::string> OnOtpRequestFailed;
    /// With the token, or none.
    Event<std::optional<std::string>> OnPincodeRequestComplete;
    /// With the answer body, or none.
    Event<std::optional<std::string>> OnDeviceValidateComplete;
    /// Whether the service knows this device.
    Event<bool> OnDeviceIdValidateComplete;
    /// The device check got no answer, or the service failed: nothing is known about the device, so the
    /// stored token stays. With a message that the menu shows.
    Event<std::string> OnDeviceIdValidateFailed;
    Event<bool> OnTokenDataReceived;
    Event<> OnLogoutComplete;
    Event<bool, std::string> OnResetDone;

    int ExecutionOrder() const override { return order::kPlatform; }
    void OnCreate() override;
    void OnDestroy() override;

    /// The device identifier that every device flow sends.
    static std::string DeviceId();

    void CheckAuthentication();
    void GetPlayerInformationFromToken(std::string token);
    void Login(std::string username, std::string password);
    void SendResetLink(std::string username, std::string email);
    void ValidateDevice(std::string username);
    void ValidateDeviceUsingDeviceId();
    void SendOTP(std::string username, std::string otp);
    void SendDeviceOTP(std::string otp);
    void RequestPincodeLogin(std::string pincode);
    void PerformLogout();
    /// Forgets the token without telling anyone: the device turned out not to be registered.
    void ClearPreviousToken();

    void RefreshCms();
    /// The texts of the module in training by step, or none when the store has none.
    const CmsSteps* GetCurrentModuleDataFromCms() const;
    int GetCurrentModuleIndex() const;
    std::string GetInviteCode() const;
    void SelectAvatar(e_Avatars avatar);
    /// "trainer" exactly makes a trainer; anything else a trainee.
    void SetRoles(const std::string& role);
    void ReportAPIToken(std::string token);
    std::string GetAPIToken() const { return apiToken.value_or(""); }
    Ref<TavikApi> GetTavikApi() const { return tavikApi; }

    // What the runtime asks of the platform.
    /// Chosen, and joined: before the room is joined the user is alone, as in the menu.
    bool IsSharedRoom() const override;
    e_UserRole Role() const override { return userRole.Get(); }
    std::string UserName() const override { return userName; }
    e_Avatars Avatar() const override { return myAvatar; }
    Ref<Object> LastingRig() const override;
    void KeepRig(Ref<Object> rig) override;
    void BackToMainMenu() override;

private:
    void TokenCheckComplete(s_ResponseStructure response);
    void OnLoginDone(s_ResponseStructure response);
    void OnResetLinkSent(s_ResponseStructure response);
    void ValidateDeviceComplete(s_ResponseStructure response);
    void ValidateDeviceCompleteUsingDeviceId(s_ResponseStructure response);
    void OtpComplete(s_ResponseStructure response);
    void DeviceOtpComplete(s_ResponseStructure response);
    void PincodeLoginDone(s_ResponseStructure response);

    /// Sets `apiToken` and the web client's copy together.
    void SetToken(std::optional<std::string> token);
    /// Sends `call`, whose end `handler` hears.
    void Send(const std::shared_ptr<Endpoint>& call, void (Platform::*handler)(s_ResponseStructure));
};

}  // namespace tavik
