#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <optional>
#include <queue>
#include <random>

#include "Engine/Rooms/Protocol/Endpoint.h"

namespace tavik {

/// A network of one relay and its members inside one process, on a clock of its own that only `Advance`
/// moves: messages take the lag and some jitter to arrive, and each try is lost with the given chance.
/// Reliable ones are tried again until they arrive, and are handed over in order, as ENet does. The same
/// seed and the same calls give the same run. It outlives the endpoints that it makes.
class SimulatedNetwork {
public:
    using Duration = std::chrono::duration<double>;

    struct Settings {
        /// One way.
        Duration lag{0};
        /// From 0 to 1.
        double loss = 0;
        /// The share of unreliable messages lost, if not `loss`.
        std::optional<double> unreliableLoss;
        /// Each message takes up to this much longer than the lag; by default a quarter of the lag.
        std::optional<Duration> jitter;
        unsigned seed = 1;
    };

    explicit SimulatedNetwork(Settings settings);
    ~SimulatedNetwork();

    ServerEndpoint& Relay();
    std::unique_ptr<ClientEndpoint> Connect();
    /// Moves the clock on, and hands over whatever has arrived by then.
    void Advance(Duration step);
    Duration Now() const { return now_; }
    /// From now on, these shares are lost, as on a network that gets worse or better.
    void ChangeLoss(double loss, std::optional<double> unreliableLoss = {}) {
        settings_.loss = loss;
        settings_.unreliableLoss = unreliableLoss;
    }

    struct Counts {
        size_t sent = 0, lost = 0, delivered = 0;
    };
    const Counts& GetCounts() const { return counts_; }

private:
    class Client;
    class Server;
    enum class Kind { Data, Open, Close };
    struct Packet {
        Duration arrival;
        uint64_t order;
        PeerId link;
        bool toRelay;
        Kind kind;
        Channel channel;
        uint64_t sequence;
        Bytes data;
        std::string reason;
        bool operator>(const Packet& other) const {
            return std::tie(arrival, order) > std::tie(other.arrival, other.order);
        }
    };
    struct Direction {
        Duration reliableFloor{0};
        uint64_t unreliableSent = 0;
        uint64_t unreliableTaken = 0;
    };
    struct Link {
        Direction toRelay, toMember;
        Client* client = nullptr;
        /// Until that side has closed the connection or heard that it is closed.
        bool memberOpen = true, relayOpen = true;
        std::deque<NetEvent> inbox;
    };

    void Transmit(PeerId link, bool toRelay, Kind kind, Channel channel, Bytes data, std::string reason = {});
    Duration Delay();
    void Deliver(Packet& packet);

    Settings settings_;
    Duration jitter_;
    Duration retry_;
    std::mt19937 random_;
    Duration now_{0};
    uint64_t order_ = 0;
    PeerId lastLink_ = 0;
    std::map<PeerId, Link> links_;
    std::priority_queue<Packet, std::vector<Packet>, std::greater<>> inFlight_;
    std::deque<NetEvent> relayInbox_;
    std::unique_ptr<Server> relay_;
    Counts counts_;
};

}  // namespace tavik
