#pragma once

#include <optional>

#include "Engine/Core/Component.h"

namespace tavik {

class API;

enum class e_RequestMethod { GET = 0, POST = 1, PATCH = 2 };
enum class e_RequestStatus { Empty = 0, Ready = 1, Waiting = 2, Done = 3, Error = 4 };

/// How one call to the web service ended.
struct s_ResponseStructure {
    /// The answer body as text; usually empty when no answer came.
    std::string data;
    /// The HTTP status, or 0 when no answer came.
    int64_t code = 0;
    /// What went wrong, or nothing on success.
    std::optional<std::string> error;
};

/// Header names and values, set in this order.
using HeaderList = std::vector<std::pair<std::string, std::string>>;
/// Named text fields of a form, sent in this order.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// One call to the web service: built for it, run once, and then done with.
///
///     auto call = api->SetupGetUserLogin(token);
///     call->IsDone.Add(this, &Platform::TokenCheckComplete);
///     call->Request(*this);
class Endpoint : public Owner, public std::enable_shared_from_this<Endpoint> {
public:
    /// Takes the owner's headers when `headers` is empty.
    Endpoint(std::string path, e_RequestMethod method, API& owner, std::optional<HeaderList> headers = {},
             std::optional<FormFields> body = {});

    /// Runs the call as a timed routine of `host`. `IsDone` is raised once when it ends, in a later frame.
    TimedRoutine Request(Component& host);

    e_RequestStatus status = e_RequestStatus::Empty;
    std::string endpointPath;
    Ref<API> ownerAPI;
    HeaderList endpointHeaders;
    std::optional<FormFields> endpointBody;
    Event<s_ResponseStructure> IsDone;
    e_RequestMethod endpointMethod;
    /// Answers that carry a token are never logged.
    bool answerIsSecret = false;
};

}  // namespace tavik
