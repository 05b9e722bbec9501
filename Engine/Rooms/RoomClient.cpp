/*
 * Keeps one member's side of a shared room: a connection to the relay, the members, the network
 * objects and who owns each view. Around each frame, `BeforeFrame` runs postponed work, hands
 * every arriving message to an `On` overload and releases messages held during a scene load, while
 * `AfterFrame` sends pings and streams and flushes. Calls go out through `Send` and run through
 * `Dispatch`, whether they come from here or from the relay. `state_` decides which requests are
 * allowed, and `views_` and `owners_` decide where a call, stream or voice frame lands and whether
 * it is accepted.
 */
#include "Engine/Rooms/RoomClient.h"

#include "Engine/Core/Content/Content.h"
#include "Engine/Rooms/NetworkView.h"
#include "Engine/Rooms/Voice/VoiceReceiver.h"

namespace tavik {
namespace {

/// Unchanged values are streamed again this often, for those who missed them.
constexpr Seconds kStreamRefresh = 1s;
/// A stream message stays well inside what the relay takes.
constexpr size_t kStreamBytes = 4 * 1024;

// Takes 1 to 16 characters. The cast matters because `std::isalnum` is undefined for a negative
// `char`, which a byte above 127 can be.
bool IsCode(std::string_view code) {
    return !code.empty() && code.size() <= 16 &&
           std::ranges::all_of(code, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// Raw pointers, to be used at once: they do not keep the components alive. Unlike `SwitchedOn`,
// this leaves out components that are enabled but not live, as those of a hidden object.
template <class T>
std::vector<T*> Live(const Object& object) {
    std::vector<T*> found;
    for (const auto& component : object.Components()) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && component->IsLive())
            found.push_back(match);
    }
    return found;
}

// Tests `IsEnabled` alone, so components of a hidden object count. `SendStreams` and the stream
// handler must both choose components this way, because values are read back in the order in which
// they were written.
template <class T>
std::vector<T*> SwitchedOn(const Object& object) {
    std::vector<T*> found;
    for (const auto& component : object.Components()) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && component->IsEnabled())
            found.push_back(match);
    }
    return found;
}

}  // namespace

// The client stays with the world that is current when it is made. Public methods open a scope on
// that world, since they may be called while another is current.
RoomClient::RoomClient() : world_{World::Current()} {}

RoomClient::~RoomClient() {
    if (endpoint_) endpoint_->Close();
}

// Connection

void RoomClient::Connect(RoomSettings settings) {
    // Only starts the connection. The endpoint's Connected event sends `Hello`, and the relay's
    // `Welcome` then moves the state to Connected.
    const World::Scope scope{world_};
    offline_ = false;
    if (state_ != State::Disconnected) return Log::Warning("already connected to a relay");
    settings_ = std::move(settings);
    refusal_.clear();
    state_ = State::Connecting;
    try {
        endpoint_ = settings_.connect ? settings_.connect(settings_.relay)
                                      : ConnectEnet(ParseHostPort(settings_.relay));
    } catch (const std::exception& error) {
        // The callback waits for the next `BeforeFrame`, so the caller hears of the failure after
        // `Connect` has returned, as with a connection that is lost later.
        state_ = State::Disconnected;
        Later([this, reason = std::string{error.what()}] { Disconnected(reason); });
    }
}

// Does not call the `Disconnected` callback; `Lost` does that when the connection ends from the
// other side.
void RoomClient::Disconnect() {
    if (endpoint_) endpoint_->Close();
    endpoint_.reset();
    ResetRoom();
    state_ = State::Disconnected;
    lobby_ = false;
}

// Offline and connected exclude each other: going offline drops the connection first, and
// `Connect` clears the flag. Offline, `Spawn` works without a room.
void RoomClient::SetOffline(bool offline) {
    if (offline) Disconnect();
    offline_ = offline;
}

void RoomClient::JoinLobby() {
    const World::Scope scope{world_};
    if (state_ < State::Connected) return Log::Warning("the lobby needs a connection to the relay");
    SendMessage(msg::JoinLobby{});
}

