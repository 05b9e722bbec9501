#include "App/LocalRelay.h"

#include <spdlog/spdlog.h>

#include "App/ResolvingConnection.h"
#include "Services/Relay/Relay.h"

namespace tavik {
namespace {

/// How long the relay's thread waits for a message before it looks whether it should stop.
constexpr std::chrono::milliseconds kStopCheck{50};

bool IsLoopback(const std::string& host) {
    return host == "localhost" || host.starts_with("127.");
}

}  // namespace

EmbeddedRelay::EmbeddedRelay(const HostPort& loopback) {
    if (!IsLoopback(loopback.host))
        throw std::invalid_argument{"a relay inside tavik listens on the loopback only, not " +
                                    loopback.host};
    endpoint_ = ListenEnet(loopback);
    port_ = endpoint_->Port();
    thread_ = std::jthread{[this](std::stop_token stop) { Serve(stop); }};
}

EmbeddedRelay::~EmbeddedRelay() {
    thread_.request_stop();
    if (thread_.joinable()) thread_.join();
}

void EmbeddedRelay::Serve(std::stop_token stop) {
    Relay relay{*endpoint_, {}, [](const std::string& line) { spdlog::info("relay: {}", line); }};
    const auto start = std::chrono::steady_clock::now();
    while (!stop.stop_requested()) relay.Serve(std::chrono::steady_clock::now() - start, kStopCheck);
}

std::unique_ptr<ClientEndpoint> LocalRelay::Connect(const std::string& relay) {
    const HostPort where = ParseHostPort(relay);
    if (!relay_ && IsLoopback(where.host)) {
        // Binding is the test: it fails at once if a relay, perhaps another window's, listens there.
        try {
            relay_ = std::make_unique<EmbeddedRelay>(where);
            spdlog::info("no relay answered on {}: this program serves one there", relay);
        } catch (const std::runtime_error&) {
            spdlog::info("using the relay on {}", relay);
        }
    }
    return ConnectResolving(relay);
}

}  // namespace tavik
