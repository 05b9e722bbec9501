#pragma once

#include <optional>

#include "Engine/Rooms/Protocol/Wire.h"

namespace tavik {

/// The room protocol: what a member says to the relay, and what the relay says to its members. Every
/// message is one kind byte followed by its fields in the order that its `Fields` lists them.
namespace msg {

inline constexpr uint16_t kProtocolVersion = 1;

/// A view id is `actor << kActorShift | number`. Actor 0 stands for the scene: the views that every member
/// numbers alike from the scene itself. The others are made by the member of that actor number.
inline constexpr int kActorShift = 20;
inline constexpr uint32_t kViewNumbers = 1u << kActorShift;
inline constexpr int kMostActors = (1 << (32 - kActorShift)) - 1;

inline int ActorOfView(uint32_t view) {
    return static_cast<int>(view >> kActorShift);
}

/// Who a remote call is for.
enum class To : uint8_t { Others, All, Master };

struct Member {
    int32_t actor = 0;
    std::string name;
    bool operator==(const Member&) const = default;
};

/// The values that one view streams in one update.
struct StreamEntry {
    uint32_t view = 0;
    /// Which of the view's owners sent it: see `OwnerChanged`.
    uint32_t ownership = 0;
    std::vector<Argument> values;
    bool operator==(const StreamEntry&) const = default;
};

// From a member to the relay.

struct Hello {
    uint16_t version = kProtocolVersion;
    std::string name;
    void Fields(auto& io) { io.U16(version), io.Text(name); }
};
struct JoinLobby {
    void Fields(auto&) {}
};
struct CreateRoom {
    std::string code;
    void Fields(auto& io) { io.Code(code); }
};
struct JoinRoom {
    std::string code;
    void Fields(auto& io) { io.Code(code); }
};
struct LeaveRoom {
    void Fields(auto&) {}
};
struct Call {
    uint32_t view = 0;
    std::string method;
    To to = To::Others;
    bool buffered = false;
    std::vector<Argument> arguments;
    void Fields(auto& io) {
        io.View(view), io.Name(method), io.Target(to), io.Bool(buffered), io.Args(arguments);
    }
};
/// A network object made from a template, whose views take the ids from `firstView` on, in order.
struct Spawn {
    std::string name;
    uint32_t firstView = 0;
    uint32_t views = 0;
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    void Fields(auto& io) {
        io.Name(name), io.View(firstView), io.ViewCount(views), io.Vec(position), io.Rot(rotation);
    }
};
struct Despawn {
    uint32_t view = 0;
    void Fields(auto& io) { io.View(view); }
};
struct TakeOwnership {
    uint32_t view = 0;
    void Fields(auto& io) { io.View(view); }
};
struct GiveOwnership {
    uint32_t view = 0;
    int32_t actor = 0;
    void Fields(auto& io) { io.View(view), io.Actor(actor); }
};
/// Unreliable and sequenced: an update older than one already taken is dropped.
struct Stream {
    uint32_t sequence = 0;
    std::vector<StreamEntry> entries;
    void Fields(auto& io) { io.U32(sequence), io.Entries(entries); }
};
struct LoadScene {
    std::string scene;
    void Fields(auto& io) { io.Name(scene); }
};
struct Ping {
    uint32_t stamp = 0;
    void Fields(auto& io) { io.U32(stamp); }
};
/// One compressed frame of the voice of the member that owns `view`. Unreliable: each carries its own
/// number, so that the hearer can put them back in order and knows what went missing.
struct Voice {
    uint32_t view = 0;
    uint32_t sequence = 0;
    Bytes frame;
    void Fields(auto& io) { io.View(view), io.U32(sequence), io.Frame(frame); }
};

// From the relay to a member. What it forwards carries the sender's actor number, which it sets itself.

struct Welcome {
    void Fields(auto&) {}
};
struct LobbyJoined {
    uint32_t rooms = 0;
    void Fields(auto& io) { io.U32(rooms); }
};
struct RoomJoined {
    std::string code;
    int32_t actor = 0;
    int32_t master = 0;
    std::vector<Member> members;
    std::string scene;  // Empty while the master has loaded none.
    void Fields(auto& io) {
        io.Code(code), io.Actor(actor), io.Actor(master), io.Members(members), io.Scene(scene);
    }
};
struct JoinFailed {
    std::string message;
    void Fields(auto& io) { io.Text(message); }
};
struct MemberEntered {
    Member member;
    void Fields(auto& io) { io.Actor(member.actor), io.Text(member.name); }
};
struct MemberLeft {
    int32_t actor = 0;
    void Fields(auto& io) { io.Actor(actor); }
};
struct MasterChanged {
    int32_t actor = 0;
    void Fields(auto& io) { io.Actor(actor); }
};
struct CallFrom {
    int32_t sender = 0;
    uint32_t view = 0;
    std::string method;
    std::vector<Argument> arguments;
    void Fields(auto& io) { io.Actor(sender), io.View(view), io.Name(method), io.Args(arguments); }
};
struct SpawnFrom {
    int32_t sender = 0;
    Spawn spawn;
    void Fields(auto& io) { io.Actor(sender), spawn.Fields(io); }
};
struct DespawnFrom {
    int32_t sender = 0;
    uint32_t view = 0;
    void Fields(auto& io) { io.Actor(sender), io.View(view); }
};
/// `ownership` counts the changes of this view's owner, so that an update that its last owner sent before
/// it heard of the change can be told from one sent by a member that never owned it. Owner 0 is the
/// default: the creator of a network object, the master for a scene view.
struct OwnerChanged {
    uint32_t view = 0;
    uint32_t ownership = 0;
    int32_t owner = 0;
    void Fields(auto& io) { io.View(view), io.U32(ownership), io.Owner(owner); }
};
struct StreamFrom {
    int32_t sender = 0;
    uint32_t sequence = 0;
    std::vector<StreamEntry> entries;
    void Fields(auto& io) { io.Actor(sender), io.U32(sequence), io.Entries(entries); }
};
struct SceneChanged {
    std::string scene;
    void Fields(auto& io) { io.Name(scene); }
};
struct Pong {
    uint32_t stamp = 0;
    void Fields(auto& io) { io.U32(stamp); }
};
/// Said just before the relay closes a connection.
struct Refused {
    std::string reason;
    void Fields(auto& io) { io.Text(reason); }
};
struct VoiceFrom {
    int32_t sender = 0;
    Voice voice;
    void Fields(auto& io) { io.Actor(sender), voice.Fields(io); }
};

}  // namespace msg

/// Every kind of message; its index is its kind byte.
using Message =
    std::variant<msg::Hello, msg::JoinLobby, msg::CreateRoom, msg::JoinRoom, msg::LeaveRoom, msg::Call,
                 msg::Spawn, msg::Despawn, msg::TakeOwnership, msg::GiveOwnership, msg::Stream,
                 msg::LoadScene, msg::Ping, msg::Welcome, msg::LobbyJoined, msg::RoomJoined, msg::JoinFailed,
                 msg::MemberEntered, msg::MemberLeft, msg::MasterChanged, msg::CallFrom, msg::SpawnFrom,
                 msg::DespawnFrom, msg::OwnerChanged, msg::StreamFrom, msg::SceneChanged, msg::Pong,
                 msg::Refused, msg::Voice, msg::VoiceFrom>;

/// Whether members send this kind, rather than the relay.
bool IsFromMember(const Message& message);

Bytes Encode(const Message& message);

/// The message in `bytes`, or nothing if they are not exactly one well-formed message; `why` then says
/// what was wrong.
std::optional<Message> Decode(std::span<const uint8_t> bytes, std::string* why = nullptr);

}  // namespace tavik
