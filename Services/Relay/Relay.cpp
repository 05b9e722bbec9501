/*
 * Sorts members into rooms and passes their messages on, holding what a latecomer needs to catch
 * up. Serve drains the endpoint; each event goes through Handle, and a received message through
 * Receive, which charges, decodes and checks it before a handler for its type runs. Handlers
 * change the room's record of buffered messages, network objects and owners, then send to the
 * others in it. A breach ends in Refuse, which takes the member out of its room but leaves its
 * record for Serve or Handle to erase. Rooms hold plain pointers to members, so a member must
 * leave its room before it is forgotten.
 */
#include "Services/Relay/Relay.h"

#include <algorithm>
#include <utility>

namespace tavik {
namespace {

// The digit 0 and lower-case letters are absent, so "ABC123" is a code while "ABC120" and "abc123"
// are not.
constexpr std::string_view kCodeLetters = "ABCDEFGHIJKLMNPQRSTUVWXYZ123456789";
constexpr size_t kCodeLength = 6;

bool IsRoomCode(std::string_view code) {
    return code.size() == kCodeLength &&
           std::ranges::all_of(code, [](char c) { return kCodeLetters.find(c) != std::string_view::npos; });
}

// Actors are numbered from 1, so a view that yields actor 0 belongs to no member's own range.
bool IsSceneView(uint32_t view) {
    return msg::ActorOfView(view) == 0;
}

}  // namespace

// One connection. The room pointer and a nonzero actor number are set together in Enter and
// cleared together in Leave.
struct Relay::Member {
    PeerId peer = 0;
    std::string name;
    bool greeted = false;
    bool closed = false;
    Duration connectedAt{0};
    Room* room = nullptr;
    int actor = 0;
    /// Token buckets: what the member may still send now.
    double messages = 0, bytes = 0;
    // When the buckets were last topped up; Receive works out the next refill from the time since
    // then.
    Duration refilledAt{0};
};

// A room exists while it has members: its creator enters at once, and Leave erases it with the
// last one.
struct Relay::Room {
    struct Buffered {
        /// The views it concerns: one for a call, all of them for a network object.
        uint32_t firstView = 0, lastView = 0;
        // The message already encoded, sender's number included, so that Enter can replay the same
        // bytes to a latecomer.
        Bytes forwarded;
    };
    // A network object holds consecutive views: a first view of 40 with 3 views covers 40 to 42.
    struct Spawned {
        int creator = 0;
        uint32_t views = 0;
    };
    // The count of changes lets On(Stream) tell a late update from a wrong one. It goes on rising
    // when the owner returns to 0, so the entry must stay in the map then.
    struct Ownership {
        int owner = 0;  // 0: the default owner.
        uint32_t changes = 0;
    };

    std::string code;
    std::vector<Member*> members;  // In actor order.
    // Numbers are not used again after a member leaves, so a room can run out of them while it
    // still has free places.
    int nextActor = 1;
    int master = 0;
    std::string scene;
    std::vector<Buffered> buffered;
    std::map<uint32_t, Spawned> spawned;              // By the first view.
    std::unordered_map<uint32_t, uint32_t> objectOf;  // Every view of a network object, to its first.
    std::map<uint32_t, Ownership> owners;