void RoomClient::CreateRoom(const std::string& code) {
    // Failures reach `JoinFailed` in the next `BeforeFrame`, never inside this call, so a caller
    // sees the same order of events as when the relay refuses.
    const auto fail = [&](std::string message) { Later([this, message] { JoinFailed(message); }); };
    // These tests compare `state_` by the order of its values: below Connected there is no relay
    // to ask, and from Joining on a request is pending or a room is entered. A new state must be
    // placed with that in mind.
    if (state_ < State::Connected) return fail("not connected to the relay");
    if (state_ >= State::Joining) return fail("already in a room");
    if (!IsCode(code)) return fail("a room code is six letters and digits");
    SendMessage(msg::CreateRoom{code});
    // Joining blocks a second request until `RoomJoined` or `JoinFailed` arrives.
    state_ = State::Joining;
}

void RoomClient::JoinRoom(const std::string& code) {
    const auto fail = [&](std::string message) { Later([this, message] { JoinFailed(message); }); };
    if (state_ < State::Connected) return fail("not connected to the relay");
    if (state_ >= State::Joining) return fail("already in a room");
    // What the user typed: anything else than a code names no room.
    if (!IsCode(code)) return fail("no room has the code " + code.substr(0, 16));
    SendMessage(msg::JoinRoom{code});
    state_ = State::Joining;
}

// Does nothing while a join is still pending, since only a room that was entered can be left. The
// connection stays, and the state returns to the lobby if it had been joined.
void RoomClient::LeaveRoom() {
    const World::Scope scope{world_};
    if (!InRoom()) return;
    SendMessage(msg::LeaveRoom{});
    ResetRoom();
    state_ = lobby_ ? State::InLobby : State::Connected;
    Later([this] { RoomLeft(); });
}

// Work runs at the start of the next `BeforeFrame`, before any message is received.
void RoomClient::Later(std::function<void()> work) {
    later_.push_back(std::move(work));
}

void RoomClient::SendMessage(const Message& message, Channel channel) {
    if (endpoint_) endpoint_->Send(Encode(message), channel);
}

// Forgets what belongs to one room and destroys the objects spawned in it. `views_` is left alone:
// a view leaves it through `Unregister`. `lobby_` and the state are for the caller to set.
void RoomClient::ResetRoom() {
    for (auto& [id, object] : spawned_) {
        if (object) object->Destroy();
    }
    spawned_.clear();
    owners_.clear();
    held_.clear();
    members_.clear();
    lastSequence_.clear();
    lastSent_.clear();
    code_.clear();
    actor_ = master_ = 0;
}

// The state is settled before the callback, so a handler of `Disconnected` may call `Connect` at
// once.
void RoomClient::Lost(std::string reason) {
    endpoint_.reset();
    ResetRoom();
    state_ = State::Disconnected;
    lobby_ = false;
    Disconnected(std::move(reason));
}

// Between frames

void RoomClient::BeforeFrame() {
    // The list is swapped out first, so work that calls `Later` again neither disturbs this loop
    // nor runs before the next frame.
    for (const auto& work : std::exchange(later_, {})) Guarded(work);
    // Handling an event can drop the endpoint, so it is tested again before every poll.
    NetEvent event;
    while (endpoint_ && endpoint_->Poll(event)) Receive(event);
    ReleaseHeld();
}

void RoomClient::AfterFrame() {
    if (!endpoint_) return;
    if (IsConnected() && world_.Now() - lastPing_ >= settings_.pingInterval) {
        lastPing_ = world_.Now();
        SendMessage(msg::Ping{
            static_cast<uint32_t>(std::chrono::duration<double, std::milli>{world_.Now()}.count())});
    }
    // Without the tolerance, a frame that comes a hair before the interval is up would put the
    // streams off by a whole frame.
    if (InRoom() && world_.Now() - lastStream_ >= settings_.sendInterval - kTimeTolerance) {
        lastStream_ = world_.Now();
        SendStreams();
    }
    // Runs every frame, so that messages sent between stream times do not wait for the next one.
    endpoint_->Flush();
}

