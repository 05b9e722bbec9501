#pragma once

#include <optional>

#include "Engine/Core/World.h"

namespace tavik {

/// One request to a web service.
struct HttpRequest {
    /// "GET", "POST", "PATCH" and the like.
    std::string method = "GET";
    std::string url;
    /// Set in order; a later one of the same name replaces an earlier one.
    std::vector<std::pair<std::string, std::string>> headers;
    /// Sent as it stands, for every method but GET.
    std::string body;
};

/// What came back. Without an answer `code` is 0, `body` is empty and `error` says why.
struct HttpAnswer {
    long code = 0;
    std::string body;
    std::optional<std::string> error;
};

struct HttpSettings {
    std::chrono::milliseconds connectTimeout = 10s;
    /// An answer that brings nothing new for this long is given up.
    std::chrono::milliseconds stallTimeout = 20s;
    /// A longer answer is an error, so that a faulty service cannot fill the memory.
    size_t maxAnswerBytes = 4 << 20;
    /// Certificates to trust in place of the system's, for a service with a certificate of its own.
    std::string caFile;
};

/// This world's web client. Requests run alongside the frames; each answer is handed over between frames,
/// on the main thread, and nothing here ever waits. Certificates are always verified, redirects are not
/// followed, and only http and https are spoken.
class HttpClient : public System {
public:
    HttpClient();
    ~HttpClient() override;

    static HttpClient& Current() { return PerWorld<HttpClient>(); }

    /// For the requests sent after it.
    void Configure(HttpSettings settings);
    const HttpSettings& Settings() const { return settings_; }

    /// Starts a request. `done` is called once, in a later frame, unless `owner` has ended by then.
    void Send(HttpRequest request, OwnerRef owner, std::function<void(HttpAnswer)> done);
    /// `HttpAnswer answer = co_await HttpClient::Current().Fetch(request);` in a routine.
    auto Fetch(HttpRequest request);

    int InFlight() const;
    /// Waits up to `limit` until the network has something for a request in flight: for a program or a
    /// test that has nothing else to do between frames.
    void WaitForActivity(std::chrono::milliseconds limit);
    /// Waits up to `limit` until every request in flight has its answer, which the next frame hands over,
    /// in the order of sending: the answers then come in the same frames however fast the machine and the
    /// service are, as a run that must repeat from its seed needs. False if some answer is still to come.
    bool AwaitAnswers(std::chrono::milliseconds limit);

    void BeforeFrame() override;

private:
    struct Backend;

    HttpSettings settings_;
    std::unique_ptr<Backend> backend_;
};

/// Resumes the routine that awaits it with the answer.
class [[nodiscard]] HttpFetch : public std::suspend_always {
public:
    HttpFetch(HttpClient& client, HttpRequest request) : client_{client}, request_{std::move(request)} {}

    void await_suspend(Waker waker) {
        client_.Send(std::move(request_), waker.GetOwner(), [waker, answer = answer_](HttpAnswer received) {
            *answer = std::move(received);
            waker.Wake();
        });
    }
    HttpAnswer await_resume() const { return std::move(*answer_); }

private:
    HttpClient& client_;
    HttpRequest request_;
    std::shared_ptr<HttpAnswer> answer_ = std::make_shared<HttpAnswer>();
};

inline auto HttpClient::Fetch(HttpRequest request) {
    return HttpFetch{*this, std::move(request)};
}

}  // namespace tavik