    // Null if that actor is no longer in the room.
    Member* Find(int actor) const {
        const auto found = std::ranges::find(members, actor, &Member::actor);
        return found == members.end() ? nullptr : *found;
    }
    // Drops an item only if its whole range lies inside the given one. For 40 to 42, both the
    // object's spawn message and a buffered call to view 41 go.
    void DropBuffered(uint32_t first, uint32_t last) {
        std::erase_if(buffered,
                      [&](const Buffered& item) { return item.firstView >= first && item.lastView <= last; });
    }
};

Relay::Relay(ServerEndpoint& endpoint, RelayLimits limits, LogLine log)
    : endpoint_{endpoint}, limits_{limits}, log_{std::move(log)} {}

// Defined here because Member and Room are complete only in this file, and destroying the maps'
// unique pointers needs complete types.
Relay::~Relay() = default;

void Relay::Serve(Duration now, std::chrono::milliseconds wait) {
    NetEvent event;
    // Only the first poll may wait; the later ones take what is already there and return. Every
    // event of one call is handled with the same time.
    for (bool first = true; endpoint_.Poll(event, first ? wait : std::chrono::milliseconds{});
         first = false) {
        Handle(event, now);
    }
    // Gathered first and closed afterwards, because Forget erases from the map that this loop
    // walks. With the default limit, a connection made at 5 s is closed by the first call later
    // than 15 s.
    std::vector<Member*> silent;
    for (auto& [peer, member] : members_) {
        if (!member->greeted && now - member->connectedAt > limits_.helloWithin)
            silent.push_back(member.get());
    }
    for (Member* member : silent) {
        Refuse(*member, "it did not say hello");
        Forget(member->peer);
    }
    endpoint_.Flush();
}

void Relay::Handle(const NetEvent& event, Duration now) {
    switch (event.type) {
    case NetEvent::Type::Connected: {
        auto member = std::make_unique<Member>();
        member->peer = event.peer;
        member->connectedAt = member->refilledAt = now;
        // Both buckets start full, at two seconds' worth.
        member->messages = 2 * limits_.messagesPerSecond;
        member->bytes = 2 * limits_.bytesPerSecond;
        members_[event.peer] = std::move(member);
        break;
    }
    case NetEvent::Type::Received:
        if (const auto found = members_.find(event.peer); found != members_.end()) {
            Receive(*found->second, event.data, event.channel, now);
            // Erased only after Receive has returned, since the handlers work on a reference to
            // this member until then.
            if (found->second->closed) Forget(event.peer);
        }
        break;
    case NetEvent::Type::Disconnected:
        // A member already refused and forgotten is not found, so a later event for its peer does
        // nothing.
        if (const auto found = members_.find(event.peer); found != members_.end()) {
            Leave(*found->second);
            Forget(event.peer);
        }
        break;
    }
}

// The message is charged before it is decoded, so malformed ones count too. At 200 messages a
// second the bucket holds 400: a full one lets 400 through at one instant, and the next takes it
// to -1 and closes the connection. Half a second of quiet gives back 100.
void Relay::Receive(Member& member, std::span<const uint8_t> bytes, Channel, Duration now) {
    const double elapsed = (now - member.refilledAt).count();
    member.refilledAt = now;
    member.messages =
        std::min(member.messages + elapsed * limits_.messagesPerSecond, 2 * limits_.messagesPerSecond);
    member.bytes = std::min(member.bytes + elapsed * limits_.bytesPerSecond, 2 * limits_.bytesPerSecond);
    member.messages -= 1;
    member.bytes -= static_cast<double>(bytes.size());
    if (bytes.size() > limits_.messageBytes) return Refuse(member, "a message is too large");
    if (member.messages < 0 || member.bytes < 0) return Refuse(member, "it sends too much");

    std::string why;
    std::optional<Message> message = Decode(bytes, &why);
    if (!message) return Refuse(member, "a malformed message: " + why);
    if (!IsFromMember(*message)) return Refuse(member, "a message that only the relay sends");
    if (!member.greeted && !std::holds_alternative<msg::Hello>(*message)) {
        return Refuse(member, "it did not say hello first");
    }
    // Picks the handler by the message's type; the types without a handler of their own fall to
    // the generic one at the end.
    std::visit([&](auto& fields) { On(member, fields); }, *message);
}

// After this call the member's room may be gone, if the member was alone in it, so a handler must
// return without touching the room again.
void Relay::Refuse(Member& member, const std::string& reason) {
    if (member.closed) return;
    if (log_) {
        // Read before Leave, which clears the actor number and the room.
        const std::string who =
            member.actor ? "actor " + std::to_string(member.actor) + " of " + member.room->code : "a member";
        log_("closed the connection of " + who + ": " + reason);
    }
    // The reason has to be sent before the connection is closed.
    SendTo(member, msg::Refused{reason});
    member.closed = true;
    Leave(member);
    endpoint_.Close(member.peer);
}

// Frees the member. Leave must have run before, or its room would keep a dangling pointer.
void Relay::Forget(PeerId peer) {
    members_.erase(peer);
}

void Relay::On(Member& member, msg::Hello& hello) {
    if (member.greeted) return Refuse(member, "it said hello twice");
    if (hello.version != msg::kProtocolVersion) {
        return Refuse(member, "it speaks protocol " + std::to_string(hello.version) + ", and this relay " +
                                  std::to_string(msg::kProtocolVersion));
    }
    // From here on Receive lets the member's other messages through.
    member.greeted = true;
    member.name = hello.name;
    SendTo(member, msg::Welcome{});
}

void Relay::On(Member& member, msg::JoinLobby&) {
    SendTo(member, msg::LobbyJoined{.rooms = static_cast<uint32_t>(rooms_.size())});
}

// A failure here or in joining is answered with JoinFailed and the connection stays open, so the
// member can try again, with another code for instance.
void Relay::On(Member& member, msg::CreateRoom& create) {
    const auto fail = [&](std::string message) { SendTo(member, msg::JoinFailed{std::move(message)}); };
    if (member.room) return fail("this member is in a room already");
    if (!IsRoomCode(create.code)) return fail("a room code is six letters and digits");
    if (rooms_.contains(create.code)) return fail("a room with the code " + create.code + " is open already");
    if (rooms_.size() >= limits_.rooms) return fail("the relay has no space for another room");
    auto& room = *(rooms_[create.code] = std::make_unique<Room>());
    room.code = create.code;
    if (log_) log_("room " + room.code + " opened");
    Enter(member, room);
}

void Relay::On(Member& member, msg::JoinRoom& join) {
    const auto fail = [&](std::string message) { SendTo(member, msg::JoinFailed{std::move(message)}); };
    if (member.room) return fail("this member is in a room already");
    const auto found = rooms_.find(join.code);
    if (found == rooms_.end()) return fail("no room has the code " + join.code);
    Room& room = *found->second;
    if (room.members.size() >= limits_.membersPerRoom) return fail("the room " + join.code + " is full");
    // Tests the number that the newcomer would get, not how many members are present.
    if (room.nextActor > msg::kMostActors) return fail("the room " + join.code + " takes nobody more");
    Enter(member, room);
}

// The order matters to the newcomer: first the room and its members, itself included, then the
// owners, then the buffered messages in the order they were kept. The others hear of it last.
void Relay::Enter(Member& member, Room& room) {
    member.room = &room;
    member.actor = room.nextActor++;
    room.members.push_back(&member);
    if (room.members.size() == 1) room.master = member.actor;

    msg::RoomJoined joined{
        .code = room.code, .actor = member.actor, .master = room.master, .scene = room.scene};
    for (const Member* other : room.members) joined.members.push_back({other->actor, other->name});
    SendTo(member, joined);
    // Entries whose owner is 0 are sent as well: the newcomer needs their counts of changes, as a
    // stream with a lower count is dropped.
    for (const auto& [view, ownership] : room.owners) {
        SendTo(member, msg::OwnerChanged{view, ownership.changes, ownership.owner});
    }
    for (const Room::Buffered& item : room.buffered) SendTo(member, item.forwarded);
    SendToRoom(room, Encode(msg::MemberEntered{{member.actor, member.name}}), &member);
}

void Relay::On(Member& member, msg::LeaveRoom&) {
    if (!member.room) return Refuse(member, "it left a room that it was not in");
    Leave(member);
}

// Does nothing for a member without a room, so Refuse and a disconnection can both call it. The
// member is off the list before the news goes out, so it gets none of it.
void Relay::Leave(Member& member) {
    Room* room = std::exchange(member.room, nullptr);
    if (!room) return;
    const int actor = std::exchange(member.actor, 0);
    std::erase(room->members, &member);
    if (room->members.empty()) {
        // A copy, because erasing the room destroys the string that holds its code.
        const std::string code = room->code;
        if (log_) log_("room " + code + " closed");
        rooms_.erase(code);
        return;
    }
    SendToRoom(*room, Encode(msg::MemberLeft{actor}));
    if (room->master == actor) {
        // Members stand in actor order, so the longest present becomes master. If actors 2, 5 and
        // 6 remain, it is 2.
        room->master = room->members.front()->actor;
        SendToRoom(*room, Encode(msg::MasterChanged{room->master}));
    }
    // What it made goes with it, and what it owned goes back to the default owners.
    for (auto it = room->spawned.begin(); it != room->spawned.end();) {
        // Copied out, since the first view is still needed for the message after the entry is
        // erased.
        const auto [first, object] = *it;
        if (object.creator != actor) {
            ++it;
            continue;
        }
        const uint32_t last = first + object.views - 1;
        room->DropBuffered(first, last);
        for (uint32_t view = first; view <= last; ++view)
            room->objectOf.erase(view), room->owners.erase(view);
        it = room->spawned.erase(it);
        SendToRoom(*room, Encode(msg::DespawnFrom{actor, first}));
    }
    // SetOwner changes only an entry that is already there, so the map can be walked meanwhile.
    for (auto& [view, ownership] : room->owners) {
        if (ownership.owner == actor) SetOwner(*room, view, 0);
    }
}

void Relay::On(Member& member, msg::Call& call) {
    Room* room = member.room;
    if (!room) return Refuse(member, "a call outside a room");
    if (!Exists(*room, call.view)) return;  // Its object has just gone: the call has nothing to reach.
    const Bytes forwarded =
        Encode(msg::CallFrom{member.actor, call.view, call.method, std::move(call.arguments)});
    // A call to the master is passed to it alone and is not buffered, even if it asks to be; from
    // the master itself it goes nowhere.
    if (call.to == msg::To::Master) {
        if (Member* master = room->Find(room->master); master && master != &member)
            SendTo(*master, forwarded);
        return;
    }
    if (call.buffered && !Buffer(member, *room, call.view, call.view, forwarded)) return;
    SendToRoom(*room, forwarded, &member);
}

// On false the member has been refused and the room may no longer exist, so callers must return at
// once.
bool Relay::Buffer(Member& member, Room& room, uint32_t firstView, uint32_t lastView,
                   const Bytes& forwarded) {
    if (room.buffered.size() >= limits_.bufferedPerRoom) {
        Refuse(member, "too many buffered calls in its room");
        return false;
    }
    room.buffered.push_back({firstView, lastView, forwarded});
    return true;
}

void Relay::On(Member& member, msg::Spawn& spawn) {
    Room* room = member.room;
    if (!room) return Refuse(member, "a network object outside a room");
    const uint32_t last = spawn.firstView + spawn.views - 1;
    if (msg::ActorOfView(spawn.firstView) != member.actor || msg::ActorOfView(last) != member.actor) {
        return Refuse(member, "a network object with views of another actor");
    }
    for (uint32_t view = spawn.firstView; view <= last; ++view) {
        if (room->objectOf.contains(view)) return Refuse(member, "a network object with views in use");
    }
    // Buffered before it is recorded, so a refusal for lack of space leaves no trace of the object
    // in the maps.
    const uint32_t first = spawn.firstView;
    const Bytes forwarded = Encode(msg::SpawnFrom{member.actor, std::move(spawn)});
    if (!Buffer(member, *room, first, last, forwarded)) return;
    room->spawned[first] = {member.actor, last - first + 1};
    for (uint32_t view = first; view <= last; ++view) room->objectOf[view] = first;
    SendToRoom(*room, forwarded, &member);
}

void Relay::On(Member& member, msg::Despawn& despawn) {
    Room* room = member.room;
    if (!room) return Refuse(member, "a destruction outside a room");
    // Objects are found by their first view only. The creator, the master and the owner of that
    // view may destroy one.
    const auto found = room->spawned.find(despawn.view);
    if (found == room->spawned.end()) return;  // Gone already.
    const auto [creator, views] = found->second;
    if (member.actor != creator && member.actor != room->master &&
        OwnerOf(*room, despawn.view).first != member.actor) {
        return Refuse(member, "it destroys a network object that is not its own");
    }
    const uint32_t last = despawn.view + views - 1;
    room->DropBuffered(despawn.view, last);
    for (uint32_t view = despawn.view; view <= last; ++view)
        room->objectOf.erase(view), room->owners.erase(view);
    room->spawned.erase(found);
    SendToRoom(*room, Encode(msg::DespawnFrom{member.actor, despawn.view}), &member);
}

bool Relay::Exists(const Room& room, uint32_t view) const {
    return IsSceneView(view) || room.objectOf.contains(view);
}

// The view must exist, or the lookups at the end throw. With no owner set, a scene view belongs to
// the master and an object's view to its creator; a new master therefore takes over such scene
// views without any change of count.
std::pair<int, uint32_t> Relay::OwnerOf(const Room& room, uint32_t view) const {
    const auto owned = room.owners.find(view);
    const uint32_t changes = owned == room.owners.end() ? 0 : owned->second.changes;
    if (owned != room.owners.end() && owned->second.owner != 0) return {owned->second.owner, changes};
    if (IsSceneView(view)) return {room.master, changes};
    return {room.spawned.at(room.objectOf.at(view)).creator, changes};
}

void Relay::SetOwner(Room& room, uint32_t view, int owner) {
    Room::Ownership& ownership = room.owners[view];
    ownership.owner = owner;
    ++ownership.changes;
    // Goes to the whole room, the one who asked included, so that everyone learns the new count.
    SendToRoom(room, Encode(msg::OwnerChanged{view, ownership.changes, owner}));
}

void Relay::On(Member& member, msg::TakeOwnership& take) {
    Room* room = member.room;
    if (!room) return Refuse(member, "ownership outside a room");
    // Taking a view already owned changes nothing, so the count does not rise and updates under
    // way stay valid.
    if (!Exists(*room, take.view) || OwnerOf(*room, take.view).first == member.actor) return;
    // The limit applies only to a view without an entry; one that has changed hands before can do
    // so again in a full room.
    if (!room->owners.contains(take.view) && room->owners.size() >= limits_.ownedViewsPerRoom) {
        return Refuse(member, "it owns too many views");
    }
    SetOwner(*room, take.view, member.actor);
}

void Relay::On(Member& member, msg::GiveOwnership& give) {
    Room* room = member.room;
    if (!room) return Refuse(member, "ownership outside a room");
    // Either may have changed on the way: the view's owner, or who is in the room.
    if (!Exists(*room, give.view) || OwnerOf(*room, give.view).first != member.actor ||
        !room->Find(give.actor))
        return;
    if (!room->owners.contains(give.view) && room->owners.size() >= limits_.ownedViewsPerRoom) {
        return Refuse(member, "it gives away too many views");
    }
    SetOwner(*room, give.view, give.actor);
}

void Relay::On(Member& member, msg::Stream& stream) {
    Room* room = member.room;
    if (!room) return Refuse(member, "a stream outside a room");
    msg::StreamFrom forwarded{.sender = member.actor, .sequence = stream.sequence};
    // Entries are judged one by one. With a count of 3, an entry marked 2 is skipped, while one
    // marked 4, or marked 3 by another than the owner, closes the connection and nothing of the
    // message is forwarded.
    for (msg::StreamEntry& entry : stream.entries) {
        if (!Exists(*room, entry.view)) continue;
        const auto [owner, changes] = OwnerOf(*room, entry.view);
        // An update sent before its sender heard that the view had changed hands is late, not wrong.
        if (entry.ownership < changes) continue;
        if (entry.ownership > changes || owner != member.actor) {
            return Refuse(member, "it streams a view that it does not own");
        }
        forwarded.entries.push_back(std::move(entry));
    }
    if (!forwarded.entries.empty()) SendToRoom(*room, Encode(forwarded), &member, Channel::Unreliable);
}

void Relay::On(Member& member, msg::LoadScene& load) {
    Room* room = member.room;
    if (!room) return Refuse(member, "a scene load outside a room");
    if (member.actor != room->master) return Refuse(member, "only the master loads scenes");
    // Kept for RoomJoined, which tells latecomers the current scene.
    room->scene = load.scene;
    // What was said to the old scene's views means nothing to the new one's.
    room->DropBuffered(1, msg::kViewNumbers - 1);
    // Network objects and their buffered messages outlive the change; only scene views return to
    // the master, and those already with the default owner are passed over to spare their count.
    SendToRoom(*room, Encode(msg::SceneChanged{load.scene}), &member);
    for (auto& [view, ownership] : room->owners) {
        if (IsSceneView(view) && ownership.owner != 0) SetOwner(*room, view, 0);
    }
}

void Relay::On(Member& member, msg::Ping& ping) {
    SendTo(member, msg::Pong{ping.stamp});
}

void Relay::On(Member& member, msg::Voice& voice) {
    Room* room = member.room;
    if (!room) return Refuse(member, "a voice outside a room");
    if (!Exists(*room, voice.view)) return;  // Its avatar has just gone.
    if (OwnerOf(*room, voice.view).first != member.actor) {
        return Refuse(member, "it speaks through a view that it does not own");
    }
    SendToRoom(*room, Encode(msg::VoiceFrom{member.actor, std::move(voice)}), &member, Channel::Unreliable);
}

// Chosen only when no handler above fits the type; it also lets the visit in Receive compile for
// every kind of message.
void Relay::On(Member& member, auto&) {
    Refuse(member, "a message that only the relay sends");
}

void Relay::SendTo(const Member& member, const Message& message, Channel channel) {
    SendTo(member, Encode(message), channel);
}

void Relay::SendTo(const Member& member, std::span<const uint8_t> bytes, Channel channel) {
    endpoint_.Send(member.peer, bytes, channel);
}

// Takes encoded bytes, so a message is encoded once however many members receive it.
void Relay::SendToRoom(const Room& room, std::span<const uint8_t> bytes, const Member* except,
                       Channel channel) {
    for (const Member* member : room.members) {
        if (member != except) SendTo(*member, bytes, channel);
    }
}

}  // namespace tavik