void RoomClient::Receive(const NetEvent& event) {
    switch (event.type) {
    case NetEvent::Type::Connected: SendMessage(msg::Hello{.name = settings_.userName}); break;
    case NetEvent::Type::Disconnected:
        // A reason given earlier in a `Refused` message explains the closing better than the
        // transport does, so it takes precedence.
        Lost(refusal_.empty() ? event.reason : "the relay closed the connection: " + refusal_);
        break;
    case NetEvent::Type::Received: {
        std::string why;
        std::optional<Message> message = Decode(event.data, &why);
        if (!message) return Lost("the relay sent a malformed message: " + why);
        const bool passing = std::holds_alternative<msg::StreamFrom>(*message) ||
                             std::holds_alternative<msg::VoiceFrom>(*message);
        // Streams and voice are dropped rather than held: they may name views that the load or the
        // held messages have yet to make, and newer ones follow.
        if (passing && (IsLoading() || !held_.empty())) return;
        if (Holds(*message)) return held_.push_back(std::move(*message));
        std::visit([this](auto& fields) { On(fields); }, *message);
        break;
    }
    }
}

// Calls, spawns, despawns and scene changes depend on each other's order. Once one is held, later
// ones queue behind it even if the load has since finished; otherwise a call could overtake the
// spawn of the object that it names. Other messages, such as members entering or owners changing,
// are handled at once.
bool RoomClient::Holds(const Message& message) const {
    const bool ordered = std::holds_alternative<msg::CallFrom>(message) ||
                         std::holds_alternative<msg::SpawnFrom>(message) ||
                         std::holds_alternative<msg::DespawnFrom>(message) ||
                         std::holds_alternative<msg::SceneChanged>(message);
    return ordered && (IsLoading() || !held_.empty());
}

void RoomClient::ReleaseHeld() {
    // The load is tested before each message, since a released one may start another. With a call,
    // a scene change and a second call held, the first two run and the last waits until the new
    // scene is loaded.
    while (!held_.empty() && !IsLoading()) {
        Message message = std::move(held_.front());
        // Taken off the queue before it is handled, because the handler may clear `held_`, as
        // `ResetRoom` does.
        held_.pop_front();
        std::visit([this](auto& fields) { On(fields); }, message);
    }
}

// What the relay says

void RoomClient::On(msg::Welcome&) {
    state_ = State::Connected;
    Connected();
}

void RoomClient::On(msg::LobbyJoined&) {
    lobby_ = true;
    // If a join is already pending the state stays Joining, and `lobby_` alone remembers where to
    // return should it fail.
    if (state_ == State::Connected) state_ = State::InLobby;
    LobbyJoined();
}

// All the room's fields are set before the callback, which may already spawn objects and so needs
// the actor and the view numbers. The scene load comes last; from then on the ordered messages are
// held.
void RoomClient::On(msg::RoomJoined& joined) {
    state_ = State::InRoom;
    code_ = joined.code;
    actor_ = joined.actor;
    master_ = joined.master;
    members_ = joined.members;
    nextViewNumber_ = 1;
    RoomJoined();
    if (!joined.scene.empty() && joined.scene != world_.SceneName()) StartLoading(joined.scene);
}

void RoomClient::On(msg::JoinFailed& failed) {
    if (state_ == State::Joining) state_ = lobby_ ? State::InLobby : State::Connected;
    JoinFailed(failed.message);
}

void RoomClient::On(msg::MemberEntered& entered) {
    // Keeps `members_` sorted by actor, which `upper_bound` itself relies on: with 1, 3 and 5
    // present, actor 4 goes in before 5.
    members_.insert(std::ranges::upper_bound(members_, entered.member.actor, {}, &RoomMember::actor),
                    entered.member);
    MemberEntered(entered.member);
}

