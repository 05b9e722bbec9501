#pragma once

#include "Engine/Rooms/NetworkView.h"
#include "Engine/UI/Graphic.h"

namespace tavik {

class MainMenuManager;

/// The other-modules screen of the menu beside the trainee: one button for each training of the main
/// menu's list, three to a row. A button switches the module; in a shared room the main menu takes the
/// room along. The first switch or exit request counts, and every later one is ignored.
class InGameSimList : public Component, public RemoteCallable {
public:
    Ref<MainMenuManager> menuManager;
    /// Where the rows go.
    OPTIONAL_FIELD(Ref<Object>, target);
    /// A row.
    OPTIONAL_FIELD(Template, horizontalGroup);
    /// A button, with its caption on a child named "Title", a `LevelLoaderRedirect`, and the training's
    /// picture on its second picture.
    OPTIONAL_FIELD(Template, moduleButton);
    /// Shown instead when there is nothing to list, as in a module opened without the menu.
    OPTIONAL_FIELD(Ref<Object>, emptyNote);
    bool exitRequested = false;

    void OnStart() override;

    void OnRequestSimSwitch(int index);
    /// Everyone in the room back to the main menu.
    void OnExitToMainMenu();
    OPERATION(OnRequestSimSwitch);
    OPERATION(OnExitToMainMenu);

    REMOTE_CALLS(OnExitToMainMenuRPC);
    /// Another member has asked the room to leave.
    void OnExitToMainMenuRPC();

private:
    void AddButton(int index, Object& row);
};

}  // namespace tavik
