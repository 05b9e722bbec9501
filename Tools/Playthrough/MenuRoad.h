#pragma once

#include <filesystem>
#include <functional>

#include "Engine/Core/World.h"
#include "Services/Training/LocalService.h"
#include "Services/Training/Store.h"
#include "Tools/Playthrough/Report.h"
#include "Tools/Playthrough/Trainee.h"

namespace tavik {

/// Whether a module is a training of the product, which is started from the menu and posts its answers,
/// rather than an example that opens on its own: its scene has a build index below the examples'.
bool StartsFromTheMenu(Content& content, const std::string& module);

/// The road a trainee takes to a training: the training service on loopback with a database of its own,
/// the first start's sign-in as the application does it, and the menu's list, turned and pressed by the
/// trainee. Afterwards it tells which of the training's evaluation answers the service does not hold.
class MenuRoad {
public:
    /// Before any scene: the world's preferences, and the platform's settings. The service reads its step
    /// texts from `contentFolder`.
    MenuRoad(World& world, const std::string& module, const std::string& contentFolder);
    ~MenuRoad();
    MenuRoad(const MenuRoad&) = delete;
    MenuRoad& operator=(const MenuRoad&) = delete;

    /// Opens the menu and runs `frame` until it shows the list of trainings. Throws `Stuck`.
    void SignIn(const std::function<void()>& frame);
    /// Turns the list's pages to the module's tile and pushes it with a fingertip, then runs `frame` until
    /// the module's scene is open. Throws `Stuck`.
    void Start(Trainee& trainee, const std::function<void()>& frame);
    /// Goes back to the menu, by the module's own way back if it stands one, and runs `frame` until the list
    /// is shown. Throws `Stuck`.
    void BackToMenu(Trainee& trainee, const std::function<void()>& frame);

    /// After the module's end: runs `frame` until every answer of its evaluation, if it has one, is in the
    /// service's database under this user and the scene's build index, for at most `patience` on the wall
    /// clock. Returns what is missing, or nothing.
    std::string MissingAnswers(const std::function<void()>& frame, std::chrono::seconds patience = 10s);

    /// Seconds on the wall clock from opening the menu to its list of trainings.
    double SignInSeconds() const { return signInSeconds_; }

private:
    World& world_;
    std::string module_;
    std::filesystem::path folder_;
    std::string userName_;
    std::optional<LocalService> service_;
    double signInSeconds_ = 0;
};

}  // namespace tavik
