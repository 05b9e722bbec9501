/*
 * Answers the training client's HTTP requests for devices, sign-in, step texts and evaluation
 * answers. Route ties each path to a handler; Need and Bearer have already written the error
 * answer when they return none, so a handler then just returns. The handlers that test a code, PIN
 * or password count the guess through MayGuess before they look at the secret, and clear the count
 * with throttle_.Right only on success. Both logins hand out tokens from the store, which Bearer
 * looks up on later requests. Bind must come before Serve or Start, and Stop ends either.
 */
#include "Services/Training/TrainingService.h"

#include <httplib.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "Services/Training/Secrets.h"

namespace tavik {
namespace {

using nlohmann::json;

// Longest accepted values. The request as a whole is bounded too.
constexpr size_t kNameBytes = 64;
constexpr size_t kDeviceBytes = 128;
// Bounds passwords, PINs and registration codes, and in Bearer the token too.
constexpr size_t kSecretBytes = 256;
constexpr size_t kAnswerBytes = 16 * 1024;

void Answer(httplib::Response& response, int status, const json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

void Message(httplib::Response& response, int status, const std::string& message) {
    Answer(response, status, {{"message", message}});
}

/// Text from outside, fit for one log line.
std::string Printable(std::string_view text) {
    std::string line;
    // Control characters become '?', so a line feed in a path or name cannot start a log line of
    // its own. The cast matters where char is signed: without it, bytes from 0x80 up would count
    // as negative and be replaced as well. A text of 130 bytes comes out as its first 120 and
    // "...".
    for (char c : text.substr(0, 120)) line += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    return text.size() > 120 ? line + "..." : line;
}

/// A request value that must be there, within `limit` bytes; otherwise answers 400 and returns none.
std::optional<std::string> Need(const httplib::Request& request, httplib::Response& response,
                                const char* name, size_t limit) {
    // A parameter that is sent but empty counts as missing, so callers never get an empty string.
    if (!request.has_param(name) || request.get_param_value(name).empty()) {
        Message(response, 400, std::string{name} + " is missing");
        return {};
    }
    std::string value = request.get_param_value(name);
    if (value.size() > limit) {
        Message(response, 400, std::string{name} + " is too long");
        return {};
    }
    return value;
}

// Reads a decimal number that fills the whole text and fits 32 bits, though it is held in 64.
// "12x" stops before the x and gives none; "2147483648" parses but is one above INT32_MAX and
// gives none too.
std::optional<int64_t> Whole(const std::string& text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < INT32_MIN || value > INT32_MAX)
        return {};
    return value;
}

// Picks the fields that go to the client one by one, so the password and PIN hashes in Account
// stay out of the answer. The id travels as text, not as a number.
json UserRecord(const Account& account) {
    return {{"userName", account.name},
            {"roles", account.role},
            {"id", std::to_string(account.id)},
            {"isAdmin", false}};
}

// The prefixes keep both kinds of key apart in the throttle's single map: a user and a device both
// called "a" count as "user:a" and "device:a".
std::string UserKey(const std::string& name) {
    return "user:" + name;
}
std::string DeviceKey(const std::string& device) {
    return "device:" + device;
}

}  // namespace

// The throttle is built from the member settings_, because the parameter has been moved from by
// then; settings_ must therefore stay declared before throttle_. The store is held by reference
// and has to outlive the service.
TrainingService::TrainingService(Store& store, StepTexts texts, TrainingServiceSettings settings)
    : store_{store},
      texts_{std::move(texts)},
      settings_{std::move(settings)},
      throttle_{settings_.guesses},
      server_{std::make_unique<httplib::Server>()} {
    server_->set_payload_max_length(settings_.requestBytes);
    if (!settings_.keepAlive) server_->set_keep_alive_max_count(1);
    server_->set_read_timeout(std::chrono::seconds{5});
    server_->set_write_timeout(std::chrono::seconds{5});
    // Only method, path and status are logged; the path comes without the query, so parameters do
    // not reach the log.
    server_->set_logger([this](const Request& request, const Response& response) {
        settings_.log(request.method + " " + Printable(request.path) + " " + std::to_string(response.status));
    });
    server_->set_exception_handler([this](const Request&, Response& response, std::exception_ptr error) {
        // The exception's text goes to the log alone, and the client gets a fixed message. The
        // last catch keeps an exception of another type from leaving this handler, so that case
        // ends in the same 500.
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& failure) {
            settings_.log(std::string{"failed: "} + failure.what());
        } catch (...) {
        }
        Message(response, 500, "The training service failed; try again");
    });
    server_->set_error_handler([](const Request&, Response& response) {
        // The library also calls this for error statuses that a handler set itself. The test for
        // an empty body keeps the handler's own message from being overwritten.
        if (response.body.empty())
            Message(response, response.status,
                    response.status == 413 ? "The request is too large" : "Not found");
    });
    Route();
}

