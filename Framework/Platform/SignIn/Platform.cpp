/*
 * Runs the sign-in, device and logout flows and holds the resulting user name, role and token.
 * Each request goes out through Send, its answer comes back to a private handler, and the handler
 * updates the state and raises the flow's event. The Read functions turn an answer into a value or
 * an error, so the handlers hardly look at the body themselves. SetToken changes the token in
 * memory, while the copy in `localStorage` is written and removed separately. The remaining
 * methods pass questions on to the menu and the text store, either of which may be absent.
 */
#include "Framework/Platform/SignIn/Platform.h"

#include "Engine/Rooms/RoomClient.h"
#include "Engine/Web/PreferenceStore.h"
#include "Framework/Platform/Menus/MainMenuManager.h"
#include "Framework/Platform/Web/Answers.h"

namespace tavik {
namespace {

constexpr auto kTokenKey = "token";

/// No answer at all, or a service that failed: nothing can be concluded from it.
bool ServiceUnavailable(const s_ResponseStructure& response) {
    // A refusal is still an answer: 503 counts here, 404 does not.
    return response.code == 0 || response.code >= 500;
}

}  // namespace

void Platform::OnCreate() {
    // This check comes before anything else, so that a copy never replaces the installed instance
    // or applies the settings.
    if (Instance() && Instance().Get() != this) {
        // A copy brought in by entering the menu scene again.
        GetObject().Destroy();
        return;
    }
    Instance() = this;
    GetObject().KeepAcrossScenes();
    Install(this, *this);
    tavikApi = GetObject().Get<TavikApi>();
    // The first child that has a component supplies it; later children do not replace it.
    for (Object* child : GetObject().Children()) {
        if (!cmsStore) cmsStore = child->Get<CmsStore>();
        if (!networkManager) networkManager = child->Get<NetworkManager>();
        if (!platformFunctions) platformFunctions = child->Get<PlatformFunctions>();
        if (!evaluation) evaluation = child->Get<EvaluationWorkflow>();
    }
    // The settings are applied after the search above because two of them are written into the
    // components it finds.
    const PlatformSettings& settings = Settings();
    if (tavikApi && !settings.baseUrl.empty()) tavikApi->baseUrl = settings.baseUrl;
    if (cmsStore && !settings.clientName.empty()) cmsStore->clientName = settings.clientName;
    if (settings.loginType) loginType = *settings.loginType;
    if (settings.requiresPIN) requiresPIN = *settings.requiresPIN;
}

void Platform::OnDestroy() {
    // A copy that destroys itself also comes through here and must leave the first one's entry in
    // place.
    if (Instance().Get() == this) Instance() = {};
}

std::string Platform::DeviceId() {
    return Preferences::Current().DeviceId();
}

void Platform::Send(const std::shared_ptr<Endpoint>& call, void (Platform::*handler)(s_ResponseStructure)) {
    // The handler is added before the request starts, so that even a call that ends at once is
    // heard.
    call->IsDone.Add(this, handler);
    call->Request(*this);
}

void Platform::SetToken(std::optional<std::string> token) {
    apiToken = std::move(token);
    // The web client is told of a missing token as an empty one.
    if (tavikApi) tavikApi->ReportTokenChange(apiToken.value_or(""));
}

// The stored token

void Platform::CheckAuthentication() {
    const std::optional<std::string> stored = localStorage.GetStoredData(kTokenKey);
    Log::Info("Fetching secure data");
    // The token is in place before the event, so that a listener can use it at once. It is only
    // known to be stored at this point; GetPlayerInformationFromToken is what has the service
    // check it.
    if (stored) SetToken(*stored);
    OnAuthenticationComplete(stored.has_value());
}

void Platform::GetPlayerInformationFromToken(std::string token) {
    // The call is built first, because the move on the next line gives `token` away.
    auto call = tavikApi->SetupGetUserLogin(token);
    SetToken(std::move(token));
    Send(call, &Platform::TokenCheckComplete);
}

void Platform::TokenCheckComplete(s_ResponseStructure response) {
    const auto user = ReadSignedInUser(response);
    // This covers a refused token, no answer at all and an answer without the name or roles alike.
    // The token stays set in each case; only the event tells the listener.
    if (!user) {
        Log::Info("The token was not accepted: {}", user.error);
        return OnTokenDataReceived(false);
    }
    userName = user.value->userName;
    SetRoles(user.value->roles);
    OnTokenDataReceived(true);
}

// Password sign-in and its reset

void Platform::Login(std::string username, std::string password) {
    Send(tavikApi->SetupLoginEndpoint(std::move(username), std::move(password), DeviceId()),
         &Platform::OnLoginDone);
}

// On success the name and token are set and stored before the event, so a listener finds them
// ready. The role is not read here: it comes with the token check. A failure leaves the earlier
// state as it was.
void Platform::OnLoginDone(s_ResponseStructure response) {
    const auto signIn = ReadPasswordSignIn(response);
    if (!signIn) return OnLoginComplete(std::nullopt, ReadMessage(response));
    userName = signIn.value->userName;
    Log::Info("Signed in as {}", userName);
    SetToken(signIn.value->token);
    localStorage.SetStoredData(kTokenKey, signIn.value->token);
    OnLoginComplete(userName, std::nullopt);
}

void Platform::SendResetLink(std::string username, std::string email) {
    Send(tavikApi->SetupResetPasswordEndpoint(std::move(username), std::move(email)),
         &Platform::OnResetLinkSent);
}

void Platform::OnResetLinkSent(s_ResponseStructure response) {
    OnResetDone(response.code == 200, ReadMessage(response));
}

// The device

void Platform::ValidateDevice(std::string username) {
    Send(tavikApi->SetupPostValidateDevice(std::move(username), DeviceId()),
         &Platform::ValidateDeviceComplete);
}

void Platform::ValidateDeviceComplete(s_ResponseStructure response) {
    // The body is handed on as it came, without being parsed.
    if (response.code == 200) return OnDeviceValidateComplete(response.data);
    OnDeviceValidateComplete(std::nullopt);
}

void Platform::ValidateDeviceUsingDeviceId() {
    Send(tavikApi->SetupGetDeviceIsRegistered(DeviceId()), &Platform::ValidateDeviceCompleteUsingDeviceId);
}

// Separates "not registered" from "not known". No answer, a code from 500 up, or a 200 without a
// readable `isRegistered` raises the failure event; the rest raises the completion event.
void Platform::ValidateDeviceCompleteUsingDeviceId(s_ResponseStructure response) {
    if (ServiceUnavailable(response)) {
        // Starting without a network must not sign the user out.
        Log::Warning("The device check got no answer ({}): {}", response.code, ReadMessage(response));
        return OnDeviceIdValidateFailed(response.code == 0 ? "The training service can't be reached"
                                                           : "The training service is not working");
    }
    const auto registered = ReadIsRegistered(response);
    if (response.code == 200 && !registered.value) {
        // Only a plain "not registered" forgets the token; an answer that cannot be read says nothing.
        Log::Warning("The device check could not be read: {}", registered.error);
        return OnDeviceIdValidateFailed("The training service gave an answer that cannot be read");
    }
    // A 200 passes its own true or false on. Another code that gets this far, such as 404, has no
    // value and so counts as not registered.
    OnDeviceIdValidateComplete(registered.value.value_or(false));
}

void Platform::SendOTP(std::string username, std::string otp) {
    // The name is kept now because OtpComplete reads only the roles from the answer. It is copied
    // here, before the call below takes it by move.
    userName = username;
    Send(tavikApi->SetupPostRegisterDevice(std::move(otp), DeviceId(), std::move(username)),
         &Platform::OtpComplete);
}

void Platform::OtpComplete(s_ResponseStructure response) {
    Log::Info("Device registration: {}", response.code);
    const auto roles = ReadRoles(response);
    if (!roles) return OnOtpRequestFailed(ReadMessage(response));
    SetRoles(*roles.value);
    OnOtpRequestComplete(DeviceId());
}

void Platform::SendDeviceOTP(std::string otp) {
    Send(tavikApi->SetupPostRegisterDeviceIdEndppoint(std::move(otp), DeviceId()),
         &Platform::DeviceOtpComplete);
}

void Platform::DeviceOtpComplete(s_ResponseStructure response) {
    Log::Info("Device registration: {}", response.code);
    // The status alone decides; unlike OtpComplete, this sets no role.
    if (response.code != 200) return OnOtpRequestFailed("error registering the device");
    OnOtpRequestComplete(DeviceId());
}

void Platform::RequestPincodeLogin(std::string pincode) {
    Send(tavikApi->SetupPostPincodeLogin(std::move(pincode), DeviceId()), &Platform::PincodeLoginDone);
}

void Platform::PincodeLoginDone(s_ResponseStructure response) {
    // The listeners get the token as the event's argument; `apiToken` is not set here.
    const auto token = ReadToken(response);
    if (!token) return OnPincodeRequestComplete(std::nullopt);
    OnPincodeRequestComplete(*token.value);
    localStorage.SetStoredData(kTokenKey, *token.value);
}

// Signing out

void Platform::PerformLogout() {
    ClearPreviousToken();
    OnLogoutComplete();
}

// Afterwards `apiToken` holds an empty string rather than none, so test its content and not just
// whether it has a value. The role and avatar stay as they were.
void Platform::ClearPreviousToken() {
    localStorage.RemoveStoredData(kTokenKey);
    SetToken("");
    userName.clear();
}

// The rest

void Platform::RefreshCms() {
    if (cmsStore) cmsStore->RefreshCmsData();
}

int Platform::GetCurrentModuleIndex() const {
    // -1 stands for no menu, since 0 is a valid index.
    return menuManager ? menuManager->selectedModuleIndex() : -1;
}

const CmsSteps* Platform::GetCurrentModuleDataFromCms() const {
    if (!cmsStore) return nullptr;
    // The store counts modules from 1 and the menu from 0: index 2 looks up key 3. Without a menu,
    // -1 gives key 0.
    const int key = GetCurrentModuleIndex() + 1;
    const CmsSteps* steps = cmsStore->cmsData.Find(key);
    if (steps) {
        Log::Info("The texts of module {}", key);
        for (const auto& [step, texts] : *steps) {
            Log::Info("step {}", step);
            texts.LogContent();
        }
    }
    return steps;
}

std::string Platform::GetInviteCode() const {
    return menuManager ? menuManager->roomCode : "";
}

void Platform::SelectAvatar(e_Avatars avatar) {
    myAvatar = avatar;
}

void Platform::SetRoles(const std::string& role) {
    // An empty or unknown role also makes a trainee, so after the first call the role is never
    // `None` again.
    userRole.Set(role == "trainer" ? e_UserRole::trainer : e_UserRole::trainee);
}

void Platform::ReportAPIToken(std::string token) {
    SetToken(std::move(token));
}

bool Platform::IsSharedRoom() const {
    return multiplayerEnabled && GetWorld().Get<RoomClient>().InRoom();
}

Ref<Object> Platform::LastingRig() const {
    return menuManager ? menuManager->playerRigPrefab() : Ref<Object>{};
}

void Platform::KeepRig(Ref<Object> rig) {
    if (menuManager) menuManager->KeepRig(rig);
}

void Platform::BackToMainMenu() {
    if (menuManager) menuManager->BackToMainMenu();
}

}  // namespace tavik
