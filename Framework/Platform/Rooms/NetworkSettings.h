#pragma once

#include <functional>
#include <map>
#include <memory>

#include "Engine/Rooms/Protocol/Endpoint.h"

namespace tavik {

/// Where the room's relay is. The deployer names one relay for each region; with none, the relay on this
/// machine serves, so that two windows on one machine can share a room.
struct NetworkSettings {
    /// Each region's relay, "HOST:PORT", by region code: "in", "eu", "asia".
    std::map<std::string, std::string> regions;
    /// The region of the next connection.
    std::string region = "in";
    /// "HOST:PORT" in place of every region.
    std::string relay;
    /// The relay on this machine's loopback, for when no other is set.
    std::string localRelay = "127.0.0.1:5056";

    /// Opens a connection to a relay; over ENet when unset.
    std::function<std::unique_ptr<ClientEndpoint>(const std::string& relay)> connect;
    /// Opens a connection to the relay on this machine, perhaps starting it first; `connect` when unset.
    std::function<std::unique_ptr<ClientEndpoint>(const std::string& relay)> connectLocal;

    /// The relay of the next connection.
    std::string Relay() const {
        if (!relay.empty()) return relay;
        const auto found = regions.find(region);
        return found != regions.end() && !found->second.empty() ? found->second : localRelay;
    }
    bool IsLocal() const { return Relay() == localRelay; }
};

}  // namespace tavik