void RoomClient::On(msg::MemberLeft& left) {
    const auto found = std::ranges::find(members_, left.actor, &RoomMember::actor);
    if (found == members_.end()) return;
    // Copied, since erasing the entry would leave the callback with a dangling reference.
    const RoomMember member = *found;
    members_.erase(found);
    lastSequence_.erase(left.actor);
    MemberLeft(member);
}

void RoomClient::On(msg::MasterChanged& changed) {
    // Scene views without a recorded owner pass to the new master by this alone, as
    // `ConfirmedOwner` falls back on `master_`.
    master_ = changed.actor;
    MasterChanged(changed.actor);
}

void RoomClient::On(msg::CallFrom& call) {
    const Ref<NetworkView> view = FindView(call.view);
    if (!view)
        return Log::Warning("refused a call of {} to view {}, which is not here", call.method, call.view);
    Dispatch(*view, call.method, call.arguments, call.sender);
}

void RoomClient::On(msg::SpawnFrom& spawned) {
    const msg::Spawn& spawn = spawned.spawn;
    if (!IsKnownTemplate(spawn.name))
        return Log::Warning("refused a network object of the unknown template {}", spawn.name);
    // The ids are handed out while the object is being prepared, in the order in which the views
    // are found; this must be the order the sender's `Spawn` used, or calls reach the wrong view.
    // If the count differs, no view is registered here and the object is destroyed below.
    bool fits = true;
    const auto assign = [&](Object& root) {
        const auto views = root.GetAllInChildren<NetworkView>(Search::All);
        fits = views.size() == spawn.views;
        for (size_t i = 0; i < views.size(); ++i) {
            views[i]->AssignId(spawn.firstView + static_cast<uint32_t>(i));
            // Calls may name a view whose object is not active here, such as the hands of another's rig.
            if (fits) Register(*views[i]);
        }
    };
    const Ref<Object> object =
        world_.Instantiate({spawn.name}, {.pose = Pose{spawn.position, spawn.rotation}, .prepare = assign});
    if (!object) return;
    if (!fits) {
        Log::Warning("refused a network object of {}: its views are not those of the template", spawn.name);
        return object->Destroy();
    }
    // Keyed by the first view's id, the same id that `Despawn` sends.
    spawned_[spawn.firstView] = object;
}

void RoomClient::On(msg::DespawnFrom& despawn) {
    const auto found = spawned_.find(despawn.view);
    if (found == spawned_.end()) return;
    if (found->second) found->second->Destroy();
    spawned_.erase(found);
}

// Settles a claim whatever the outcome: `claimed` goes back to 0 and the relay's owner counts.
// Forgetting what was last sent makes a new owner stream its values at the next chance, even if
// they equal what it sent when it last owned the view.
void RoomClient::On(msg::OwnerChanged& changed) {
    Ownership& ownership = owners_[changed.view];
    ownership.owner = changed.owner;
    ownership.changes = changed.ownership;
    ownership.claimed = 0;
    lastSent_.erase(changed.view);
    OwnershipChanged(changed.view, OwnerOf(changed.view));
}

void RoomClient::On(msg::StreamFrom& stream) {
    uint32_t& last = lastSequence_[stream.sender];
    // Streams may arrive late or twice. After sequence 7 from a sender, a 6 or another 7 is
    // dropped whole.
    if (stream.sequence <= last) return;
    last = stream.sequence;
    for (const msg::StreamEntry& entry : stream.entries) {
        const Ref<NetworkView> view = FindView(entry.view);
        // Sent before the view changed hands, or to an object that is not here. Nor does a member who is
        // taking the view over follow the values that its owner sends until it hears of the change: they
        // would undo what it has just done, as a piece in its hand made to fall with the owner's copy.
        if (!view || ConfirmedOwner(entry.view) != stream.sender || OwnerOf(entry.view) != stream.sender)
            continue;
        // A copy that is hidden here still hears where the owner's is, so that it is there when it shows
        // or when the room compares: the switched-on components read, shown or not, as they wrote.
        StreamReader reader{entry.values};
        // All components of the view share one reader. After a failure its position no longer
        // matches the next component's values, so the rest of this view is skipped while the other
        // entries go on.
        for (Streamed* streamed : SwitchedOn<Streamed>(view->GetObject())) {
            try {
                streamed->ReadStream(reader);
            } catch (const StreamMismatch& mismatch) {
                Log::Warning("dropped an update of view {}: {}", entry.view, mismatch.what());
                break;
            } catch (const std::exception& error) {
                Log::Failure(error);
                break;
            }
        }
    }
}

