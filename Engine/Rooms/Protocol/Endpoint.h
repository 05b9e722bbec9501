#pragma once

#include <chrono>
#include <memory>
#include <span>
#include <string>

#include "Engine/Rooms/Protocol/Argument.h"

namespace tavik {

/// Reliable messages arrive once and in order, unreliable ones perhaps not at all, and never one older
/// than one already delivered.
enum class Channel : uint8_t { Reliable, Unreliable };

using PeerId = uint32_t;

struct NetEvent {
    enum class Type { Connected, Received, Disconnected };
    Type type = Type::Received;
    /// On the relay's side: which member.
    PeerId peer = 0;
    Channel channel = Channel::Reliable;
    Bytes data;
    /// Why a connection ended.
    std::string reason;
};

/// A member's connection to a relay. Nothing here waits.
class ClientEndpoint {
public:
    virtual ~ClientEndpoint() = default;
    virtual void Send(std::span<const uint8_t> message, Channel channel) = 0;
    /// Sends what is queued now, rather than at the next `Poll`.
    virtual void Flush() {}
    /// Takes the next thing that has happened, if there is one.
    virtual bool Poll(NetEvent& event) = 0;
    /// Ends the connection once what is queued has gone; no event follows.
    virtual void Close() = 0;
};

/// The relay's side: one endpoint, many members.
class ServerEndpoint {
public:
    virtual ~ServerEndpoint() = default;
    virtual void Send(PeerId peer, std::span<const uint8_t> message, Channel channel) = 0;
    /// Takes the next thing that has happened, waiting at most `wait` for it.
    virtual bool Poll(NetEvent& event, std::chrono::milliseconds wait = {}) = 0;
    virtual void Flush() {}
    /// The port that it listens on, also when it was asked for any free one (port 0); 0 if it has none.
    virtual uint16_t Port() const { return 0; }
    /// Ends a member's connection once what is queued for it has gone. Nothing more comes from it.
    virtual void Close(PeerId peer) = 0;
};

struct HostPort {
    std::string host;
    uint16_t port = 0;
};

/// "HOST:PORT", where HOST is a name or an IPv4 address; throws `std::invalid_argument` with one clear line.
HostPort ParseHostPort(const std::string& address);

/// Over ENet and UDP. Connecting reports `Connected`, or `Disconnected` once the relay has not answered.
std::unique_ptr<ClientEndpoint> ConnectEnet(const HostPort& relay);
/// Throws `std::runtime_error` if the address cannot be bound.
std::unique_ptr<ServerEndpoint> ListenEnet(const HostPort& address, size_t mostPeers = 4000);

}  // namespace tavik
