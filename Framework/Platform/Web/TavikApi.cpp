/*
 * Turns each request to the training platform into an Endpoint that is ready to run but not yet
 * started. The Setup methods choose path, HTTP method, token and form, and Build makes the
 * endpoint and stores it in that method's slot. The caller adds its listener to `IsDone` and then
 * calls Request. Text values put into a path or query are percent-encoded here, while form fields
 * are encoded when the call runs.
 */
#include "Framework/Platform/Web/TavikApi.h"

#include <nlohmann/json.hpp>

#include "Engine/Web/UrlEncoding.h"

namespace tavik {

// Without a bearer the Authorization header is left out; an empty string still counts as one.
std::shared_ptr<Endpoint> TavikApi::Build(std::shared_ptr<Endpoint>& slot, std::string path,
                                          e_RequestMethod method, std::optional<std::string> bearer,
                                          std::optional<FormFields> form) {
    HeaderList headerList{{"Content-Type", "application/x-www-form-urlencoded"},
                          {"Cache-Control", "no-cache"}};
    if (bearer) headerList.emplace_back("Authorization", "Bearer " + *bearer);
    // Passing a header list means the owner's default headers are not used. Replacing the slot
    // drops only this object's share of the earlier endpoint, which a running call still holds for
    // itself.
    slot = std::make_shared<Endpoint>(std::move(path), method, *this, std::move(headerList), std::move(form));
    return slot;
}

std::shared_ptr<Endpoint> TavikApi::SetupLoginEndpoint(std::string username, std::string password,
                                                       std::string deviceId) {
    auto call = Build(loginUser, "/auth/user/login", e_RequestMethod::POST, std::nullopt,
                      FormFields{{"userName", username}, {"password", password}, {"deviceId", deviceId}});
    // Has to be set before Request, because a successful answer's body is logged as soon as it
    // arrives.
    call->answerIsSecret = true;
    return call;
}

std::shared_ptr<Endpoint> TavikApi::SetupPostEvaluation(int stepId, int module, int scoreAwarded,
                                                        const EvaluationPayload& ePayload) {
    // The ordered type keeps response, question and options in this order; the plain json type
    // would sort the keys by name.
    const nlohmann::ordered_json data{
        {"response", ePayload.response}, {"question", ePayload.question}, {"options", ePayload.options}};
    const std::string text = data.dump(4);
    Log::Info("{}", text);
    // The token is copied into the header now, so a later ReportTokenChange does not reach a call
    // already built.
    return Build(postEvaluation,
                 Format("/api/v1/evaluation/?stepId={}&module={}", PercentEncode(std::to_string(stepId)),
                        PercentEncode(std::to_string(module))),
                 e_RequestMethod::POST, apiToken,
                 FormFields{{"data", text}, {"score", std::to_string(scoreAwarded)}});
}

std::shared_ptr<Endpoint> TavikApi::SetupGetUserLogin(std::string token) {
    // Uses the token it is given rather than `apiToken`, so a token can be checked before it is
    // adopted.
    auto call = Build(getUserLogin, "/auth/user/login", e_RequestMethod::GET, token, std::nullopt);
    call->answerIsSecret = true;
    return call;
}

std::shared_ptr<Endpoint> TavikApi::SetupPostRegisterDevice(std::string otp, std::string deviceid,
                                                            std::string username) {
    return Build(postRegisterDevice, "/auth/user/device/register/" + PercentEncode(username),
                 e_RequestMethod::POST, std::nullopt, FormFields{{"otp", otp}, {"deviceId", deviceid}});
}

std::shared_ptr<Endpoint> TavikApi::SetupPostPincodeLogin(std::string pincode, std::string deviceid) {
    auto call = Build(postPincodeLogin, "/auth/user/device/login/" + PercentEncode(deviceid),
                      e_RequestMethod::POST, std::nullopt, FormFields{{"pincode", pincode}});
    call->answerIsSecret = true;
    return call;
}

std::shared_ptr<Endpoint> TavikApi::SetupPostValidateDevice(std::string username, std::string deviceid) {
    // Both values travel in the query, so this POST has no form fields.
    return Build(postValidateDevice,
                 "/auth/user/device/validate?userName=" + PercentEncode(username) +
                     "&deviceId=" + PercentEncode(deviceid),
                 e_RequestMethod::POST, std::nullopt, std::nullopt);
}

std::shared_ptr<Endpoint> TavikApi::SetupPostRegisterDeviceIdEndppoint(std::string otp,
                                                                       std::string deviceid) {
    // Unlike SetupPostRegisterDevice, the path names no user; only the code and the device are
    // sent.
    return Build(postRegisterDeviceId, "/auth/user/device/register", e_RequestMethod::POST, std::nullopt,
                 FormFields{{"otp", otp}, {"deviceId", deviceid}});
}

std::shared_ptr<Endpoint> TavikApi::SetupResetPasswordEndpoint(std::string username, std::string email) {
    return Build(postResetPassword, "/auth/user/forgot-password/", e_RequestMethod::POST, std::nullopt,
                 FormFields{{"userName", username}, {"email", email}});
}

std::shared_ptr<Endpoint> TavikApi::SetupGetDeviceIsRegistered(std::string deviceId) {
    return Build(getDeviceIsRegistered, "/auth/user/device/" + PercentEncode(deviceId), e_RequestMethod::GET,
                 std::nullopt, std::nullopt);
}

std::shared_ptr<Endpoint> TavikApi::SetupGetCmsInformation(std::string clientName) {
    return Build(getCmsInformation, "/auth/client/?clientName=" + PercentEncode(clientName),
                 e_RequestMethod::GET, apiToken, std::nullopt);
}

}  // namespace tavik
