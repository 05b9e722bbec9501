/*
 * Carries room messages over ENet, for the member's end and the relay's, and splits "HOST:PORT"
 * addresses. ENet has no thread of its own: packets come in, time-outs are noticed and queued
 * sends go out while Poll services the host, so both ends must be polled steadily. Each Poll gives
 * at most one event, and the caller repeats it until it returns false. The client drops its peer
 * pointer when the connection ends; the server knows members by its own ids, held in a map for
 * sending and in the ENet peer for receiving.
 */
#include <enet/enet.h>

#include <charconv>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "Engine/Rooms/Protocol/Endpoint.h"

namespace tavik {
namespace {

// One for each value of Channel, whose number is the ENet channel: Reliable 0, Unreliable 1. ENet
// orders each channel separately, so a resend on one does not hold up the other.
constexpr size_t kChannels = 2;
constexpr enet_uint32 kTimeoutMinimumMs = 1000;
constexpr enet_uint32 kTimeoutMaximumMs = 4000;
// Larger messages are refused by the relay and cost their sender the connection; ENet drops far larger
// ones before anyone sees them.
constexpr size_t kLargestPacket = 64 * 1024;

void InitialiseOnce() {
    // The library's own start, once a process: it holds no state of ours.
    static std::once_flag once;
    // If the start throws, the flag stays unset and the next endpoint tries again.
    std::call_once(once, [] {
        if (enet_initialize() != 0) throw std::runtime_error{"ENet could not start"};
        std::atexit(enet_deinitialize);
    });
}

ENetAddress Resolve(const HostPort& where) {
    ENetAddress address{};
    address.port = where.port;
    if (enet_address_set_host_ip(&address, where.host.c_str()) != 0 &&
        enet_address_set_host(&address, where.host.c_str()) != 0) {
        throw std::invalid_argument{"unknown host '" + where.host + "'"};
    }
    return address;
}

ENetPacket* Packet(std::span<const uint8_t> message, Channel channel) {
    // ENet copies the bytes here, so the span need not outlive the call.
    return enet_packet_create(message.data(), message.size(),
                              channel == Channel::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
}

Bytes Take(ENetPacket* packet) {
    Bytes data(packet->data, packet->data + packet->dataLength);
    enet_packet_destroy(packet);
    return data;
}

class EnetClient : public ClientEndpoint {
public:
    explicit EnetClient(const HostPort& relay) {
        InitialiseOnce();
        const ENetAddress address = Resolve(relay);
        host_ = enet_host_create(nullptr, 1, kChannels, 0, 0);
        if (!host_) throw std::runtime_error{"could not open a UDP socket"};
        host_->maximumPacketSize = kLargestPacket;
        // This only begins the handshake; its outcome comes later, through Poll.
        peer_ = enet_host_connect(host_, &address, kChannels, 0);
        if (!peer_) throw std::runtime_error{"could not start a connection"};
        enet_peer_timeout(peer_, 0, kTimeoutMinimumMs, kTimeoutMaximumMs);
    }
    ~EnetClient() override {
        Close();
        enet_host_destroy(host_);
    }

    void Send(std::span<const uint8_t> message, Channel channel) override {
        if (peer_) enet_peer_send(peer_, static_cast<enet_uint8>(channel), Packet(message, channel));
    }
    void Flush() override { enet_host_flush(host_); }

    bool Poll(NetEvent& event) override {
        ENetEvent happened;
        // The zero keeps the call from waiting, and the test of the peer ends all events after a
        // close.
        while (peer_ && enet_host_service(host_, &happened, 0) > 0) {
            switch (happened.type) {
            case ENET_EVENT_TYPE_CONNECT:
                connected_ = true;
                event = {.type = NetEvent::Type::Connected};
                return true;
            case ENET_EVENT_TYPE_RECEIVE:
                event = {.type = NetEvent::Type::Received,
                         .channel = static_cast<Channel>(happened.channelID),
                         .data = Take(happened.packet)};
                return true;
            case ENET_EVENT_TYPE_DISCONNECT:
                event = {.type = NetEvent::Type::Disconnected,
                         .reason = connected_ ? "the connection to the relay was lost"
                                              : "the relay did not answer"};
                // ENet has already reset this peer. With the pointer cleared, a later Send or
                // Close does nothing.
                peer_ = nullptr;
                return true;
            default: break;
            }
        }
        return false;
    }

    void Close() override {
        if (!peer_) return;
        // Disconnecting throws away what is still queued, so that is sent first. The second flush
        // sends the disconnect itself, as Poll no longer services the host once the peer is
        // cleared.
        enet_host_flush(host_);
        enet_peer_disconnect(peer_, 0);
        enet_host_flush(host_);
        peer_ = nullptr;
    }

private:
    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
    bool connected_ = false;
};

class EnetServer : public ServerEndpoint {
public:
    EnetServer(const HostPort& where, size_t mostPeers) {
        InitialiseOnce();
        const ENetAddress address = Resolve(where);
        host_ = enet_host_create(&address, mostPeers, kChannels, 0, 0);
        if (!host_)
            throw std::runtime_error{"cannot listen on " + where.host + ":" + std::to_string(where.port)};
        host_->maximumPacketSize = kLargestPacket;
    }
    ~EnetServer() override { enet_host_destroy(host_); }

    void Send(PeerId peer, std::span<const uint8_t> message, Channel channel) override {
        if (const auto found = peers_.find(peer); found != peers_.end()) {
            enet_peer_send(found->second, static_cast<enet_uint8>(channel), Packet(message, channel));
        }
    }

    bool Poll(NetEvent& event, std::chrono::milliseconds wait) override {
        ENetEvent happened;
        auto timeout = static_cast<enet_uint32>(wait.count());
        while (enet_host_service(host_, &happened, timeout) > 0) {
            // The wait is spent once at most: if the first event is one to discard, the loop goes
            // on only with what is already there.
            timeout = 0;
            const auto id = static_cast<PeerId>(reinterpret_cast<uintptr_t>(happened.peer->data));
            switch (happened.type) {
            case ENET_EVENT_TYPE_CONNECT:
                // ENet uses its peer slots again, so each connection gets a number from a counter.
                // The first is 1, which leaves 0 to mean a connection that has been closed here.
                happened.peer->data = reinterpret_cast<void*>(uintptr_t{++lastId_});
                peers_[lastId_] = happened.peer;
                enet_peer_timeout(happened.peer, 0, kTimeoutMinimumMs, kTimeoutMaximumMs);
                event = {.type = NetEvent::Type::Connected, .peer = lastId_};
                return true;
            case ENET_EVENT_TYPE_RECEIVE:
                if (id == 0) {
                    enet_packet_destroy(happened.packet);  // From a connection that has been closed.
                    break;
                }
                event = {.type = NetEvent::Type::Received,
                         .peer = id,
                         .channel = static_cast<Channel>(happened.channelID),
                         .data = Take(happened.packet)};
                return true;
            case ENET_EVENT_TYPE_DISCONNECT:
                // The relay closed this one itself and Close has already forgotten it, so no event
                // is reported.
                if (id == 0) break;
                peers_.erase(id);
                event = {.type = NetEvent::Type::Disconnected, .peer = id, .reason = "the connection ended"};
                return true;
            default: break;
            }
        }
        return false;
    }

    void Flush() override { enet_host_flush(host_); }
    uint16_t Port() const override {
        // The bound socket knows, also when the system chose the port.
        ENetAddress bound{};
        return enet_socket_get_address(host_->socket, &bound) == 0 ? bound.port : 0;
    }

    void Close(PeerId peer) override {
        const auto found = peers_.find(peer);
        if (found == peers_.end()) return;
        // Clearing the id makes Poll discard whatever still arrives from this peer. The entry is
        // erased last because the iterator is needed until then.
        found->second->data = nullptr;
        enet_peer_disconnect_later(found->second, 0);
        peers_.erase(found);
    }

private:
    ENetHost* host_ = nullptr;
    std::unordered_map<PeerId, ENetPeer*> peers_;
    PeerId lastId_ = 0;
};

}  // namespace

HostPort ParseHostPort(const std::string& address) {
    // The last colon divides the two: "relay:7000" gives the host "relay" and the port 7000.
    const size_t colon = address.rfind(':');
    const auto bad = [&](const char* why) {
        return std::invalid_argument{"bad address '" + address + "': " + why};
    };
    if (colon == std::string::npos) throw bad("it has no port (HOST:PORT)");
    HostPort parsed{.host = address.substr(0, colon)};
    if (parsed.host.empty()) throw bad("it has no host");
    const std::string_view port = std::string_view{address}.substr(colon + 1);
    unsigned value = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    // The number must fill the whole text: "80x" stops at the x and is refused, as is 70000 for
    // its size. Port 0 passes, and lets a listener take any free port.
    if (port.empty() || error != std::errc{} || end != port.data() + port.size() || value > 65535) {
        throw bad("the port is not a number from 0 to 65535");
    }
    parsed.port = static_cast<uint16_t>(value);
    return parsed;
}

std::unique_ptr<ClientEndpoint> ConnectEnet(const HostPort& relay) {
    return std::make_unique<EnetClient>(relay);
}

std::unique_ptr<ServerEndpoint> ListenEnet(const HostPort& address, size_t mostPeers) {
    return std::make_unique<EnetServer>(address, mostPeers);
}

}  // namespace tavik
