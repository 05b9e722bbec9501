// The menu's list of trainings, starting one alone or in a shared room, and the way back.
#include "Engine/Core/Content/Content.h"
#include "Engine/Core/World.h"
#include "Engine/Rooms/RoomClient.h"
#include "Framework/Platform/Menus/LevelLoaderRedirect.h"
#include "Framework/Platform/Menus/MainMenuManager.h"
#include "Framework/Platform/Menus/PrologueVoiceOvers.h"
#include "Framework/Platform/Rooms/RoomCommonData.h"
#include "Framework/Platform/SignIn/Platform.h"

namespace tavik {
namespace {

// Null while there is no network manager, so the methods that a button or the runtime can call at
// such a time check it first.
NetworkManager* Network() {
    return NetworkManager::Instance().Get();
}

void SetPicture(Object& entry, const Asset<Texture>& picture) {
    // The picture named so below the entry; else its second, as its frame is the first.
    std::vector<Ref<Image>> images;
    // The entry's own image goes in first and counts as the frame. Without one, the first image
    // found below the entry takes that place.
    if (const auto own = entry.Get<Image>()) images.push_back(own);
    for (const Ref<Image>& image : entry.GetAllInChildren<Image>(Search::All)) {
        if (image->GetObject().name == "Picture") return void(image->sprite = picture);
        // The search may return the entry's own image again. Counted twice, it would fill the
        // second slot and the picture would land on the frame.
        if (images.empty() || image.Get() != images.front().Get()) images.push_back(image);
    }
    if (images.size() < 2) return Log::Warning("The entry {} has no place for a picture", entry.Path());
    images[1]->sprite = picture;
}

}  // namespace

// Appends to the three lists in step, so that one index means the same training in each of them.
// An id that the catalogue lists without a module makes `at` throw.
void MainMenuManager::ListTheCatalogue() {
    const Catalogue& catalogue = GetWorld().GetContent().GetCatalogue();
    for (const std::string& id : catalogue.trainings) {
        const Catalogue::Module& module = catalogue.modules.at(id);
        simNames.push_back(module.title);
        sceneNames.push_back(module.scene);
        prefabs.push_back(Template{module.root});
    }
    picturesToLoad = catalogue.trainings;
    // One empty slot for each training lets LoadNextPicture store by index. A picture that fails
    // to load leaves its slot empty and does not shift the ones after it.
    simImage.assign(picturesToLoad.size(), std::nullopt);
}

// Takes one picture a call, so the caller can spread the work. It returns true for a failed
// picture too: with three trainings, three calls return true and the fourth false.
bool MainMenuManager::LoadNextPicture() {
    if (picturesLoaded >= picturesToLoad.size()) return false;
    // Moves on before the load, so a picture that fails is not tried again and can't hold up the
    // rest.
    const size_t index = picturesLoaded++;
    const std::string& id = picturesToLoad[index];
    // Drawn by the build from the training's own scene.
    try {
        simImage.at(index) = GetWorld().GetContent().Load<Asset<Texture>>(Format("menu/pictures/{}.png", id));
    } catch (const ContentError& error) {
        Log::Warning("The menu shows {} without its picture: {}", id, error.what());
    }
    return true;
}

bool MainMenuManager::InMenuScene() const {
    return GetWorld().SceneName() == MainMenuSceneName;
}

void MainMenuManager::PopulateSimListMenu() {
    if (hasSimListPopulated) return;
    if (!simContent || !horizontalGroup || !simEntryPrefab) {
        return Log::Warning("The menu has nowhere to list its trainings");
    }
    // Two entries share a row. With five trainings `i` runs 0, 2, 4, and the last row holds only
    // entry 4.
    for (size_t i = 0; i < prefabList.size(); i += 2) {
        const Ref<Object> row = GetWorld().Instantiate(horizontalGroup, {.parent = simContent});
        if (!row) return;
        AddSimEntry(static_cast<int>(i), *row);
        if (i + 1 < prefabList.size()) AddSimEntry(static_cast<int>(i + 1), *row);
    }
    // Set only after the last row, so a call that had to give up earlier does not count as done.
    hasSimListPopulated = true;
}

void MainMenuManager::AddSimEntry(int index, Object& row) {
    const Ref<Object> entry = GetWorld().Instantiate(simEntryPrefab, {.parent = &row});
    if (!entry) return;
    // The title may sit on the face of a push button's tile, below the entry.
    for (const Ref<Text>& label : entry->GetAllInChildren<Text>(Search::All)) {
        if (label->GetObject().name == "Title") label->text = prefabList[index].simName;
    }
    if (const auto redirect = entry->Get<LevelLoaderRedirect>()) {
        // The entry carries its place in prefabList, since that is the index OnSceneSelected looks
        // up.
        redirect->index = index;
        redirect->OnClick.Add(this, &MainMenuManager::OnSceneSelected);
    }
    // The picture is read once, as the entry is made. One that is loaded later does not reach an
    // entry already in the list.
    if (static_cast<size_t>(index) < simImage.size() && simImage[index]) SetPicture(*entry, *simImage[index]);
}

// Alone, a choice starts loading the training at once. In Multiplayer it only records the choice
// and draws a room code; the trainer's room is made later, by way of OnStartSessionPressed. No
// mode chosen counts as Solo.
void MainMenuManager::OnSceneSelected(int index) {
    Platform& platform = ThePlatform();
    RoomClient& room = GetWorld().Get<RoomClient>();
    const bool known = index >= 0 && static_cast<size_t>(index) < prefabList.size();
    switch (currentMode) {
    case e_ModeNames::None:
    case e_ModeNames::Solo:
        if (!known) return;
        selectedModule = index;
        platform.multiplayerEnabled = false;
        room.SetOffline(true);
        OpenScreen(e_ScreenNames::none);
        LoadAsyncScene(prefabList[index].sceneName, {prefabList[index].prefab});
        // May follow the call above, because LoadAsyncScene waits at least one frame before
        // onSceneLoaded reads this index.
        selectedSimIndex = index;
        return;
    case e_ModeNames::Multiplayer:
        if (!known) return;
        Log::Info("Multiplayer");
        room.SetOffline(false);
        platform.multiplayerEnabled = true;
        OpenScreen(e_ScreenNames::loading);
        // Drawn here and kept, because OnLobbyJoined creates the room with this same string. The
        // code the trainer reads out is therefore the one trainees have to type.
        roomCode = PlatformFunctions::GenerateRandomRoomName(PlatformFunctions::CodeDraw());
        if (roomCodeText) roomCodeText->text = roomCode;
        if (trainingNameText) trainingNameText->text = prefabList[index].simName;
        if (moduleImage && static_cast<size_t>(index) < simImage.size() && simImage[index]) {
            moduleImage->sprite = *simImage[index];
        }
        selectedSimIndex = selectedModule = index;
        if (platform.userRole.Get() == e_UserRole::trainer) {
            if (simListTitle) simListTitle->text = multiplayerTrainerText;
            OpenScreen(e_ScreenNames::startSession);
        }
        return;
    case e_ModeNames::Profile: return;
    }
}

// A shared room

void MainMenuManager::OnStartSessionPressed() {
    if (!Network()) return ShowError("There is no connection to the room server");
    // Clears the listeners of an earlier attempt, so that pressing twice does not leave them
    // registered twice.
    ForgetRoomAttempt();
    creatingRoom = true;
    Network()->LobbyJoined.Add(this, &MainMenuManager::OnLobbyJoined);
    // A code that is taken, or any other refusal, comes back as a failed join.
    Network()->RoomJoinFailed.Add(this, &MainMenuManager::OnRoomJoinFailed);
    OpenScreen(e_ScreenNames::loading);
    Connect();
}

void MainMenuManager::OnJoinSessionPressed() {
    if (!Network()) return ShowError("There is no connection to the room server");
    ForgetRoomAttempt();
    // Sends OnLobbyJoined down the joining road, which also starts listening for a failed join.
    creatingRoom = false;
    Network()->LobbyJoined.Add(this, &MainMenuManager::OnLobbyJoined);
    OpenScreen(e_ScreenNames::cancelJoin);
    Connect();
}

// Callers add their listeners and set creatingRoom first, because this may run OnLobbyJoined
// before it returns.
void MainMenuManager::Connect() {
    // A connection that was given up while it was being made still reaches the lobby: carry on from there.
    if (GetWorld().Get<RoomClient>().InLobby()) return OnLobbyJoined();
    Network()->StartTheGame();
}

void MainMenuManager::OnLobbyJoined() {
    Log::Info("OnLobby Joined");
    NetworkManager& network = *Network();
    // One attempt answers to one lobby. Left in place, the listener would create or join a room
    // again at the next one.
    network.LobbyJoined.Remove(this, &MainMenuManager::OnLobbyJoined);
    network.RoomJoined.Add(this, &MainMenuManager::OnRoomJoined);
    if (creatingRoom) return network.Createroom(roomCode);
    Log::Info("Lobby joined");
    // Removing before adding keeps a single registration, so one failure is handled once.
    network.RoomJoinFailed.Remove(this, &MainMenuManager::OnRoomJoinFailed);
    network.RoomJoinFailed.Add(this, &MainMenuManager::OnRoomJoinFailed);
    network.Joinroom(joinSessionCodeText ? joinSessionCodeText->text : "");
}

void MainMenuManager::OnRoomJoined() {
    Log::Info("On Room Joined");
    NetworkManager& network = *Network();
    network.RoomJoined.Remove(this, &MainMenuManager::OnRoomJoined);
    network.RoomJoinFailed.Remove(this, &MainMenuManager::OnRoomJoinFailed);
    Log::Info("{}", selectedSimIndex);
    JoinedEvent();
    // Only the one who created the room picks its scene; a trainee goes straight on to closing the
    // menu.
    if (creatingRoom && selectedSimIndex >= 0 && static_cast<size_t>(selectedSimIndex) < prefabList.size()) {
        // Added before the scene change is asked for, so that the end of that load can't be
        // missed.
        network.SceneLoaded.Add(this, &MainMenuManager::onSceneLoaded);
        network.ChangeScene(prefabList[selectedSimIndex].sceneName);
        if (RoomCommonData::Instance()) RoomCommonData::Instance()->ShareModuleIndex();
    }
    if (prologueVO) prologueVO->StopVoiceOverSet();
    OpenScreen(e_ScreenNames::none);
}

void MainMenuManager::OnRoomJoinFailed(std::string message) {
    // The listeners go before the connection is stopped, so nothing that stopping raises can reach
    // this attempt again.
    ForgetRoomAttempt();
    ShowError(message);
    Network()->StopTheGame();
    OnModeSelect(e_ModeNames::Multiplayer);
}

// Ends the attempt in the same order as a failed join, but shows no message.
void MainMenuManager::CancelJoiningRoom() {
    ForgetRoomAttempt();
    if (Network()) Network()->StopTheGame();
    OnModeSelect(e_ModeNames::Multiplayer);
}

// Can be called at any stage of an attempt, whichever of the three listeners are registered by
// then. It leaves SceneLoaded alone, which belongs to the scene change after the join.
void MainMenuManager::ForgetRoomAttempt() {
    NetworkManager* network = Network();
    if (!network) return;
    network->LobbyJoined.Remove(this, &MainMenuManager::OnLobbyJoined);
    network->RoomJoined.Remove(this, &MainMenuManager::OnRoomJoined);
    network->RoomJoinFailed.Remove(this, &MainMenuManager::OnRoomJoinFailed);
}

// Scenes

void MainMenuManager::ChangeScene(const std::string& sceneName) {
    LoadAsyncScene(sceneName);
}

// The arguments are taken by value because the routine runs on over later frames, when a string
// the caller passed by reference may be gone.
TimedRoutine MainMenuManager::LoadAsyncScene(std::string sceneNamee, std::vector<Template> upcoming) {
    const std::shared_ptr<const SceneLoad> load = GetWorld().LoadScene(sceneNamee, std::move(upcoming));
    if (!justGotBack && prologueVO) prologueVO->StopVoiceOverSet();
    Log::Info("start loading");
    while (!load->done) {
        Log::Info("progress: {}", load->progress);
        co_await NextFrame();
    }
    Log::Info("finish loading");
    if (!load->faults.empty()) {
        // The scene that was open stays: say so, and go back to the list.
        Log::Error("{} could not be opened: {}", sceneNamee, load->faults.front().message);
        // Cleared here as well, or the next training opened would be taken for a way back and its
        // root would not be made.
        justGotBack = false;
        OnModeSelect(currentMode == e_ModeNames::None ? e_ModeNames::Solo : currentMode);
        ShowError("This training could not be opened");
        co_return;
    }
    SceneLoaded();
    // Read before it is cleared: it decides below whether a training's root has to follow. On the
    // way back to the menu there is none.
    const bool intoModule = !justGotBack;
    justGotBack = false;
    // The exchange empties the message as it is shown, so a later load does not show it again.
    if (!pendingError.empty()) ShowError(std::exchange(pendingError, ""));
    // The module's root is made in the next frame: the one that opened the scene ran all its hooks.
    if (!intoModule) co_return;
    co_await NextFrame();
    onSceneLoaded();
}

// Makes the chosen training's root once its scene is in. Alone, LoadAsyncScene calls it; in a room
// the network's SceneLoaded does, for the one who asked for the scene.
void MainMenuManager::onSceneLoaded() {
    if (selectedSimIndex < 0 || static_cast<size_t>(selectedSimIndex) >= prefabList.size()) return;
    const Template& prefab = prefabList[selectedSimIndex].prefab;
    if (ThePlatform().multiplayerEnabled) {
        if (Network()) {
            // Listens for one load only. Otherwise each later scene of the room would create the
            // sim once more.
            Network()->SceneLoaded.Remove(this, &MainMenuManager::onSceneLoaded);
            Log::Info("{}", selectedSimIndex);
            activeSim = Network()->InstantiatePrefab(prefab.name);
        }
        return;
    }
    activeSim = GetWorld().Instantiate(prefab);
}

void MainMenuManager::BackToMainMenu() {
    // Has to be set before LoadAsyncScene starts, which then leaves the voice-over playing and
    // makes no training root.
    justGotBack = true;
    Platform& platform = ThePlatform();
    if (platform.multiplayerEnabled) {
        OnModeSelect(e_ModeNames::Multiplayer);
        ForgetRoomAttempt();
        if (Network()) Network()->StopTheGame();
    } else {
        OnModeSelect(e_ModeNames::Solo);
    }
    // The menu scene brings a new one, alone as in a room.
    if (const auto data = RoomCommonData::Instance()) data->GetObject().Destroy();
    LoadAsyncScene(MainMenuSceneName);
}

void MainMenuManager::BackToMainMenuWithError(const std::string& message) {
    if (InMenuScene()) {
        // Still in the menu, such as a relay that can't be reached: no scene to leave, only the attempt.
        ForgetRoomAttempt();
        if (Network()) Network()->StopTheGame();
        OnModeSelect(currentMode == e_ModeNames::None ? e_ModeNames::Multiplayer : currentMode);
        return ShowError(message);
    }
    pendingError = message;
    BackToMainMenu();
}

// Takes one of three roads: alone it loads the training's scene; in a room it changes the room's
// scene if the training needs another, or swaps the sim in place if the scene is the same. An
// index outside the list, such as -1, is stored and shared but loads nothing.
void MainMenuManager::ChangeSim(int index) {
    // Stored first, because onSceneLoaded and InstantiateSimPrefab run later and take the training
    // from here, not from an argument.
    selectedSimIndex = index;
    if (RoomCommonData::Instance()) RoomCommonData::Instance()->ShareModuleIndex();
    if (index < 0 || static_cast<size_t>(index) >= prefabList.size()) return;
    if (!ThePlatform().multiplayerEnabled) {
        LoadAsyncScene(prefabList[index].sceneName, {prefabList[index].prefab});
        return;
    }
    if (prefabList[index].sceneName != GetWorld().SceneName() && Network()) {
        // Another scene: the room loads it first, and its sim is created once it is there.
        if (activeSim) Network()->GetWorld().Get<RoomClient>().Despawn(activeSim);
        // If another training is chosen before the last scene is in, the listener is still there.
        // Adding it a second time would create two sims.
        Network()->SceneLoaded.Remove(this, &MainMenuManager::onSceneLoaded);
        Network()->SceneLoaded.Add(this, &MainMenuManager::onSceneLoaded);
        Network()->ChangeScene(prefabList[index].sceneName);
        return;
    }
    if (const auto data = RoomCommonData::Instance()) {
        data->GrabChecked.Remove(this, &MainMenuManager::InstantiateSimPrefab);
        // Registered before the check is started, so its answer finds InstantiateSimPrefab
        // listening, and once only.
        data->GrabChecked.Add(this, &MainMenuManager::InstantiateSimPrefab);
        data->CheckForGrabbedItems();
    }
}

void MainMenuManager::InstantiateSimPrefab() {
    if (const auto data = RoomCommonData::Instance()) {
        // One check leads to one swap; a check started for another reason must not create the sim
        // again.
        data->GrabChecked.Remove(this, &MainMenuManager::InstantiateSimPrefab);
    }
    if (!Network() || selectedSimIndex < 0 || static_cast<size_t>(selectedSimIndex) >= prefabList.size())
        return;
    // The old sim leaves the room before activeSim is overwritten, since that is the only
    // reference kept here to despawn it by.
    if (activeSim) GetWorld().Get<RoomClient>().Despawn(activeSim);
    activeSim = Network()->InstantiatePrefab(prefabList[selectedSimIndex].prefab.name);
}

void MainMenuManager::SetSelectedMouduleIndex(int val) {
    selectedModule = val;
    selectedSimIndex = val;
    // Raised after both indices are set, so a listener that reads them from the menu finds the new
    // value.
    indexChanged(val);
}

}  // namespace tavik