void RoomClient::On(msg::SceneChanged& changed) {
    StartLoading(changed.scene);
}

void RoomClient::On(msg::Pong& pong) {
    const auto nowMs = static_cast<uint32_t>(std::chrono::duration<double, std::milli>{world_.Now()}.count());
    const double sample = nowMs - pong.stamp;
    // Zero means no sample yet, so the first is taken whole. Later ones are smoothed: from 100 ms,
    // a sample of 200 gives 0.7 * 100 + 0.3 * 200 = 130.
    roundTripMs_ = roundTripMs_ == 0 ? sample : 0.7 * roundTripMs_ + 0.3 * sample;
}

void RoomClient::On(msg::Refused& refused) {
    // Kept for the Disconnected event that may follow; `Connect` clears it.
    refusal_ = refused.reason;
}

void RoomClient::On(msg::VoiceFrom& voice) {
    const Ref<NetworkView> view = FindView(voice.voice.view);
    if (!view || ConfirmedOwner(voice.voice.view) != voice.sender) return;
    for (VoiceReceiver* receiver : Live<VoiceReceiver>(view->GetObject())) {
        Guarded([&] { receiver->HearVoice(voice.voice.sequence, voice.voice.frame); });
    }
}

// Chosen for every message type without an `On` of its own. A new message from the relay therefore
// needs an overload, or receiving it ends the connection.
void RoomClient::On(auto&) {
    // A message that only members send.
    if (endpoint_) endpoint_->Close();
    Lost("the relay sent a message that it should not");
}

// Scenes

void RoomClient::LoadScene(const std::string& scene) {
    const World::Scope scope{world_};
    if (!IsIdentifier(scene))
        return Log::Warning("a scene for the room is named by an identifier, not '{}'", scene);
    if (InRoom()) {
        if (!IsMaster()) return Log::Warning("only the master loads a scene for the room");
        // The master tells the room and then loads the scene itself; outside a room it is a plain
        // local load.
        SendMessage(msg::LoadScene{scene});
    }
    StartLoading(scene);
}

void RoomClient::StartLoading(const std::string& scene) {
    if (!IsKnownScene(scene))
        return Log::Warning("the room asked for the scene {}, which there is not", scene);
    sceneLoad_ = world_.LoadScene(scene);
}

// Follows the latest load only, since `StartLoading` replaces the handle.
bool RoomClient::IsLoading() const {
    return sceneLoad_ && !sceneLoad_->done;
}

float RoomClient::SceneProgress() const {
    return IsLoading() ? sceneLoad_->progress : 1.0f;
}

// Either the catalogue lists the scene or a file bears its name: "Harbor" is also looked for as
// "Harbor.yaml".
bool RoomClient::IsKnownScene(const std::string& scene) const {
    Content& content = world_.GetContent();
    return content.GetCatalogue().scenes.contains(scene) || content.Locate(scene + ".yaml");
}

bool RoomClient::IsKnownTemplate(const std::string& name) const {
    Content& content = world_.GetContent();
    return content.GetCatalogue().templates.contains(name) || content.Locate(name + ".yaml");
}

// Network objects

