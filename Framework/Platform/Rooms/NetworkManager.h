#pragma once

#include "Engine/Rooms/RoomClient.h"
#include "Framework/Platform/Rooms/NetworkSettings.h"

namespace tavik {

/// The application's link to the room's relay: connects, joins the lobby, creates and joins rooms by code,
/// tells the menu when each of these is done, keeps the local player's place in the room (`playerNo`),
/// loads a scene for the whole room and creates network objects. It lives on a child of the platform
/// object, which keeps it across scenes.
///
/// Losing the relay, in a room, in the lobby or before reaching it, sends this member back to the menu,
/// whose error panel says why; without a menu it is logged and the room stops.
class NetworkManager : public Component {
public:
    /// The first one created.
    CLASS_WIDE(Ref<NetworkManager>, Instance);
    /// Where the relay is; the application sets them at its start.
    CLASS_WIDE(NetworkSettings, Settings);

    EVENT(LobbyJoined);
    EVENT(RoomJoined);
    /// With the relay's message.
    EVENT(RoomJoinFailed, std::string);

    /// The master at the time this member joined the room.
    RoomMember MasterPlayer;
    /// Once a network scene load has completed. Handlers are added and removed as on any event.
    Event<> SceneLoaded;

    /// Connects to the relay of the current region; the lobby follows.
    void StartTheGame();
    void StopTheGame();
    /// An empty name does nothing.
    void Createroom(const std::string& CreateRoom);
    void Joinroom(const std::string& JoinRoom);
    /// Loads the scene for the whole room; `SceneLoaded` follows once it is loaded here.
    void ChangeScene(const std::string& sceneName);
    /// On the master only: the network object of that template. Any other member gets none.
    Ref<Object> InstantiatePrefab(const std::string& prefabName);
    Ref<Object> InstantiatePrefab(const std::string& prefabName, Vec3 position, Quat rotation);
    /// Leaves the relay; the next connection goes to the relay of region `reg`.
    void ChangeDevRegion(const std::string& reg);
    OPERATION(StartTheGame);
    OPERATION(StopTheGame);
    OPERATION(Createroom);
    OPERATION(Joinroom);
    OPERATION(ChangeScene);
    OPERATION(ChangeDevRegion);

    /// This member's place in the room's list of members, in the order in which they joined; the room's
    /// creator is normally 0. It keeps its last value after the room, and is 0 before the first.
    int playerNo() const { return PlayerNo; }

    void OnCreate() override;
    void OnStart() override;

private:
    RoomClient& Room() const { return GetWorld().Get<RoomClient>(); }

    void OnConnectedToMaster();
    void OnJoinedLobby();
    void OnJoinedRoom();
    void OnJoinRoomFailed(const std::string& message);
    void OnPlayerEnteredRoom(const RoomMember& member);
    void OnPlayerLeftRoom(const RoomMember& member);
    void OnRelayLost(const std::string& reason);
    void UpdatePlayerNo();
    TimedRoutine WaitForSceneLoaded();

    int PlayerNo = 0;
};

}  // namespace tavik
