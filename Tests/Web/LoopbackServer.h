#pragma once

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "Engine/Web/HttpClient.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {

/// What a request looked like when it reached the server.
struct SeenRequest {
    std::string method;
    /// Path and query, as sent.
    std::string target;
    std::string body;
    std::multimap<std::string, std::string, httplib::detail::ci> headers;

    std::string Header(const std::string& name) const {
        const auto found = headers.find(name);
        return found == headers.end() ? "(none)" : found->second;
    }
    int HeaderCount(const std::string& name) const { return static_cast<int>(headers.count(name)); }
};

/// A web service on a free port of the loopback interface, with one answer for every request. It
/// records what it is sent. A handler that is told to hold back an answer waits until the server ends.
class LoopbackServer {
public:
    using Answer = std::function<void(const httplib::Request&, httplib::Response&)>;

    /// Answers "{}" to everything.
    LoopbackServer()
        : LoopbackServer{[](const httplib::Request&, httplib::Response& response) {
              response.set_content("{}", "application/json");
          }} {}
    explicit LoopbackServer(Answer answer,
                            std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>(),
                            std::string scheme = "http")
        : answer_{std::move(answer)}, server_{std::move(server)}, scheme_{std::move(scheme)} {
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            {
                const std::lock_guard lock{mutex_};
                seen_.push_back({request.method,
                                 request.target,
                                 request.body,
                                 {request.headers.begin(), request.headers.end()}});
            }
            answer_(request, response);
        };
        server_->Get(".*", handle);
        server_->Post(".*", handle);
        server_->Patch(".*", handle);
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread{[this] { server_->listen_after_bind(); }};
        // Stopping a server that has not begun to listen would leave it listening for ever.
        while (!server_->is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() {
        {
            const std::lock_guard lock{mutex_};
            ending_ = true;
        }
        ended_.notify_all();
        server_->stop();
        thread_.join();
    }

    std::string Url() const { return scheme_ + "://127.0.0.1:" + std::to_string(port_); }

    std::vector<SeenRequest> Seen() const {
        const std::lock_guard lock{mutex_};
        return seen_;
    }

    /// For an answer that stalls: blocks its handler until the server ends.
    void HoldUntilEnd() {
        std::unique_lock lock{mutex_};
        ended_.wait(lock, [this] { return ending_; });
    }

private:
    Answer answer_;
    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable ended_;
    bool ending_ = false;
    std::vector<SeenRequest> seen_;
};

/// Runs the world's frames until `condition` holds, waiting for the network in between rather than
/// sleeping. Gives up after a minute of real time, which only a fault takes, even on a loaded machine.
inline bool RunUntilAnswered(TestWorld& world, const std::function<bool()>& condition) {
    const World::Scope scope{world};
    const auto end = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        HttpClient::Current().WaitForActivity(20ms);
        world.Frame(TestWorld::kFrame);
    }
    return true;
}

}  // namespace tavik