TrainingService::~TrainingService() {
    Stop();
}

void TrainingService::Route() {
    // Wraps a member function as the plain callable that the server stores. It captures this, so
    // the service must stay at its address while the server runs.
    auto bind = [this](void (TrainingService::*handler)(const Request&, Response&)) {
        return [this, handler](const Request& request, Response& response) {
            (this->*handler)(request, response);
        };
    };
    server_->Get(R"(/auth/user/device/([^/]+))", bind(&TrainingService::CheckDevice));
    // The empty name tells RegisterDevice to go by the code alone.
    server_->Post("/auth/user/device/register", [this](const Request& request, Response& response) {
        RegisterDevice(request, response, {});
    });
    // The pattern needs at least one character after the slash, so the name passed on here is not
    // empty.
    server_->Post(R"(/auth/user/device/register/([^/]+))",
                  [this](const Request& request, Response& response) {
                      RegisterDevice(request, response, request.matches[1]);
                  });
    server_->Post("/auth/user/device/validate", bind(&TrainingService::ValidateDevice));
    server_->Post(R"(/auth/user/device/login/([^/]+))", bind(&TrainingService::PinLogin));
    server_->Post("/auth/user/login", bind(&TrainingService::PasswordLogin));
    server_->Get("/auth/user/login", bind(&TrainingService::TokenCheck));
    server_->Post("/auth/user/forgot-password/", bind(&TrainingService::ForgotPassword));
    server_->Get("/auth/client/", bind(&TrainingService::ClientTexts));
    server_->Post("/api/v1/evaluation/", bind(&TrainingService::Evaluation));
}

int TrainingService::Bind(const std::string& host, int port) {
    // The two calls report failure differently, one with a negative port and one with false; both
    // are turned into a number that is not positive, so one test covers them.
    const int bound =
        port == 0 ? server_->bind_to_any_port(host) : (server_->bind_to_port(host, port) ? port : -1);
    if (bound <= 0) throw std::runtime_error{"cannot listen on " + host + ":" + std::to_string(port)};
    return bound;
}

void TrainingService::Serve() {
    server_->listen_after_bind();
}

void TrainingService::Start() {
    // Cleared before the thread exists, or it could wipe out the mark the thread sets. The wait
    // below needs that mark: if Serve returned at once, is_running might never be seen as true and
    // the loop would not end.
    ended_ = false;
    thread_ = std::thread{[this] {
        Serve();
        ended_ = true;
    }};
    // Stopping only works once the server runs.
    while (!server_->is_running() && !ended_) std::this_thread::yield();
}

void TrainingService::Stop() {
    server_->stop();
    // Not joinable when Start was never called or an earlier Stop has joined it, so the destructor
    // may call Stop again. Destroying a thread that is still joinable would end the program.
    if (thread_.joinable()) thread_.join();
}

