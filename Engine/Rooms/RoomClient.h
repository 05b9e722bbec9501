#pragma once

#include <deque>
#include <unordered_map>

#include "Engine/Core/World.h"
#include "Engine/Rooms/Protocol/Endpoint.h"
#include "Engine/Rooms/Protocol/Message.h"

namespace tavik {

class NetworkView;

using RoomMember = msg::Member;
using CallTo = msg::To;

struct RoomSettings {
    /// "HOST:PORT" of the relay.
    std::string relay = "127.0.0.1:5056";
    /// What the others see of this member.
    std::string userName;
    /// Opens the connection; over ENet unless something else is given, such as a simulated network.
    std::function<std::unique_ptr<ClientEndpoint>(const std::string& relay)> connect;
    /// How often the values of this member's views are streamed.
    Seconds sendInterval = 50ms;
    Seconds pingInterval = 1s;
};

/// This world's link to a relay: connection, lobby, rooms by code, members and the master, network views,
/// remote calls, network objects, ownership, streamed values and scene loading for the whole room.
///
/// Everything the relay says is handled between frames, on the main thread, and nothing here waits: each
/// request is answered by an event in a later frame. Remote calls and network objects that arrive while a
/// scene is loading wait for it. Offline, calls to all reach only this member and every view is its own.
class RoomClient : public System {
public:
    RoomClient();
    ~RoomClient() override;

    /// The current world's.
    static RoomClient& Current() { return PerWorld<RoomClient>(); }

    // Connection

    /// `Connected` follows, or `Disconnected` with the reason.
    void Connect(RoomSettings settings);
    /// Leaves the room and the relay, without raising `Disconnected`.
    void Disconnect();
    void JoinLobby();
    /// `RoomJoined` follows, or `JoinFailed` with a message to show.
    void CreateRoom(const std::string& code);
    void JoinRoom(const std::string& code);
    /// Back to the lobby; the room's network objects go.
    void LeaveRoom();
    /// Offline, calls and network objects stay on this member; going offline leaves the relay.
    void SetOffline(bool offline);

    bool IsOffline() const { return offline_; }
    /// Connected to the relay, in a room or not.
    bool IsConnected() const { return state_ >= State::Connected; }
    bool InLobby() const { return state_ == State::InLobby; }
    bool InRoom() const { return state_ == State::InRoom; }
    const std::string& RoomCode() const { return code_; }
    /// The latest measure, smoothed; 0 before the first.
    int RoundTripMs() const { return static_cast<int>(roundTripMs_ + 0.5); }
    /// This member's actor number in its room; 1 offline and outside rooms.
    int LocalActor() const { return InRoom() ? actor_ : 1; }
    /// In actor order, which is the order in which they joined.
    const std::vector<RoomMember>& Members() const { return members_; }
    int Master() const { return InRoom() ? master_ : LocalActor(); }
    bool IsMaster() const { return Master() == LocalActor(); }

    // Scenes

    /// Loads a scene for every member of the room: only the master may. Those who join later load it too.
    void LoadScene(const std::string& scene);
    /// How far the loading of a scene for the room has come: 1 when there is none under way.
    float SceneProgress() const;

    // Network objects

    /// Makes a copy of a template on every member of the room, and on those who join later. Its views
    /// are this member's. Gives an empty handle for a faulty template, or outside a room and not offline.
    Ref<Object> Spawn(const Template& source, const Pose& pose = {});
    /// Destroys a network object everywhere, with every buffered call to its views.
    void Despawn(ObjectRef object);

    // Views

    Ref<NetworkView> FindView(uint32_t id) const;
    int OwnerOf(uint32_t view) const;
    /// Takes a view's ownership, as touching an object does. This member owns it at once.
    void RequestOwnership(uint32_t view);
    /// Gives a view that this member owns to another member.
    void TransferOwnership(uint32_t view, int actor);
    /// Calls a function that a component of the view's object lists with `REMOTE_CALLS`. Calls to all and
    /// to the master (when that is this member) run here at once. Buffered calls also reach later joiners.
    void Send(NetworkView& view, std::string_view method, CallTo to, bool buffered,
              std::vector<Argument> arguments);
    /// While a remote call runs: the actor number of the member that sent it.
    int CallSender() const { return callSender_; }
    /// Sends one compressed frame of voice through a view of this member, unreliably: those who hear it put
    /// the frames back in order by `sequence` and make up for the missing ones.
    void SendVoice(NetworkView& view, uint32_t sequence, Bytes frame);

