#pragma once

#include "Engine/UI/Graphic.h"
#include "Engine/UI/InputField.h"

namespace tavik {

/// A bare lobby for developers: connect, then create or join a room by the name typed in, straight through
/// the network manager, with an error panel when a room cannot be had.
class UI : public Component {
public:
    OPTIONAL_FIELD(Ref<Object>, startPanel);
    OPTIONAL_FIELD(Ref<Object>, loadingPanel);
    OPTIONAL_FIELD(Ref<Object>, lobbyPanel);
    OPTIONAL_FIELD(Ref<Object>, errorPanel);
    OPTIONAL_FIELD(Ref<InputField>, create);
    OPTIONAL_FIELD(Ref<InputField>, join);
    OPTIONAL_FIELD(Ref<Text>, errorText);

    void OnStart() override;
    void StartButton();
    void QuitGame();
    void CreateRoom();
    void JoinRoom();
    void CloseErrorScreen();
    /// A room that could not be created or joined.
    void OnCreateRoomFailed(std::string message);
    OPERATION(StartButton);
    OPERATION(QuitGame);
    OPERATION(CreateRoom);
    OPERATION(JoinRoom);
    OPERATION(CloseErrorScreen);
};

}  // namespace tavik