// A zero from the throttle means the guess is counted and may now be checked. With the default
// policy the fourth guess in a row still passes but shuts its keys out for 1 s, and the fifth,
// once that is over, for 2 s.
bool TrainingService::MayGuess(const std::vector<std::string>& keys, Response& response) {
    const auto wait = throttle_.Guess(keys, settings_.clock());
    if (wait.count() <= 0) return true;
    // Rounded up, so a client that waits as told does not come back too early: 0.2 s is announced
    // as 1.
    const auto seconds = static_cast<int>(std::ceil(wait.count()));
    response.set_header("Retry-After", std::to_string(seconds));
    Message(response, 429, "Too many wrong tries: try again in " + std::to_string(seconds) + " s");
    return false;
}

std::optional<Account> TrainingService::Bearer(const Request& request, Response& response) {
    const std::string header = request.get_header_value("Authorization");
    constexpr std::string_view kBearer = "Bearer ";
    // The length is tested before the store is asked: with the 7 characters of the prefix, a
    // header of more than 263 bytes is refused unseen. The prefix must match in upper and lower
    // case.
    if (header.starts_with(kBearer) && header.size() <= kBearer.size() + kSecretBytes) {
        if (auto account = store_.TokenUser(header.substr(kBearer.size()))) return account;
    }
    Message(response, 401, "Please sign in again");
    return {};
}

void TrainingService::CheckDevice(const Request& request, Response& response) {
    const std::string device = request.matches[1];
    if (device.size() > kDeviceBytes) return Message(response, 400, "deviceId is too long");
    Answer(response, 200, {{"isRegistered", store_.DeviceUser(device).has_value()}});
}

void TrainingService::RegisterDevice(const Request& request, Response& response,
                                     const std::string& userName) {
    const auto code = Need(request, response, "otp", kSecretBytes);
    if (!code) return;
    const auto device = Need(request, response, "deviceId", kDeviceBytes);
    if (!device) return;
    if (userName.size() > kNameBytes) return Message(response, 400, "userName is too long");

    std::vector<std::string> keys{DeviceKey(*device)};
    std::optional<Account> named;
    if (!userName.empty()) {
        keys.push_back(UserKey(userName));
        named = store_.FindUser(userName);
    }
    if (!MayGuess(keys, response)) return;
    std::optional<Account> account;
    // An unknown name takes neither branch and ends in the same 401 as a wrong code, with the
    // guess already counted against both keys.
    if (userName.empty())
        account = store_.TakeCode(*code, settings_.clock());
    else if (named)
        account = store_.TakeCode(*code, settings_.clock(), named->id);
    if (!account) return Message(response, 401, "That code is wrong or has expired");

    throttle_.Right(keys);
    store_.RegisterDevice(*device, account->id, settings_.clock());
    settings_.log("device " + Printable(*device) + " registered to " + Printable(account->name));
    Answer(response, 200,
           {{"message", "This device is registered"}, {"userName", account->name}, {"roles", account->role}});
}

void TrainingService::ValidateDevice(const Request& request, Response& response) {
    const auto name = Need(request, response, "userName", kNameBytes);
    if (!name) return;
    const auto device = Need(request, response, "deviceId", kDeviceBytes);
    if (!device) return;
    const auto account = store_.DeviceUser(*device);
    // An unregistered device and one registered to somebody else get the same answer.
    if (!account || account->name != *name)
        return Message(response, 404, "This device is not registered to " + *name);
    json answer = UserRecord(*account);
    answer["deviceId"] = *device;
    // Tells the client whether a PIN can work at all, since PinLogin refuses an account with an
    // empty PIN hash.
    answer["hasPin"] = !account->pinHash.empty();
    Answer(response, 200, answer);
}

