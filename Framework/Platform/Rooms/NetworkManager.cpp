/*
 * Turns the room client's reports into this manager's own events and keeps the local member's
 * place and the master on record. StartTheGame only asks for a connection, and callbacks carry it
 * on: once connected, the manager joins the lobby, and when a room is asked for, OnJoinedRoom or
 * OnJoinRoomFailed takes the report. The handlers are added in OnCreate, ahead of any such
 * request. The master's departure and the loss of the relay both end in LeaveForMenu.
 */
#include "Framework/Platform/Rooms/NetworkManager.h"

#include "Framework/Platform/Rooms/MenuLink.h"
#include "Framework/Runtime/PlatformLink.h"

namespace tavik {
namespace {

/// Back to the menu, whose error panel shows `message` when there is one; without a menu the room stops.
void LeaveForMenu(RoomClient& room, const std::string& message) {
    // An empty message means an ordinary return, as when the master leaves; a lost relay comes
    // with a text to show.
    if (MenuLink* menu = MenuLink::Get()) {
        return message.empty() ? menu->BackToMainMenu() : menu->BackToMainMenuWithError(message);
    }
    Log::Error("no menu to return to: the room stops");
    room.Disconnect();
}

}  // namespace

void NetworkManager::OnCreate() {
    if (!Instance()) Instance() = this;
    Log::Info("Network Awake");
    RoomClient& room = Room();
    room.Connected.Add(this, &NetworkManager::OnConnectedToMaster);
    room.LobbyJoined.Add(this, &NetworkManager::OnJoinedLobby);
    room.RoomJoined.Add(this, &NetworkManager::OnJoinedRoom);
    room.JoinFailed.Add(this, &NetworkManager::OnJoinRoomFailed);
    room.MemberEntered.Add(this, &NetworkManager::OnPlayerEnteredRoom);
    room.MemberLeft.Add(this, &NetworkManager::OnPlayerLeftRoom);
    room.Disconnected.Add(this, &NetworkManager::OnRelayLost);
}

void NetworkManager::OnStart() {
    Log::Info("Network Start");
}

void NetworkManager::StartTheGame() {
    RoomClient& room = Room();
    Log::Info("StartGame");
    Log::Info("In lobby: {}", room.InLobby());
    // Members always follow the master's scene: the room client loads it as soon as the relay says.
    const NetworkSettings& settings = Settings();
    const std::string relay = settings.Relay();
    // connectLocal is used only if the settings count as local and it has been set; in every other
    // case connect serves.
    auto connect = settings.IsLocal() && settings.connectLocal ? settings.connectLocal : settings.connect;
    // Without a platform the user name is sent empty, and the connection is still asked for.
    const PlatformLink* platform = PlatformLink::Get();
    room.Connect({.relay = relay, .userName = platform ? platform->UserName() : "", .connect = connect});
    // Only asked for: `Connected` or the loss of the relay follows.
    Log::Info("Connected To Server");
}

void NetworkManager::StopTheGame() {
    // Leaving the relay leaves its lobby too.
    if (Room().IsConnected()) Room().Disconnect();
}

void NetworkManager::Createroom(const std::string& CreateRoom) {
    if (!CreateRoom.empty()) Room().CreateRoom(CreateRoom);
}

void NetworkManager::Joinroom(const std::string& JoinRoom) {
    Room().JoinRoom(JoinRoom);
}

void NetworkManager::ChangeScene(const std::string& sceneName) {
    Room().LoadScene(sceneName);
    WaitForSceneLoaded();
}

TimedRoutine NetworkManager::WaitForSceneLoaded() {
    // Checks once a frame and ends only on exactly 1.0: at 0.99 it goes on waiting.
    while (Room().SceneProgress() != 1.0f) {
        Log::Info("Scene Loaded {}", Room().SceneProgress());
        co_await NextFrame();
    }
    SceneLoaded();
}

Ref<Object> NetworkManager::InstantiatePrefab(const std::string& prefabName) {
    return InstantiatePrefab(prefabName, Vec3{0}, kNoRotation);
}

Ref<Object> NetworkManager::InstantiatePrefab(const std::string& prefabName, Vec3 position, Quat rotation) {
    // When three members run the same step, this check makes it one spawned object instead of
    // three. The other two get an empty reference, so callers must test the result.
    if (!Room().IsMaster()) return {};
    Log::Info("Sim Spawned");
    return Room().Spawn(Template{prefabName}, {position, rotation});
}

void NetworkManager::ChangeDevRegion(const std::string& reg) {
    Room().Disconnect();
    Settings().region = reg;
    // The region is stored even if it has no relay of its own; this check only warns.
    if (!Settings().regions.contains(reg))
        Log::Warning("no relay is set for the region {}: the relay on this machine serves", reg);
}

// What the room client reports

void NetworkManager::OnConnectedToMaster() {
    Room().JoinLobby();
    Log::Info("Join Lobby");
}

void NetworkManager::OnJoinedLobby() {
    Log::Info("Joined Lobby");
    LobbyJoined();
}

void NetworkManager::OnJoinedRoom() {
    Log::Info("Player Joined Room");
    RoomClient& room = Room();
    const auto master = std::ranges::find(room.Members(), room.Master(), &RoomMember::actor);
    // If the list does not hold the master, its actor number is still kept, with an empty string
    // beside it: OnPlayerLeftRoom needs only the number.
    MasterPlayer = master != room.Members().end() ? *master : RoomMember{room.Master(), ""};
    UpdatePlayerNo();
    // Raised last, so that handlers already find MasterPlayer and playerNo() set for this room.
    RoomJoined();
}

void NetworkManager::OnJoinRoomFailed(const std::string& message) {
    Log::Info("Join Room Failed");
    RoomJoinFailed(message);
}

void NetworkManager::OnPlayerEnteredRoom(const RoomMember&) {
    UpdatePlayerNo();
    Log::Info("OnPlayerEnterRoom");
}

void NetworkManager::OnPlayerLeftRoom(const RoomMember& member) {
    // Compared with the master recorded on joining, so it does not matter whom the room client
    // names as master by now. That departure ends the session for this member, and its place is
    // not worked out again.
    if (member.actor == MasterPlayer.actor) {
        Log::Info("master Client left room");
        return LeaveForMenu(Room(), {});
    }
    UpdatePlayerNo();
    Log::Info("OnPlayerLeftRoom");
}

void NetworkManager::OnRelayLost(const std::string& reason) {
    const std::string message = "Disconnected from the room server: " + reason;
    Log::Error("{}", message);
    LeaveForMenu(Room(), message);
}

void NetworkManager::UpdatePlayerNo() {
    const RoomClient& room = Room();
    const auto& members = room.Members();
    const auto found = std::ranges::find(members, room.LocalActor(), &RoomMember::actor);
    // The place is an index, not the actor number: among actors 4, 7 and 9, actor 9 has place 2,
    // and place 1 once 7 is gone from the list. If the local actor is not found, the last place
    // stays.
    if (found != members.end()) PlayerNo = static_cast<int>(found - members.begin());
}

}  // namespace tavik
