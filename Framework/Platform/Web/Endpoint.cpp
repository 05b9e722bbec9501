/*
 * Runs one web call as a coroutine, from a prepared Endpoint to its `IsDone` event. The
 * constructor settles path, headers and form; Request starts RunEndpoint, which builds the HTTP
 * request, waits for the answer, sets `status` and then hands listeners the body, code and error.
 * The log lines leave out form values, the Authorization header and answers marked secret.
 */
#include "Framework/Platform/Web/Endpoint.h"

#include "Engine/Web/HttpClient.h"
#include "Engine/Web/UrlEncoding.h"
#include "Framework/Platform/Web/API.h"

namespace tavik {
namespace {

// Names the fields only: their values are passwords, codes and PINs.
std::string DescribeForm(const std::optional<FormFields>& form) {
    if (!form || form->empty()) return "no fields";
    std::vector<std::string> names;
    for (const auto& field : *form) names.push_back(field.first);
    return "fields " + Join(names, ", ");
}

void SetRequestHeaders(const Endpoint& endpoint, HttpRequest& request) {
    for (const auto& [name, value] : endpoint.endpointHeaders) {
        request.headers.emplace_back(name, value);
        Log::Info("{} - {}", name, name == "Authorization" ? "(not shown)" : value);
    }
}

std::string HeaderValue(const HttpRequest& request, std::string_view name) {
    // The last match wins. A POST adds its Content-Type before the endpoint's own headers, so the
    // endpoint's value is the one logged when it has one.
    std::string value;
    for (const auto& header : request.headers) {
        if (header.first == name) value = header.second;
    }
    return value;
}

// Holding the endpoint by shared pointer keeps it alive across the wait, even if its slot has been
// given to a newer call.
TimedRoutine RunEndpoint(Component& host, std::shared_ptr<Endpoint> endpoint) {
    if (!endpoint->ownerAPI) {
        Log::Warning("The web client of an endpoint is gone");
        co_return;
    }
    HttpRequest request{.url = endpoint->ownerAPI->baseUrl + endpoint->endpointPath};
    const std::string body = FormEncode(endpoint->endpointBody.value_or(FormFields{}));
    switch (endpoint->endpointMethod) {
    case e_RequestMethod::GET:
        request.method = "GET";
        endpoint->status = e_RequestStatus::Waiting;
        SetRequestHeaders(*endpoint, request);
        break;
    case e_RequestMethod::POST:
        Log::Info("Calling post method on {} | body: {}", request.url, DescribeForm(endpoint->endpointBody));
        request.method = "POST";
        request.body = body;
        request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
        endpoint->status = e_RequestStatus::Waiting;
        SetRequestHeaders(*endpoint, request);
        Log::Info("Content-Type: {}", HeaderValue(request, "Content-Type"));
        break;
    case e_RequestMethod::PATCH:
        request.method = "PATCH";
        request.body = body;
        Log::Info("{}", request.url);
        endpoint->status = e_RequestStatus::Waiting;
        SetRequestHeaders(*endpoint, request);
        Log::Info("Sending PATCH request");
        break;
    default: Log::Warning("Unknown endpoint method"); co_return;
    }

    const HttpAnswer answer = co_await HttpClient::Current().Fetch(std::move(request));
    std::optional<std::string> error = answer.error;
    // A transport error keeps its own text; an answer of 404 gives "HTTP 404".
    if (!error && answer.code >= 400) error = Format("HTTP {}", answer.code);
    Log::Info("Status code {} | error: {}", answer.code, error.value_or("none"));

    s_ResponseStructure response{.data = answer.body, .code = answer.code, .error = error};
    if (answer.error || answer.code >= 400) {
        endpoint->status = e_RequestStatus::Error;
        // `error` holds a value whenever this branch runs, since either of its conditions has set
        // it. A failed POST has only the status line above.
        if (endpoint->endpointMethod != e_RequestMethod::POST) Log::Error("Error: {}", *error);
    } else {
        endpoint->status = e_RequestStatus::Done;
        if (!endpoint->answerIsSecret) Log::Info("{}", answer.body);
    }
    // Raised after `status` is set, so listeners find it at Done or Error.
    endpoint->IsDone(response);
}

}  // namespace

// Only absent headers fall back to the owner's; a list that is present but has no entries is kept.
Endpoint::Endpoint(std::string path, e_RequestMethod method, API& owner, std::optional<HeaderList> headers,
                   std::optional<FormFields> body)
    : endpointPath{std::move(path)},
      ownerAPI{owner},
      endpointHeaders{headers ? std::move(*headers) : owner.headers},
      endpointBody{std::move(body)},
      endpointMethod{method} {
    status = e_RequestStatus::Ready;
}

TimedRoutine Endpoint::Request(Component& host) {
    // shared_from_this needs a shared pointer to own the endpoint already; on a plain local object
    // it throws.
    return RunEndpoint(host, shared_from_this());
}

}  // namespace tavik