Ref<Object> RoomClient::Spawn(const Template& source, const Pose& pose) {
    const World::Scope scope{world_};
    if (!InRoom() && !offline_) {
        Log::Warning("{} was not made: network objects are made in a room, or offline", source.name);
        return {};
    }
    if (InRoom() && !IsIdentifier(source.name)) {
        Log::Warning("a network object's template is named by an identifier, not '{}'", source.name);
        return {};
    }
    // The actor sits in the high bits and a running number in the low ones, so members make ids
    // without asking each other. With the next number 4 and three views, the ids end in 4, 5 and
    // 6, and the next object starts at 7.
    const uint32_t first = static_cast<uint32_t>(LocalActor()) << msg::kActorShift | nextViewNumber_;
    uint32_t views = 0;
    const auto assign = [&](Object& root) {
        for (const Ref<NetworkView>& view : root.GetAllInChildren<NetworkView>(Search::All))
            view->AssignId(first + views++);
    };
    const Ref<Object> object = world_.Instantiate(source, {.pose = pose, .prepare = assign});
    if (!object) return {};
    // The views are counted as they are prepared, so these limits can be tested only once the
    // object exists. An object outside them is still returned, but it is not announced to the room
    // or entered in `spawned_`.
    if (views == 0 || views > bounds::kViewsPerObject || nextViewNumber_ + views >= msg::kViewNumbers) {
        Log::Warning("{} stays on this member: a network object has from 1 to {} network views", source.name,
                     bounds::kViewsPerObject);
        return object;
    }
    nextViewNumber_ += views;
    spawned_[first] = object;
    if (InRoom()) SendMessage(msg::Spawn{source.name, first, views, pose.position, pose.rotation});
    return object;
}

void RoomClient::Despawn(ObjectRef object) {
    const World::Scope scope{world_};
    if (!object) return;
    const Ref<NetworkView> view = object->GetInChildren<NetworkView>(Search::All);
    // The id is read before the object is destroyed. An object that is not in `spawned_` is
    // destroyed here without a message.
    const uint32_t id = view ? view->ViewId() : 0;
    object->Destroy();
    if (!spawned_.erase(id)) return;
    if (InRoom()) SendMessage(msg::Despawn{id});
}

// Views

void RoomClient::Register(NetworkView& view) {
    uint32_t id = view.ViewId();
    // Id 0 marks a view that nobody has numbered, as one placed in a scene. Spawned views get
    // theirs beforehand, through `prepare`.
    if (id == 0) {
        id = SceneViewId(view);
        view.AssignId(id);
    }
    // Registering the same view again is silent. If two different views share an id, the later one
    // takes it, and calls and streams no longer reach the earlier.
    if (const auto known = views_.find(id);
        known != views_.end() && known->second && known->second.Get() != &view) {
        Log::Warning("two network views have the id {}: {} and {}", id, known->second->GetObject().Path(),
                     view.GetObject().Path());
    }
    views_[id] = view;
}

void RoomClient::Unregister(NetworkView& view) {
    // Removes the entry only if it is still this view's: another with the same id may have
    // replaced it.
    if (const auto known = views_.find(view.ViewId());
        known != views_.end() && known->second.Get() == &view) {
        views_.erase(known);
    }
}

uint32_t RoomClient::SceneViewId(const NetworkView& view) const {
    // From the ids (or names) of the object and those above it, so that every member finds the same.
    std::string path;
    // Built from the object upwards. The first view of "Cup" under "Table" gives "Table/Cup/0" and
    // a second one "Table/Cup/1".
    for (const Object* object = &view.GetObject(); object; object = object->Parent().Get()) {
        path = (object->Id().empty() ? object->name : object->Id()) + "/" + path;
    }
    // A second view on one object counts on from the first.
    int earlier = 0;
    for (const auto& component : view.GetObject().Components()) {
        if (component.get() == &view) break;
        earlier += dynamic_cast<const NetworkView*>(component.get()) != nullptr;
    }
    path += std::to_string(earlier);
    // Changing anything in this hash or in the path changes the ids of scene views, so members
    // running different versions would no longer agree on them. The result lies from 1 to
    // `kViewNumbers - 1`: 0 is left out because it means no id.
    uint32_t hash = 2166136261u;
    for (const char c : path) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    uint32_t id = hash % (msg::kViewNumbers - 1) + 1;
    // Equal paths, such as siblings of one name, take the next free ids in the order in which they appear.
    while (views_.contains(id) && views_.at(id)) id = id % (msg::kViewNumbers - 1) + 1;
    return id;
}

