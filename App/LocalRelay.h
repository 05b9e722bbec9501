#pragma once

#include <atomic>
#include <thread>

#include "Engine/Rooms/Protocol/Endpoint.h"

namespace tavik {

/// A relay inside this program, on its own thread with its own UDP socket, for the members on this
/// machine. It listens on the loopback only, and ends with this object.
class EmbeddedRelay {
public:
    /// Throws `std::runtime_error` when the address cannot be bound, as when a relay listens there already.
    explicit EmbeddedRelay(const HostPort& loopback);
    ~EmbeddedRelay();

    uint16_t Port() const { return port_; }

private:
    void Serve(std::stop_token stop);

    std::unique_ptr<ServerEndpoint> endpoint_;
    uint16_t port_ = 0;
    std::jthread thread_;
};

/// Connections to the relay on this machine. The first one looks whether a relay listens on the address,
/// and starts one inside this program if none does: so the first window on a machine serves the rooms of
/// the others. Nothing here waits.
class LocalRelay {
public:
    /// Suits `NetworkSettings::connectLocal`; `relay` is a loopback "HOST:PORT".
    std::unique_ptr<ClientEndpoint> Connect(const std::string& relay);
    /// Whether this program serves the relay.
    bool Serves() const { return relay_ != nullptr; }

private:
    std::unique_ptr<EmbeddedRelay> relay_;
};

}  // namespace tavik
