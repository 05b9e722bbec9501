#pragma once

#include "Engine/UI/Graphic.h"
#include "Engine/UI/InputField.h"
#include "Framework/Platform/Menus/MenuNames.h"
#include "Framework/Platform/Rooms/MenuLink.h"

namespace tavik {

class Platform;
class PrologueVoiceOvers;
class UIFunctions;

/// One training the menu offers: its name in the list, its scene and its root template.
struct s_PrefabList {
    std::string simName;
    std::string sceneName;
    Template prefab;
};

/// The menu of the first scene: one screen at a time on a panel in front of the user. It leads the user
/// through sign-in by way of the platform object, switches between the tabs Solo, Multiplayer and Profile,
/// lists the trainings, starts the chosen one alone or in a shared room (the trainer creates the room with
/// a fresh code, a trainee joins it by that code), and brings the user back. It lasts across scenes.
class MainMenuManager : public Component, public MenuLink {
public:
    CLASS_WIDE(Ref<MainMenuManager>, Instance);
    /// Set by the exit button; the application ends after the frame.
    CLASS_WIDE(bool, QuitRequested, false);

    FIELD(bool, bottomPanelEnabled, true);

    // The screens.
    OPTIONAL_FIELD(Ref<Object>, loginPanel);
    OPTIONAL_FIELD(Ref<Object>, loginDevicePanel);
    OPTIONAL_FIELD(Ref<Object>, mainMenu);
    OPTIONAL_FIELD(Ref<Object>, simListPanel);
    OPTIONAL_FIELD(Ref<Object>, startSessionPanel);
    OPTIONAL_FIELD(Ref<Object>, joinSessionPanel);
    OPTIONAL_FIELD(Ref<Object>, loadingPanel);
    OPTIONAL_FIELD(Ref<Object>, applicationPINPanel);
    OPTIONAL_FIELD(Ref<Object>, otpPanel);
    OPTIONAL_FIELD(Ref<Object>, categoryPanel);
    /// The tab bar.
    OPTIONAL_FIELD(Ref<Object>, bottomPanel);
    OPTIONAL_FIELD(Ref<Object>, profilePanel);
    OPTIONAL_FIELD(Ref<Object>, cancelJoinPanel);
    OPTIONAL_FIELD(Ref<Object>, device_OTPpanel);
    OPTIONAL_FIELD(Ref<Object>, device_LoginPanel);
    OPTIONAL_FIELD(Ref<Object>, device_ForgotPasswordPanel);
    OPTIONAL_FIELD(Ref<Object>, device_ResetOTPSentPanel);

    OPTIONAL_FIELD(Ref<Text>, userNameText);
    OPTIONAL_FIELD(Ref<Text>, deviceIdText);
    OPTIONAL_FIELD(Ref<Text>, simListTitle);
    OPTIONAL_FIELD(Ref<Text>, errorText);
    FIELD(std::string, soloText, "Train on your own");
    FIELD(std::string, multiplayerTrainerText, "Create a session for Trainee");

    OPTIONAL_FIELD(Ref<InputField>, loginUserNameText);
    OPTIONAL_FIELD(Ref<InputField>, loginDeviceUserNameText);
    OPTIONAL_FIELD(Ref<InputField>, loginPasswordText);
    OPTIONAL_FIELD(Ref<InputField>, loginDeviceOTPText);
    OPTIONAL_FIELD(Ref<InputField>, applicationPINText);
    OPTIONAL_FIELD(Ref<InputField>, deviceOTPText);
    OPTIONAL_FIELD(Ref<InputField>, forgotPassUsernameText);
    OPTIONAL_FIELD(Ref<InputField>, forgotPassEmailText);

    OPTIONAL_FIELD(Ref<Object>, backButton);
    OPTIONAL_FIELD(Ref<Object>, userInfoPanel);
    OPTIONAL_FIELD(Ref<Object>, errorPanel);
    OPTIONAL_FIELD(Ref<Object>, serverRegionHeader);
    OPTIONAL_FIELD(Ref<Object>, serverRegionOptions);
    /// The on-screen keyboard, shown with the screens that have fields to type into.
    OPTIONAL_FIELD(Ref<Object>, keyboard);
    /// On the error panel, only when the service could not be reached at the start.
    OPTIONAL_FIELD(Ref<Object>, retryButton);

    e_ModeNames currentMode = e_ModeNames::None;
    Ref<UIFunctions> uiFunctions;
    e_ScreenNames currentScreen = e_ScreenNames::loading;
    std::string filledUsername;
    Ref<PrologueVoiceOvers> prologueVO;

