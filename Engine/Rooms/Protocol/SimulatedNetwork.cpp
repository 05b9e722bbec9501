/*
 * Carries messages between one relay and its members through a queue ordered by arrival time.
 * Connect, Send and Close end in Transmit, which draws losses and delay at once and puts a packet
 * in flight. Advance moves the clock and passes each packet that is due to Deliver, which turns it
 * into an event in the receiver's inbox, where Poll finds it. Each side of a link has its own open
 * flag, so one side can be closed while the news is still on its way to the other.
 */
#include "Engine/Rooms/Protocol/SimulatedNetwork.h"

namespace tavik {
namespace {

// As ENet gives up on a peer that acknowledges nothing for many tries.
constexpr int kMostTries = 30;

}  // namespace

class SimulatedNetwork::Client : public ClientEndpoint {
public:
    Client(SimulatedNetwork& network, PeerId link) : network_{network}, link_{link} {
        // This indexing creates the link, with both sides open.
        network_.links_[link_].client = this;
    }
    ~Client() override {
        Close();
        // Only the pointer goes. The link stays, because Deliver drops packets without one, and
        // the Close just sent still has to reach the relay.
        if (auto* link = Find()) link->client = nullptr;
    }

    void Send(std::span<const uint8_t> message, Channel channel) override {
        if (const Link* link = Find(); link && link->memberOpen) {
            // The bytes are copied because the packet outlasts this call, while the span only
            // borrows the caller's memory.
            network_.Transmit(link_, true, Kind::Data, channel, Bytes(message.begin(), message.end()));
        }
    }
    bool Poll(NetEvent& event) override {
        Link* link = Find();
        if (!link || link->inbox.empty()) return false;
        event = std::move(link->inbox.front());
        link->inbox.pop_front();
        return true;
    }
    void Close() override {
        Link* link = Find();
        if (!link || !link->memberOpen) return;
        link->memberOpen = false;
        // Events not yet polled are lost here, and Deliver adds none once memberOpen is false, so
        // Poll returns false from now on.
        link->inbox.clear();
        // Being reliable, this arrives after the reliable messages sent before it. Unreliable ones
        // that arrive later still are dropped.
        network_.Transmit(link_, true, Kind::Close, Channel::Reliable, {}, "the member left");
    }

private:
    Link* Find() {
        const auto found = network_.links_.find(link_);
        return found == network_.links_.end() ? nullptr : &found->second;
    }

    SimulatedNetwork& network_;
    PeerId link_;
};

class SimulatedNetwork::Server : public ServerEndpoint {
public:
    explicit Server(SimulatedNetwork& network) : network_{network} {}

