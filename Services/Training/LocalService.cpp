/*
 * Starts a training service on loopback and sets up devices for it. The store is built first,
 * because the service is given it, and both work on the same accounts. Enrolment writes straight
 * to the store, without a request to the service.
 */
#include "Services/Training/LocalService.h"

#include "Services/Training/Secrets.h"

namespace tavik {
namespace {

TrainingServiceSettings WithoutKeepAlive(TrainingServiceSettings settings) {
    settings.keepAlive = false;
    return settings;
}

}  // namespace

LocalService::LocalService(const std::string& databaseFile, const std::string& contentFolder,
                           TrainingServiceSettings settings)
    : store_{databaseFile},
      service_{store_, StepTexts::Load(contentFolder), WithoutKeepAlive(std::move(settings))} {
    // Port 0 lets the system choose, and Bind returns the port it got.
    baseUrl_ = "http://127.0.0.1:" + std::to_string(service_.Bind("127.0.0.1", 0));
    service_.Start();
}

std::optional<std::string> LocalService::FirstStart(const std::string& deviceId,
                                                    const std::string& userName) {
    if (store_.DeviceUser(deviceId)) return {};
    return Enrol(deviceId, userName, "trainer");
}

std::string LocalService::Enrol(const std::string& deviceId, const std::string& userName,
                                const std::string& role) {
    // An existing account keeps its role and password; `role` counts only for a new one.
    if (!store_.FindUser(userName)) store_.AddUser(userName, role, NewToken(), {});
    const Account account = *store_.FindUser(userName);
    store_.RegisterDevice(deviceId, account.id, WallClock::now());
    return store_.NewToken(account.id, WallClock::now());
}

}  // namespace tavik
