#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "Services/Training/StepTexts.h"
#include "Services/Training/Store.h"
#include "Services/Training/Throttle.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace tavik {

struct TrainingServiceSettings {
    std::function<WallClock::time_point()> clock = [] { return WallClock::now(); };
    /// Receives one line for each request and each change to an account; never a secret.
    std::function<void(const std::string&)> log = [](const std::string&) {};
    size_t requestBytes = 64 * 1024;
    /// Keeps a connection open for the client's next request. Each kept one holds up `Stop` for seconds,
    /// which the service inside the application does not pay: on loopback a new connection costs nothing.
    bool keepAlive = true;
    Throttle::Policy guesses;
};

/// The training web service in a small form: device registration, sign-in by password or by device and PIN,
/// the token check, the step texts and evaluation answers, over HTTP. It sends no mail.
class TrainingService {
public:
    TrainingService(Store& store, StepTexts texts, TrainingServiceSettings settings = {});
    ~TrainingService();

    /// Binds to `host` and `port` (0 for any free one) and returns the port; throws when it cannot.
    int Bind(const std::string& host, int port);
    /// Answers requests until `Stop`.
    void Serve();
    /// `Serve` on a thread of its own.
    void Start();
    void Stop();

private:
    using Request = httplib::Request;
    using Response = httplib::Response;

    void Route();
    void CheckDevice(const Request& request, Response& response);
    void RegisterDevice(const Request& request, Response& response, const std::string& userName);
    void ValidateDevice(const Request& request, Response& response);
    void PinLogin(const Request& request, Response& response);
    void PasswordLogin(const Request& request, Response& response);
    void TokenCheck(const Request& request, Response& response);
    void ForgotPassword(const Request& request, Response& response);
    void ClientTexts(const Request& request, Response& response);
    void Evaluation(const Request& request, Response& response);

    /// The account of the request's bearer token; otherwise answers 401 and returns none.
    std::optional<Account> Bearer(const Request& request, Response& response);
    /// Counts a guess against `keys`; when they are shut out, answers 429 and returns false.
    bool MayGuess(const std::vector<std::string>& keys, Response& response);

    Store& store_;
    StepTexts texts_;
    TrainingServiceSettings settings_;
    Throttle throttle_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<bool> ended_{false};
};

}  // namespace tavik
