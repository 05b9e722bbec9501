/*
 * Walks a developer from the start panel through loading to the lobby, then passes typed room
 * names to the network manager. Failures come back through RoomJoinFailed and open the error
 * panel, whose closing leads back to the lobby.
 */
#include "Framework/Platform/Menus/DeveloperLobby.h"

#include "Framework/Platform/Menus/MainMenuManager.h"
#include "Framework/Platform/Rooms/NetworkManager.h"

namespace tavik {
namespace {

void Switch(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void UI::OnStart() {
    if (const auto network = NetworkManager::Instance())
        network->RoomJoinFailed.Add(this, &UI::OnCreateRoomFailed);
}

void UI::StartButton() {
    const auto network = NetworkManager::Instance();
    // Tested before any panel changes, so without a manager the start panel stays up.
    if (!network) return Log::Warning("There is no network manager");
    Switch(startPanel, false);
    Switch(loadingPanel, true);
    // The lobby panel once the lobby is really there, not before.
    network->LobbyJoined.Once(this, [this] {
        Switch(loadingPanel, false);
        Switch(lobbyPanel, true);
    });
    // Called after the handler above is added, so that a lobby joined at once is not missed.
    network->StartTheGame();
}

void UI::QuitGame() {
    // Only raises a flag; nothing is shut down here.
    MainMenuManager::QuitRequested() = true;
}

void UI::CreateRoom() {
    if (const auto network = NetworkManager::Instance(); network && create) network->Createroom(create->text);
}

void UI::JoinRoom() {
    if (const auto network = NetworkManager::Instance(); network && join) network->Joinroom(join->text);
}

void UI::OnCreateRoomFailed(std::string message) {
    if (errorText) errorText->text = "Failed to Create Room: " + message;
    Switch(errorPanel, true);
}

void UI::CloseErrorScreen() {
    Switch(errorPanel, false);
    Switch(lobbyPanel, true);
}

}  // namespace tavik
