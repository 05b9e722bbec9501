#pragma once

#include "Framework/Platform/Web/API.h"

namespace tavik {

/// One answer to an in-step question, as it is posted for evaluation.
struct EvaluationPayload {
    /// 1 for true, 0 for false.
    int response = 0;
    std::string question;
    /// The correct text, then the wrong one.
    std::vector<std::string> options;
};

/// The training platform's web service: one builder for each of its endpoints. Each call builds a new
/// endpoint and keeps it in its slot until the next call of the same builder; one that is still running
/// completes on its own `IsDone`.
class TavikApi : public API {
public:
    /// Kept equal to the platform's token, which reports every change.
    std::string apiToken;

    std::shared_ptr<Endpoint> loginUser;
    std::shared_ptr<Endpoint> postEvaluation;
    std::shared_ptr<Endpoint> getUserLogin;
    std::shared_ptr<Endpoint> postRegisterDevice;
    std::shared_ptr<Endpoint> postPincodeLogin;
    std::shared_ptr<Endpoint> postValidateDevice;
    std::shared_ptr<Endpoint> postRegisterDeviceId;
    std::shared_ptr<Endpoint> postResetPassword;
    std::shared_ptr<Endpoint> getDeviceIsRegistered;
    std::shared_ptr<Endpoint> getCmsInformation;

    void ReportTokenChange(std::string token) { apiToken = std::move(token); }

    std::shared_ptr<Endpoint> SetupLoginEndpoint(std::string username, std::string password,
                                                 std::string deviceId);
    std::shared_ptr<Endpoint> SetupPostEvaluation(int stepId, int module, int scoreAwarded,
                                                  const EvaluationPayload& ePayload);
    std::shared_ptr<Endpoint> SetupGetUserLogin(std::string token);
    std::shared_ptr<Endpoint> SetupPostRegisterDevice(std::string otp, std::string deviceid,
                                                      std::string username);
    std::shared_ptr<Endpoint> SetupPostPincodeLogin(std::string pincode, std::string deviceid);
    std::shared_ptr<Endpoint> SetupPostValidateDevice(std::string username, std::string deviceid);
    std::shared_ptr<Endpoint> SetupPostRegisterDeviceIdEndppoint(std::string otp, std::string deviceid);
    std::shared_ptr<Endpoint> SetupResetPasswordEndpoint(std::string username, std::string email);
    std::shared_ptr<Endpoint> SetupGetDeviceIsRegistered(std::string deviceId);
    std::shared_ptr<Endpoint> SetupGetCmsInformation(std::string clientName);

private:
    std::shared_ptr<Endpoint> Build(std::shared_ptr<Endpoint>& slot, std::string path, e_RequestMethod method,
                                    std::optional<std::string> bearer, std::optional<FormFields> form);
};

}  // namespace tavik