Ref<NetworkView> RoomClient::FindView(uint32_t id) const {
    const auto found = views_.find(id);
    return found == views_.end() ? Ref<NetworkView>{} : found->second;
}

// The owner as the relay last announced it. Without such a record, a spawned view belongs to the
// actor in its id and a scene view, whose actor part is 0, to the master. Outside a room
// everything is this member's.
int RoomClient::ConfirmedOwner(uint32_t view) const {
    if (!InRoom()) return LocalActor();
    if (const auto found = owners_.find(view); found != owners_.end() && found->second.owner != 0) {
        return found->second.owner;
    }
    return msg::ActorOfView(view) == 0 ? master_ : msg::ActorOfView(view);
}

// Counts a change that is asked for but not yet confirmed. If member 2 requests a view of member
// 5, this gives 2 at once, while `ConfirmedOwner` gives 5 until `OwnerChanged` arrives.
int RoomClient::OwnerOf(uint32_t view) const {
    if (const auto found = owners_.find(view);
        InRoom() && found != owners_.end() && found->second.claimed != 0) {
        return found->second.claimed;
    }
    return ConfirmedOwner(view);
}

void RoomClient::RequestOwnership(uint32_t view) {
    const World::Scope scope{world_};
    if (!InRoom() || OwnerOf(view) == actor_) return;
    // Takes effect here before the relay answers, so `OwnershipChanged` is called now and again on
    // the answer. Streams from here begin only once the change is confirmed, as the others would
    // ignore them before.
    owners_[view].claimed = actor_;
    SendMessage(msg::TakeOwnership{view});
    OwnershipChanged(view, actor_);
}

void RoomClient::TransferOwnership(uint32_t view, int actor) {
    const World::Scope scope{world_};
    if (!InRoom() || actor == actor_) return;
    // Asks for the confirmed owner: a claim that the relay has not yet granted gives no right to
    // pass the view on.
    if (ConfirmedOwner(view) != actor_)
        return Log::Warning("view {} is not this member's to give away", view);
    if (std::ranges::find(members_, actor, &RoomMember::actor) == members_.end()) {
        return Log::Warning("there is no member {} to give view {} to", actor, view);
    }
    owners_[view].claimed = actor;
    SendMessage(msg::GiveOwnership{view, actor});
    OwnershipChanged(view, actor);
}

// Remote calls

void RoomClient::Send(NetworkView& view, std::string_view method, CallTo to, bool buffered,
                      std::vector<Argument> arguments) {
    const World::Scope scope{world_};
    // What happened here is told even when its component has just gone inactive with it, as a piece's
    // end of touch as it is hidden: whether it is taken is for the others' copies to say.
    const RemoteMethod* listed = nullptr;
    for (const auto& component : view.GetObject().Components()) {
        const auto* callable = dynamic_cast<const RemoteCallable*>(component.get());
        if (callable && (listed = callable->FindRemoteMethod(method))) break;
    }
    if (!listed) return Log::Warning("nothing on {} lets the room call {}", view.GetObject().Path(), method);
    if (!listed->fits(arguments)) return Log::Warning("the arguments of {} are not what it takes", method);
    if (const char* why = CheckArguments(arguments)) return Log::Warning("{} was not sent: {}", method, why);
    if (view.ViewId() == 0) return Log::Warning("{} was not sent: its view has no id yet", method);

    // A call to the master made by the master itself runs here and is not sent. Outside a room
    // nothing is sent, yet a call to All still runs here.
    const bool here = to == CallTo::All || (to == CallTo::Master && IsMaster());
    // Sent before it runs here, so that any calls the method makes in turn reach the relay after
    // it.
    if (InRoom() && !(to == CallTo::Master && IsMaster())) {
        SendMessage(
            msg::Call{view.ViewId(), std::string{method}, to, buffered && to != CallTo::Master, arguments});
    }
    if (here) Dispatch(view, method, arguments, LocalActor());
}

