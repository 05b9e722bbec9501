#pragma once

#include "Engine/Rooms/Protocol/SimulatedNetwork.h"
#include "Services/Relay/Relay.h"

namespace tavik {

/// A relay and its members in one process, over a simulated network: for a whole room in one program.
class SimulatedRelay {
public:
    explicit SimulatedRelay(SimulatedNetwork::Settings settings, RelayLimits limits = {})
        : network_{settings}, relay_{network_.Relay(), limits} {}

    /// Connects a member; it suits `RoomSettings::connect`, and ignores the address.
    auto Connector() {
        return [this](const std::string&) { return network_.Connect(); };
    }

    /// Moves the network's clock on, and lets the relay handle what has arrived.
    void Advance(SimulatedNetwork::Duration step) {
        network_.Advance(step);
        relay_.Serve(network_.Now());
        // What the relay sent at once is on its way.
        network_.Advance({});
    }

    SimulatedNetwork& Network() { return network_; }
    Relay& GetRelay() { return relay_; }

private:
    SimulatedNetwork network_;
    Relay relay_;
};

}  // namespace tavik
