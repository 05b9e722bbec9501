#pragma once

#include <filesystem>
#include <functional>

#include "Engine/Core/World.h"
#include "Framework/Runtime/PlatformLink.h"
#include "Services/Training/LocalService.h"
#include "Services/Training/Store.h"
#include "Tools/Playthrough/Report.h"
#include "Tools/Playthrough/Trainee.h"

namespace tavik {

/// Whether a module is a training of the product, which is started from the menu and posts its answers,
/// rather than an example that opens on its own: its scene has a build index below the examples'.
bool StartsFromTheMenu(Content& content, const std::string& module);

/// The training service on loopback with a database of its own in a fresh folder, which one trainee or a
/// whole classroom signs in to. It reads its step texts from `contentFolder`.
class LoopbackService {
public:
    explicit LoopbackService(const std::string& contentFolder);
    ~LoopbackService();
    LoopbackService(const LoopbackService&) = delete;
    LoopbackService& operator=(const LoopbackService&) = delete;

    LocalService& Service() { return *service_; }
    std::filesystem::path Folder() const { return folder_; }
    std::string DatabaseFile() const { return (folder_ / "training.db").string(); }

private:
    std::filesystem::path folder_;
    std::optional<LocalService> service_;
};

/// The road a trainee takes to a training: a device registered with the training service, the sign-in as
/// the application does it, and the menu's list, turned and pressed by the trainee; in a room, the
/// Multiplayer tab, where a trainer opens a room and a trainee joins it by its code. Afterwards it tells
/// which of the training's evaluation answers the service does not hold for this user.
class MenuRoad {
public:
    /// Alone, as on the application's first start: a service of its own, whose trainer this device is.
    /// Before any scene: the world's preferences, and the platform's settings.
    MenuRoad(World& world, const std::string& module, const std::string& contentFolder);
    /// One member of a classroom that shares `service`: the device of `userName`, a trainer or a trainee.
    MenuRoad(World& world, const std::string& module, std::shared_ptr<LoopbackService> service,
             const std::string& userName, e_UserRole role);
    MenuRoad(const MenuRoad&) = delete;
    MenuRoad& operator=(const MenuRoad&) = delete;

    /// Opens the menu and runs `frame` until it shows the list of trainings. Throws `Stuck`.
    void SignIn(const std::function<void()>& frame);
    /// Turns the list's pages to the module's tile and pushes it with a fingertip, or clicks it with the ray
    /// when the module is started again, then runs `frame` until the module's scene is open. Throws `Stuck`.
    void Start(Trainee& trainee, const std::function<void()>& frame);
    /// Goes back to the menu, by the module's own way back if it stands one, and runs `frame` until the list
    /// is shown. Throws `Stuck`.
    void BackToMenu(Trainee& trainee, const std::function<void()>& frame);

    /// Clicks the Multiplayer tab with the ray and runs `frame` until it shows what this user does there: the
    /// list of trainings for a trainer, the field for a room's code for a trainee. Throws `Stuck`.
    void ToRooms(Trainee& trainee, const std::function<void()>& frame);
    /// The trainer, on the Multiplayer tab: clicks the module's tile with the ray and reads the new room's
    /// code off the screen that follows. Throws `Stuck`.
    std::string ChooseForRoom(Trainee& trainee, const std::function<void()>& frame);
    /// The trainer: clicks the key that starts the room with the ray, and runs `frame` until the module's
    /// scene is open.
    void OpenRoom(Trainee& trainee, const std::function<void()>& frame);
    /// A trainee, on the Multiplayer tab: types the code, clicks Join with the ray, and runs `frame` until
    /// the room's scene is open. Throws `Stuck`.
    void JoinRoom(Trainee& trainee, const std::string& code, const std::function<void()>& frame);

    /// After the module's end: runs `frame` until every answer of its evaluation, if it has one, is in the
    /// service's database under this user and the scene's build index, for at most `patience` of the
    /// world's time. Returns what is missing, or nothing.
    std::string MissingAnswers(const std::function<void()>& frame, std::chrono::seconds patience = 10s);

    const std::string& UserName() const { return userName_; }
    /// Seconds on the wall clock from opening the menu to its list of trainings.
    double SignInSeconds() const { return signInSeconds_; }

private:
    /// Turns the list's pages to the module's tile and pushes it, by fingertip or by ray.
    void PushTile(Trainee& trainee, Action::Kind how);
    void AwaitModule(const std::function<void()>& frame, const std::string& after);

    World& world_;
    std::string module_;
    std::shared_ptr<LoopbackService> service_;
    std::string userName_;
    double signInSeconds_ = 0;
    int started_ = 0;
};

}  // namespace tavik