void TrainingService::PinLogin(const Request& request, Response& response) {
    const std::string device = request.matches[1];
    if (device.size() > kDeviceBytes) return Message(response, 400, "deviceId is too long");
    const auto pin = Need(request, response, "pincode", kSecretBytes);
    if (!pin) return;
    const auto account = store_.DeviceUser(device);
    if (!account) return Message(response, 404, "This device is not registered");

    // The request names no user: the account follows from the device. Its name is a key as well,
    // so guesses made through several devices of one account add up.
    const std::vector<std::string> keys{DeviceKey(device), UserKey(account->name)};
    if (!MayGuess(keys, response)) return;
    if (account->pinHash.empty()) return Message(response, 401, "This account has no PIN");
    if (!SecretMatches(*pin, account->pinHash)) return Message(response, 401, "Wrong PIN");

    throttle_.Right(keys);
    settings_.log(Printable(account->name) + " signed in with a PIN");
    Answer(response, 200, {{"token", store_.NewToken(account->id, settings_.clock())}});
}

void TrainingService::PasswordLogin(const Request& request, Response& response) {
    const auto name = Need(request, response, "userName", kNameBytes);
    if (!name) return;
    const auto password = Need(request, response, "password", kSecretBytes);
    if (!password) return;
    const auto device = Need(request, response, "deviceId", kDeviceBytes);
    if (!device) return;
    // Refused before MayGuess, so a try from an unregistered device does not count against the
    // named user.
    if (!store_.DeviceUser(*device)) return Message(response, 403, "This device is not registered");

    const std::vector<std::string> keys{DeviceKey(*device), UserKey(*name)};
    if (!MayGuess(keys, response)) return;
    const auto account = store_.FindUser(*name);
    // Both cases give one message, which does not tell whether the name exists. Unknown names were
    // counted like known ones, because the key is the name as sent.
    if (!account || !SecretMatches(*password, account->passwordHash))
        return Message(response, 401, "Wrong user name or password");

    throttle_.Right(keys);
    settings_.log(Printable(account->name) + " signed in with a password");
    const std::string token = store_.NewToken(account->id, settings_.clock());
    json user = UserRecord(*account);
    user["token"] = token;
    Answer(response, 200, {{"user", user}, {"token", token}});
}

void TrainingService::TokenCheck(const Request& request, Response& response) {
    if (const auto account = Bearer(request, response))
        Answer(response, 200, {{"user", UserRecord(*account)}});
}

void TrainingService::ForgotPassword(const Request&, Response& response) {
    Message(response, 501, "This training service sends no mail: ask your trainer to set a new password");
}

void TrainingService::ClientTexts(const Request& request, Response& response) {
    if (!Bearer(request, response)) return;
    const auto client = Need(request, response, "clientName", kNameBytes);
    if (!client) return;
    response.status = 200;
    // The text is sent as it is; passing it through Answer would wrap it in quotes as a JSON
    // string.
    response.set_content(texts_.Answer(*client), "application/json");
}

void TrainingService::Evaluation(const Request& request, Response& response) {
    const auto account = Bearer(request, response);
    if (!account) return;
    StoredAnswer answer{.user = account->id};
    // Each name is paired with the field it fills. All three are required, and the first bad one
    // in this order decides the message. The limit of 16 bytes leaves room for "-2147483648",
    // which has 11.
    for (auto [name, value] :
         {std::pair{"stepId", &answer.stepId}, {"module", &answer.module}, {"score", &answer.score}}) {
        const auto text = Need(request, response, name, 16);
        if (!text) return;
        const auto number = Whole(*text);
        if (!number) return Message(response, 400, std::string{name} + " must be a whole number");
        *value = *number;
    }
    const auto data = Need(request, response, "data", kAnswerBytes);
    if (!data) return;
    // Only the syntax is checked. What is stored is the text as received, not a rewritten form.
    if (!json::accept(*data)) return Message(response, 400, "data must be JSON");
    answer.data = *data;

    // On disk before the answer says so.
    store_.SaveAnswer(answer, settings_.clock());
    Message(response, 200, "The answer is stored");
}

}  // namespace tavik