    Event<> Connected;
    Event<> LobbyJoined;
    Event<> RoomJoined;
    Event<> RoomLeft;
    Event<std::string> JoinFailed;
    Event<RoomMember> MemberEntered;
    Event<RoomMember> MemberLeft;
    Event<int> MasterChanged;
    /// With the reason, to show.
    Event<std::string> Disconnected;
    /// A view's owner, by actor number.
    Event<uint32_t, int> OwnershipChanged;

    void BeforeFrame() override;
    void AfterFrame() override;

private:
    friend class NetworkView;

    enum class State { Disconnected, Connecting, Connected, InLobby, Joining, InRoom };
    struct Ownership {
        int owner = 0;  // What the relay said; 0 is the default owner.
        uint32_t changes = 0;
        int claimed = 0;  // Taken here, and not yet confirmed.
    };

    void Register(NetworkView& view);
    void Unregister(NetworkView& view);
    uint32_t SceneViewId(const NetworkView& view) const;

    void Later(std::function<void()> work);
    void SendMessage(const Message& message, Channel channel = Channel::Reliable);
    void Receive(const NetEvent& event);
    void Lost(std::string reason);
    void ResetRoom();
    bool Holds(const Message& message) const;
    void ReleaseHeld();
    bool IsLoading() const;
    void StartLoading(const std::string& scene);
    bool IsKnownScene(const std::string& scene) const;
    bool IsKnownTemplate(const std::string& name) const;
    int ConfirmedOwner(uint32_t view) const;
    void Dispatch(NetworkView& view, std::string_view method, std::span<const Argument> arguments,
                  int sender);
    void SendStreams();

    void On(msg::Welcome&);
    void On(msg::LobbyJoined&);
    void On(msg::RoomJoined& joined);
    void On(msg::JoinFailed& failed);
    void On(msg::MemberEntered& entered);
    void On(msg::MemberLeft& left);
    void On(msg::MasterChanged& changed);
    void On(msg::CallFrom& call);
    void On(msg::SpawnFrom& spawn);
    void On(msg::DespawnFrom& despawn);
    void On(msg::OwnerChanged& changed);
    void On(msg::StreamFrom& stream);
    void On(msg::SceneChanged& changed);
    void On(msg::Pong& pong);
    void On(msg::Refused& refused);
    void On(msg::VoiceFrom& voice);
    void On(auto&);

    World& world_;
    RoomSettings settings_;
    std::unique_ptr<ClientEndpoint> endpoint_;
    State state_ = State::Disconnected;
    bool offline_ = false;
    bool lobby_ = false;
    std::string refusal_;
    std::vector<std::function<void()>> later_;

    std::string code_;
    int actor_ = 0;
    int master_ = 0;
    std::vector<RoomMember> members_;
    double roundTripMs_ = 0;
    Seconds lastPing_{-1e9};
    Seconds lastStream_{0};
    int callSender_ = 0;

    std::map<uint32_t, Ref<NetworkView>> views_;  // In order, so that every run streams alike.
    std::unordered_map<uint32_t, Ownership> owners_;
    /// The network objects of the room, by the id of their first view.
    std::unordered_map<uint32_t, Ref<Object>> spawned_;
    uint32_t nextViewNumber_ = 1;

    std::shared_ptr<const SceneLoad> sceneLoad_;
    std::deque<Message> held_;
    uint32_t streamSequence_ = 0;
    std::unordered_map<int, uint32_t> lastSequence_;
    struct Sent {
        std::vector<Argument> values;
        Seconds at{0};
    };
    std::unordered_map<uint32_t, Sent> lastSent_;
};

}  // namespace tavik
