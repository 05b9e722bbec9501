#pragma once

#include <optional>
#include <string>

#include "Services/Training/TrainingService.h"

namespace tavik {

/// The training service inside the application, for a machine that has none: on loopback, on a free port,
/// with its database where the application keeps its data.
class LocalService {
public:
    /// Opens the database, reads the step texts and starts serving; throws with one line when it cannot.
    LocalService(const std::string& databaseFile, const std::string& contentFolder,
                 TrainingServiceSettings settings = {});

    /// The address to give the web client, as in http://127.0.0.1:PORT.
    const std::string& BaseUrl() const { return baseUrl_; }

    /// On the first start, when the device is not registered yet: makes the account `userName` a trainer,
    /// registers the device to it and returns a token of it, which the application stores so that its
    /// ordinary sign-in passes without typing. Afterwards returns none. The account gets a random
    /// password that nobody sees; `tavik-service add-user` can give it one.
    std::optional<std::string> FirstStart(const std::string& deviceId, const std::string& userName);
    /// Registers the device to the account `userName`, made with `role` if there is none, and returns a
    /// token of it: a classroom's headset set up for the one who trains on it.
    std::string Enrol(const std::string& deviceId, const std::string& userName, const std::string& role);

private:
    Store store_;
    TrainingService service_;
    std::string baseUrl_;
};

}  // namespace tavik