void RoomClient::Dispatch(NetworkView& view, std::string_view method, std::span<const Argument> arguments,
                          int sender) {
    // Saved and put back at the end, because a method may cause another call: once the inner one
    // returns, the outer one sees its own sender again.
    const int outer = std::exchange(callSender_, sender);
    bool listed = false;
    // A copy of the list, as a called method may add or remove components while the loop runs.
    std::vector<Ref<Component>> components;
    for (const auto& component : view.GetObject().Components()) components.emplace_back(component.get());
    for (const Ref<Component>& component : components) {
        auto* callable = dynamic_cast<RemoteCallable*>(component.Get());
        const bool hears =
            callable && (component->IsLive() || (callable->CalledWhileHidden(method) &&
                                                 component->IsEnabled() && !component->IsRetired()));
        const RemoteMethod* found = hears ? callable->FindRemoteMethod(method) : nullptr;
        if (!found) continue;
        // Every component that lists the name is called. One whose arguments do not fit still
        // counts as listed, so a call is warned of for one reason and not for both.
        listed = true;
        if (!found->fits(arguments)) {
            Log::Warning("refused a call of {} on {}: its arguments are not what it takes", method,
                         view.GetObject().Path());
            continue;
        }
        Guarded([&] { found->invoke(*callable, arguments); });
    }
    if (!listed)
        Log::Warning("refused a call of {}: nothing on {} lets the room call it", method,
                     view.GetObject().Path());
    callSender_ = outer;
}

// Streams

void RoomClient::SendVoice(NetworkView& view, uint32_t sequence, Bytes frame) {
    // Tests the confirmed owner, because the receiving side drops voice from anyone else.
    if (!InRoom() || view.ViewId() == 0 || ConfirmedOwner(view.ViewId()) != actor_) return;
    if (frame.empty() || frame.size() > bounds::kVoiceFrame)
        return Log::Warning("a voice frame was not sent");
    SendMessage(msg::Voice{view.ViewId(), sequence, std::move(frame)}, Channel::Unreliable);
}

void RoomClient::SendStreams() {
    std::vector<msg::StreamEntry> entries;
    size_t bytes = 0;
    // Sends what has been gathered and starts a new message; with nothing gathered it does nothing
    // and uses up no sequence number.
    const auto flush = [&] {
        if (entries.empty()) return;
        SendMessage(msg::Stream{++streamSequence_, std::exchange(entries, {})}, Channel::Unreliable);
        bytes = 0;
    };
    for (const auto& [id, view] : views_) {
        // A hidden copy goes on telling where it is, now and then, so that an update lost just before it
        // was hidden comes again: the others read hidden copies too.
        if (!view || !view->IsEnabled() || ConfirmedOwner(id) != actor_) continue;
        const auto streamed = SwitchedOn<Streamed>(view->GetObject());
        if (streamed.empty()) continue;
        StreamWriter writer;
        for (Streamed* component : streamed) Guarded([&] { component->WriteStream(writer); });
        Sent& sent = lastSent_[id];
        // Unchanged values are skipped until the refresh is due. Streams go out unreliably, so
        // without the refresh a lost last update would never be made good.
        if (writer.Values() == sent.values && world_.Now() - sent.at < kStreamRefresh) continue;
        if (const char* why = CheckArguments(writer.Values())) {
            Log::Warning("view {} was not streamed: {}", id, why);
            continue;
        }
        sent = {writer.Values(), world_.Now()};
        // Measured as a message of its own, so the sum errs on the large side. With 4000 bytes
        // gathered, an entry of 200 would pass 4096, so the 4000 are sent first. An entry that is
        // larger than the limit by itself travels alone.
        const size_t size = Encode(msg::Stream{0, {{id, 0, writer.Values()}}}).size();
        if (bytes + size > kStreamBytes || entries.size() == bounds::kStreamEntries) flush();
        bytes += size;
        entries.push_back(
            {id, owners_.contains(id) ? owners_.at(id).changes : 0, std::move(writer.Values())});
    }
    flush();
}

}  // namespace tavik