    void Send(PeerId peer, std::span<const uint8_t> message, Channel channel) override {
        if (const auto link = network_.links_.find(peer);
            link != network_.links_.end() && link->second.relayOpen) {
            network_.Transmit(peer, false, Kind::Data, channel, Bytes(message.begin(), message.end()));
        }
    }
    // The wait is ignored: only Advance fills the inbox, so waiting here could bring nothing.
    bool Poll(NetEvent& event, std::chrono::milliseconds) override {
        if (network_.relayInbox_.empty()) return false;
        event = std::move(network_.relayInbox_.front());
        network_.relayInbox_.pop_front();
        return true;
    }
    void Close(PeerId peer) override {
        const auto link = network_.links_.find(peer);
        if (link == network_.links_.end() || !link->second.relayOpen) return;
        link->second.relayOpen = false;
        network_.Transmit(peer, false, Kind::Close, Channel::Reliable, {}, "the relay closed the connection");
    }

private:
    SimulatedNetwork& network_;
};

// The retry wait is a round trip at the longest delay plus 0.02 s: a lag of 0.1 s gives a jitter
// of 0.025 s and a wait of 0.27 s. `retry_` reads `jitter_`, so `jitter_` must stay declared
// before it.
SimulatedNetwork::SimulatedNetwork(Settings settings)
    : settings_{settings},
      jitter_{settings.jitter.value_or(settings.lag / 4)},
      retry_{2 * (settings.lag + jitter_) + Duration{0.02}},
      random_{settings.seed},
      relay_{std::make_unique<Server>(*this)} {}

// Defined here because the unique_ptr to Server can only be destroyed where Server is a complete
// type.
SimulatedNetwork::~SimulatedNetwork() = default;

ServerEndpoint& SimulatedNetwork::Relay() {
    return *relay_;
}

std::unique_ptr<ClientEndpoint> SimulatedNetwork::Connect() {
    const PeerId link = ++lastLink_;
    auto client = std::make_unique<Client>(*this, link);
    Transmit(link, true, Kind::Open, Channel::Reliable, {});
    return client;
}

SimulatedNetwork::Duration SimulatedNetwork::Delay() {
    return settings_.lag + std::uniform_real_distribution<double>{0, 1}(random_)*jitter_;
}

// Settles when a packet arrives, or that it never does, at the moment of sending. `sent` rises
// once per message but `lost` once per failed try, so one reliable message can add several losses.
void SimulatedNetwork::Transmit(PeerId link, bool toRelay, Kind kind, Channel channel, Bytes data,
                                std::string reason) {
    Direction& direction = toRelay ? links_[link].toRelay : links_[link].toMember;
    Packet packet{.link = link,
                  .toRelay = toRelay,
                  .kind = kind,
                  .channel = channel,
                  .data = std::move(data),
                  .reason = std::move(reason)};
    std::bernoulli_distribution lost{settings_.loss};
    ++counts_.sent;
    if (channel == Channel::Unreliable) {
        // Numbered before the loss is drawn, so a lost message leaves a gap, which the receiver
        // accepts because it only asks for rising numbers.
        packet.sequence = ++direction.unreliableSent;
        if (std::bernoulli_distribution{settings_.unreliableLoss.value_or(settings_.loss)}(random_)) {
            ++counts_.lost;
            return;
        }
        packet.arrival = now_ + Delay();
    } else {
        int tries = 1;
        for (; lost(random_); ++tries) {
            ++counts_.lost;
            if (tries == kMostTries) {
                // Given up: both sides hear that the connection has gone, once what came before has.
                packet.kind = Kind::Close;
                packet.reason = "the connection timed out";
                Packet back = packet;
                // The copy tells the sender's own side, after 29 waits: 7.83 s with a lag of 0.1
                // s.
                back.toRelay = !toRelay;
                back.arrival = now_ + (tries - 1) * retry_;
                back.order = ++order_;
                inFlight_.push(std::move(back));
                break;
            }
        }
        // Held back until all that was sent before it has arrived.
        packet.arrival = std::max(now_ + (tries - 1) * retry_ + Delay(), direction.reliableFloor);
        direction.reliableFloor = packet.arrival;
    }
    packet.order = ++order_;
    inFlight_.push(std::move(packet));
}

void SimulatedNetwork::Advance(Duration step) {
    // The clock takes the whole step first, so an answer sent during delivery is timed from the
    // end of the step. With no lag it still arrives within this same call.
    now_ += step;
    while (!inFlight_.empty() && inFlight_.top().arrival <= now_) {
        // Copied and popped before delivery, because Deliver may push an answer into the queue,
        // which would invalidate a reference to its top.
        Packet packet = inFlight_.top();
        inFlight_.pop();
        Deliver(packet);
    }
}

void SimulatedNetwork::Deliver(Packet& packet) {
    const auto found = links_.find(packet.link);
    if (found == links_.end()) return;
    Link& link = found->second;
    if (!(packet.toRelay ? link.relayOpen : link.memberOpen)) return;
    Direction& direction = packet.toRelay ? link.toRelay : link.toMember;
    if (packet.channel == Channel::Unreliable) {
        // If number 2 arrives before number 1, number 1 is dropped here and counts as neither lost
        // nor delivered.
        if (packet.sequence <= direction.unreliableTaken) return;
        direction.unreliableTaken = packet.sequence;
    }
    ++counts_.delivered;
    NetEvent event{.peer = packet.link, .channel = packet.channel, .data = std::move(packet.data)};
    switch (packet.kind) {
    case Kind::Open:
        event.type = NetEvent::Type::Connected;
        if (packet.toRelay) {
            // The member hears of it once the relay's answer is back.
            Transmit(packet.link, false, Kind::Open, Channel::Reliable, {});
        }
        break;
    case Kind::Data: event.type = NetEvent::Type::Received; break;
    case Kind::Close:
        event.type = NetEvent::Type::Disconnected;
        event.reason = packet.reason;
        break;
    }
    // Neither side hears more of a connection that it has closed.
    bool& open = packet.toRelay ? link.relayOpen : link.memberOpen;
    if (!open || (!packet.toRelay && !link.client)) return;
    // From here on this side's Send and Close do nothing, so a Close is not answered with another.
    // The inbox is kept, so the Disconnected event can still be polled.
    if (packet.kind == Kind::Close) open = false;
    (packet.toRelay ? relayInbox_ : link.inbox).push_back(std::move(event));
}

}  // namespace tavik