    // The trainings.
    /// Each time a scene load that this menu started is done.
    EVENT(SceneLoaded);
    FIELD(std::string, MainMenuSceneName, "Menu");
    // The trainings, one index for each: the catalogue's, in its order, unless the scene names its own.
    OPTIONAL_FIELD(std::vector<std::string>, simNames);
    OPTIONAL_FIELD(std::vector<std::string>, sceneNames);
    OPTIONAL_FIELD(std::vector<Template>, prefabs);
    /// Where an entry has none, its picture stays as the entry template has it.
    OPTIONAL_FIELD(std::vector<std::optional<Asset<Texture>>>, simImage);
    Ref<Object> activeSim;
    OPTIONAL_FIELD(Ref<Object>, simContent);
    OPTIONAL_FIELD(Template, horizontalGroup);
    OPTIONAL_FIELD(Template, simEntryPrefab);
    OPTIONAL_FIELD(Ref<Text>, trainingNameText);
    OPTIONAL_FIELD(Ref<Image>, moduleImage);
    OPTIONAL_FIELD(Ref<InputField>, joinSessionCodeText);
    /// The trainer reads the new room's code here, to tell the trainees.
    OPTIONAL_FIELD(Ref<Text>, roomCodeText);
    int selectedSimIndex = -1;
    std::string roomCode;
    int selectedModule = -1;
    std::vector<s_PrefabList> prefabList;
    bool hasSimListPopulated = false;
    EVENT(JoinedEvent);
    bool justGotBack = false;
    EVENT(indexChanged, int);

    int ExecutionOrder() const override { return order::kPlatform + 1; }
    /// Reads the catalogue's trainings and draws in their pictures a few at a time while the menu's scene
    /// loads, so that no frame of it decodes them all.
    bool OnPrepare(size_t budget, size_t& spent) override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // Screens and modes
    void OpenScreen(e_ScreenNames name);
    /// A message of at most one character says "Something went wrong".
    void ShowError(const std::string& message);
    void CloseError();
    void OnModeSelect(e_ModeNames mode);
    Routine DelayedScreenOpen(e_ScreenNames name, int delayAmount);
    void UpdateProfileSettingForTrainee();
    void ExitSim();
    /// Starts the sign-in road again from the device check, as at the start; the error panel's retry.
    void RetrySignIn();
    OPERATION(CloseError);
    OPERATION(ExitSim);
    OPERATION(RetrySignIn);

    // Sign-in
    void OnBackPressed();
    void OnLoginSubmit();
    void OnLogoutSubmit();
    void OnApplicationPINSubmitted();
    void OnOtpSubmitted();
    void OnDeviceOTPEntered();
    void OnUsernameEmailSubmitted();
    void OnContinueToLoginSelected();
    void OnForgotPasswordSelected();

    // The trainings
    void PopulateSimListMenu();
    /// Fills the lists of trainings from the catalogue's; their pictures, which the build drew of them,
    /// are loaded one by one after.
    void ListTheCatalogue();
    /// Loads the next picture of the catalogue's trainings that is not loaded yet; false once all are.
    bool LoadNextPicture();
    void OnSceneSelected(int index);
    void OnStartSessionPressed();
    void OnJoinSessionPressed();
    void CancelJoiningRoom();
    OPERATION(CancelJoiningRoom);
    void OnLobbyJoined();
    void OnRoomJoined();
    void OnRoomJoinFailed(std::string message);
    void ChangeScene(const std::string& sceneName);
    /// Opens a scene over the next frames; `upcoming` names the chosen training's root, which is read and
    /// prepared with it, so that making it once the scene is in takes no long frame.
    TimedRoutine LoadAsyncScene(std::string sceneNamee, std::vector<Template> upcoming = {});
    void onSceneLoaded();
    void ChangeSim(int index);
    void InstantiateSimPrefab();

    // What the room and the runtime ask of the menu
    void BackToMainMenu() override;
    void BackToMainMenuWithError(const std::string& message) override;
    int selectedModuleIndex() const override { return selectedModule; }
    void SetSelectedMouduleIndex(int val) override;
    Ref<Object> playerRigPrefab() const override { return rig; }
    void KeepRig(Ref<Object> kept) { rig = kept; }

private:
    Platform& ThePlatform() const;
    void SetupButtonEvents();
    void OnDeviceIdValidationRecieved(bool existing);
    void OnDeviceIdValidationFailed(std::string message);
    void SetupPlatformEventsForUsernameRegistration();
    void OnAuthenticationResponseReceived(bool existing);
    void LoginComplete();
    void PlayerInformationReceived(bool tokenValid);
    Routine FinishLoginActivites();
    void OnLoggedIn(std::optional<std::string> userName, std::optional<std::string> errorMsg);
    void OnDeviceValidateComplete(std::optional<std::string> response);
    void OnOTPRequestDone(std::string deviceid);
    void OnOTPRequestFailed(std::string message);
    void OnPincodeRequestComplete(std::optional<std::string> token);
    void OnResetMailSent(bool successful, std::string msg);
    void LogoutComplete();
    void AddSimEntry(int index, Object& row);
    /// Stops listening to the room's answers: a join or creation that failed or was given up.
    void ForgetRoomAttempt();
    /// Connects to the room server, whose lobby `OnLobbyJoined` hears.
    void Connect();
    /// Whether the menu's own scene is the one open.
    bool InMenuScene() const;
    /// The room's scene is loaded again for another training: its sim follows.
    void OnRoomSceneChanged();

    Ref<Object> rig;
    /// Shown once the menu scene is back.
    std::string pendingError;
    /// The trainer's attempt creates the room; a trainee's joins one.
    bool creatingRoom = false;

    std::vector<std::string> picturesToLoad;
    size_t picturesLoaded = 0;
};

}  // namespace tavik
