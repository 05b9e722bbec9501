#pragma once

#include <functional>
#include <map>
#include <unordered_map>

#include "Engine/Rooms/Protocol/Endpoint.h"
#include "Engine/Rooms/Protocol/Message.h"

namespace tavik {

/// What one relay allows. A member that goes past a limit of its own loses its connection.
struct RelayLimits {
    size_t rooms = 2000;
    size_t membersPerRoom = 16;
    /// Calls and network objects kept for those who join later.
    size_t bufferedPerRoom = 4096;
    /// Views whose ownership has changed from the default.
    size_t ownedViewsPerRoom = 4096;
    size_t messageBytes = 8 * 1024;
    /// Each member's messages and bytes: so many a second, and bursts of up to twice that.
    double messagesPerSecond = 200;
    double bytesPerSecond = 64 * 1024;
    /// A connection that has not said hello by then is closed.
    std::chrono::duration<double> helloWithin{10};
};

/// Rooms of members, over any server endpoint. It checks every message, forwards what is allowed with
/// the sender's actor number, and answers a bad message by closing that member's connection only.
/// Nothing here reads a clock: the caller passes the time.
class Relay {
public:
    using Duration = std::chrono::duration<double>;
    using LogLine = std::function<void(const std::string&)>;

    Relay(ServerEndpoint& endpoint, RelayLimits limits = {}, LogLine log = {});
    ~Relay();

    /// Handles everything that has arrived, waiting at most `wait` for the first of it, then sends.
    void Serve(Duration now, std::chrono::milliseconds wait = {});

    size_t RoomCount() const { return rooms_.size(); }
    size_t MemberCount() const { return members_.size(); }

private:
    struct Member;
    struct Room;

    void Handle(const NetEvent& event, Duration now);
    void Receive(Member& member, std::span<const uint8_t> bytes, Channel channel, Duration now);
    /// Tells the member why, closes its connection, and takes it out of its room.
    void Refuse(Member& member, const std::string& reason);
    void Leave(Member& member);
    void Forget(PeerId peer);

    void On(Member& member, msg::Hello& hello);
    void On(Member& member, msg::JoinLobby&);
    void On(Member& member, msg::CreateRoom& create);
    void On(Member& member, msg::JoinRoom& join);
    void On(Member& member, msg::LeaveRoom&);
    void On(Member& member, msg::Call& call);
    void On(Member& member, msg::Spawn& spawn);
    void On(Member& member, msg::Despawn& despawn);
    void On(Member& member, msg::TakeOwnership& take);
    void On(Member& member, msg::GiveOwnership& give);
    void On(Member& member, msg::Stream& stream);
    void On(Member& member, msg::LoadScene& load);
    void On(Member& member, msg::Ping& ping);
    void On(Member& member, msg::Voice& voice);
    void On(Member& member, auto&);

    void Enter(Member& member, Room& room);
    void SendTo(const Member& member, const Message& message, Channel channel = Channel::Reliable);
    void SendTo(const Member& member, std::span<const uint8_t> bytes, Channel channel = Channel::Reliable);
    void SendToRoom(const Room& room, std::span<const uint8_t> bytes, const Member* except = nullptr,
                    Channel channel = Channel::Reliable);
    /// Whether a view may be named in this room: a scene view, or a view of a network object in it.
    bool Exists(const Room& room, uint32_t view) const;
    /// Who owns it now, and how often that has changed.
    std::pair<int, uint32_t> OwnerOf(const Room& room, uint32_t view) const;
    void SetOwner(Room& room, uint32_t view, int owner);
    /// Keeps a forwarded message for those who join later; false if the room has no space left.
    bool Buffer(Member& member, Room& room, uint32_t firstView, uint32_t lastView, const Bytes& forwarded);

    ServerEndpoint& endpoint_;
    RelayLimits limits_;
    LogLine log_;
    std::unordered_map<PeerId, std::unique_ptr<Member>> members_;
    std::map<std::string, std::unique_ptr<Room>, std::less<>> rooms_;
};

}  // namespace tavik
