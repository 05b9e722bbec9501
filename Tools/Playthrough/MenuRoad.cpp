#include "Tools/Playthrough/MenuRoad.h"

#include <cstdlib>

#include "Engine/Core/Content/Content.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Graphic.h"
#include "Engine/Web/PreferenceStore.h"
#include "Framework/Platform/Menus/MainMenuManager.h"
#include "Framework/Platform/Menus/SimListPages.h"
#include "Framework/Platform/Questions/EvaluationHandler.h"
#include "Framework/Platform/SignIn/Platform.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;

/// The examples' scenes are numbered from here on.
constexpr int kFirstExampleScene = 20;
constexpr Seconds kMenuPatience = 60s;

const Catalogue::Module& ModuleOf(Content& content, const std::string& module) {
    const auto& modules = content.GetCatalogue().modules;
    const auto found = modules.find(module);
    if (found == modules.end()) throw std::invalid_argument{Format("there is no module '{}'", module)};
    return found->second;
}

/// Runs `frame` until `done`. Each of the service's answers comes in the frame after its request, so a
/// minute of the world's time is a fault, however fast or loaded the machine.
void RunUntil(const std::function<void()>& frame, const std::function<bool()>& done,
              const std::string& what) {
    const World& world = World::Current();
    const Seconds until = world.Now() + kMenuPatience;
    while (!done()) {
        if (world.Now() > until) throw Stuck{what};
        frame();
    }
}

MainMenuManager* Menu() {
    return MainMenuManager::Instance().Get();
}

bool ShowsTheList() {
    return Menu() && Menu()->currentScreen == e_ScreenNames::simList;
}

}  // namespace

bool StartsFromTheMenu(Content& content, const std::string& module) {
    const Catalogue& catalogue = content.GetCatalogue();
    const Catalogue::Module& entry = ModuleOf(content, module);
    const auto scene = catalogue.scenes.find(entry.scene);
    return !entry.root.empty() && scene != catalogue.scenes.end() && scene->second.buildIndex > 0 &&
           scene->second.buildIndex < kFirstExampleScene;
}

LoopbackService::LoopbackService(const std::string& contentFolder) {
    std::string pattern = (fs::temp_directory_path() / "playthrough-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error{"cannot make a folder for the service's database"};
    folder_ = pattern;
    service_.emplace(DatabaseFile(), contentFolder);
}

LoopbackService::~LoopbackService() {
    service_.reset();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

MenuRoad::MenuRoad(World& world, const std::string& module, const std::string& contentFolder)
    : world_{world}, module_{module}, service_{std::make_shared<LoopbackService>(contentFolder)} {
    userName_ = "trainer";
    const World::Scope scope{world};
    Preferences::UseFolder(world, service_->Folder() / "device");
    PreferenceStore& preferences = Preferences::Current();
    // The first start, as the application makes it: the device is registered to the trainer, whose token
    // the menu's sign-in then finds.
    if (auto token = service_->Service().FirstStart(preferences.DeviceId(), userName_)) {
        preferences.Set("token", std::move(*token));
    }
    Platform::Settings() = {.baseUrl = service_->Service().BaseUrl()};
}

MenuRoad::MenuRoad(World& world, const std::string& module, std::shared_ptr<LoopbackService> service,
                   const std::string& userName, e_UserRole role)
    : world_{world}, module_{module}, service_{std::move(service)}, userName_{userName} {
    const World::Scope scope{world};
    Preferences::UseFolder(world, service_->Folder() / ("device-" + userName));
    PreferenceStore& preferences = Preferences::Current();
    // Each of the classroom's headsets is registered to the one who trains on it, as the service's
    // administrator sets them up; the menu's ordinary sign-in then finds the token.
    preferences.Set("token", service_->Service().Enrol(preferences.DeviceId(), userName,
                                                       role == e_UserRole::trainer ? "trainer" : "trainee"));
    Platform::Settings() = {.baseUrl = service_->Service().BaseUrl()};
}

void MenuRoad::SignIn(const std::function<void()>& frame) {
    world_.LoadScene("Menu");
    signInSeconds_ =
        MillisecondsOf([&] {
            RunUntil(frame, ShowsTheList, "the menu did not show its list of trainings after the sign-in");
        }) /
        1000;
}

void MenuRoad::PushTile(Trainee& trainee, Action::Kind how) {
    const Catalogue::Module& entry = ModuleOf(world_.GetContent(), module_);
    MainMenuManager& menu = *Menu();
    // The name on the module's tile, which the trainee looks for on each page.
    const auto listed = std::ranges::find_if(
        menu.prefabList, [&](const s_PrefabList& sim) { return sim.prefab.name == entry.root; });
    if (listed == menu.prefabList.end()) throw Stuck{Format("the menu does not list {}", module_)};
    const std::string& name = listed->simName;

    const Ref<Object> list = world_.FindId("SimsList");
    const Ref<SimListPages> pages = world_.Find<SimListPages>();
    if (!list || !pages) throw Stuck{"the menu has no list of trainings"};
    const auto shownTile = [&]() -> std::optional<std::string> {
        const auto& rows = list->Children();
        for (size_t row = 0; row < rows.size(); ++row) {
            if (!rows[row]->IsActive()) continue;
            const auto& tiles = rows[row]->Children();
            for (size_t tile = 0; tile < tiles.size(); ++tile) {
                for (const Ref<Text>& title : tiles[tile]->GetAllInChildren<Text>()) {
                    if (title->GetObject().name == "Title" && title->text == name) {
                        return Format("SimsList/{}/{}", row, tile);
                    }
                }
            }
        }
        return std::nullopt;
    };
    // The page that is shown first; else from the first page on, as a person who does not know where it is
    // would.
    const auto turn = [&](const char* button) {
        Log::Info("The trainee turns the list's page with {}", button);
        trainee.Do({.kind = how, .target = button});
    };
    std::optional<std::string> tile = shownTile();
    while (!tile && pages->Page() > 0) turn("SimsPrevious");
    for (int turned = 0; !tile; ++turned) {
        tile = shownTile();
        if (tile) break;
        if (turned >= pages->PageCount()) throw Stuck{Format("no page of the menu shows '{}'", name)};
        turn("SimsNext");
    }
    Log::Info("{} {} the tile {} of '{}'", userName_, how == Action::Kind::Press ? "pushes" : "clicks", *tile,
              name);
    trainee.Do({.kind = how, .target = *tile});
}

void MenuRoad::AwaitModule(const std::function<void()>& frame, const std::string& after) {
    const std::string& scene = ModuleOf(world_.GetContent(), module_).scene;
    // The menu says so when it cannot go on, and the trainee reads it.
    const auto error = [&]() -> std::optional<std::string> {
        const Ref<Object> panel = world_.FindId("errorPanel");
        const Ref<Object> message = world_.FindId("ErrorMessage");
        if (!panel || !panel->IsActive() || !message || !message->Get<Text>()) return std::nullopt;
        return message->Get<Text>()->text;
    };
    RunUntil(
        frame, [&] { return world_.SceneName() == scene || error(); },
        Format("{} did not open {}", after, scene));
    if (const auto shown = error(); shown && world_.SceneName() != scene)
        throw Stuck{Format("{} did not open {}: the menu says \"{}\"", after, scene, *shown)};
}

void MenuRoad::Start(Trainee& trainee, const std::function<void()>& frame) {
    // Back from the training, the hands are wherever it left them, close in front of the list, where a
    // fingertip on its way across would push the tiles that it passes: the trainee points with the ray then.
    PushTile(trainee, started_++ == 0 ? Action::Kind::Press : Action::Kind::Select);
    AwaitModule(frame, Format("pushing the tile of {}", module_));
}

void MenuRoad::ToRooms(Trainee& trainee, const std::function<void()>& frame) {
    Log::Info("{} clicks the Multiplayer tab", userName_);
    trainee.Do({.kind = Action::Kind::Select, .target = "Multi"});
    const bool trainer = Platform::Instance() && Platform::Instance()->userRole.Get() == e_UserRole::trainer;
    const e_ScreenNames screen = trainer ? e_ScreenNames::simList : e_ScreenNames::joinSession;
    RunUntil(
        frame, [&] { return Menu() && Menu()->currentScreen == screen; },
        Format("the Multiplayer tab did not show {} what a {} does there", userName_,
               trainer ? "trainer" : "trainee"));
}

std::string MenuRoad::ChooseForRoom(Trainee& trainee, const std::function<void()>& frame) {
    // The Multiplayer tab was clicked with the ray, and the rest of the way goes by ray too: a fingertip
    // from where the ray was held would cross the lower tiles on its way up.
    PushTile(trainee, Action::Kind::Select);
    RunUntil(
        frame, [&] { return Menu() && Menu()->currentScreen == e_ScreenNames::startSession; },
        Format("pushing the tile of {} on the Multiplayer tab did not offer a room", module_));
    const Ref<Object> shown = world_.FindId("StartCode");
    const Ref<Text> code = shown ? shown->Get<Text>() : Ref<Text>{};
    if (!code || !shown->IsActive() || code->text.empty()) throw Stuck{"the menu shows no code for the room"};
    Log::Info("{} reads out the room's code {}", userName_, code->text);
    return code->text;
}

void MenuRoad::OpenRoom(Trainee& trainee, const std::function<void()>& frame) {
    trainee.Do({.kind = Action::Kind::Select, .target = "StartStart"});
    AwaitModule(frame, "starting the room");
}

void MenuRoad::JoinRoom(Trainee& trainee, const std::string& code, const std::function<void()>& frame) {
    Log::Info("{} types the room's code {}", userName_, code);
    trainee.Do({.kind = Action::Kind::Type, .target = "JoinCode", .text = code});
    trainee.Do({.kind = Action::Kind::Select, .target = "JoinJoin"});
    AwaitModule(frame, Format("joining the room {}", code));
}

void MenuRoad::BackToMenu(Trainee& trainee, const std::function<void()>& frame) {
    // The module's own way back, where it stands one; else the menu is left as the headset's menu button
    // would leave it.
    const Ref<Object> exit = world_.FindId("ExitMenu/ExitButton");
    if (exit && exit->IsActive()) {
        Log::Info("The trainee leaves by the module's way back to the menu");
        trainee.Do({.kind = Action::Kind::Press, .target = "ExitMenu/ExitButton"});
    } else {
        Platform::Instance()->BackToMainMenu();
    }
    RunUntil(
        frame, [&] { return world_.SceneName() == "Menu" && ShowsTheList(); },
        "the menu did not come back with its list of trainings");
}

std::string MenuRoad::MissingAnswers(const std::function<void()>& frame, std::chrono::seconds patience) {
    std::vector<std::string> questions;
    for (const auto& handler : world_.FindAll<Questions::EvaluationHandler>(Search::All)) {
        if (!handler->_questionsObject) continue;
        for (const auto& question : handler->_questionsObject->questions) {
            questions.push_back(question.GetQuestion());
        }
    }
    if (questions.empty()) return "";
    const int scene = world_.SceneBuildIndex();
    Store store{service_->DatabaseFile()};
    const std::optional<Account> user = store.FindUser(userName_);
    if (!user) return Format("the service has no account '{}'", userName_);
    const auto missing = [&] {
        std::vector<size_t> absent;
        const std::vector<StoredAnswer> rows = store.Answers();
        for (size_t i = 0; i < questions.size(); ++i) {
            const bool held = std::ranges::any_of(rows, [&](const StoredAnswer& row) {
                return row.user == user->id && row.module == scene && row.stepId == static_cast<int64_t>(i) &&
                       row.data.find(questions[i]) != std::string::npos;
            });
            if (!held) absent.push_back(i);
        }
        return absent;
    };
    // The answers are on their way over loopback: the world goes on while they arrive.
    const Seconds until = world_.Now() + patience;
    std::vector<size_t> absent = missing();
    while (!absent.empty() && world_.Now() < until) {
        frame();
        absent = missing();
    }
    if (absent.empty()) return "";
    std::string which;
    for (const size_t i : absent) which += Format("{}{} \"{}\"", which.empty() ? "" : ", ", i, questions[i]);
    return Format("the service holds no answer of {} (build index {}) to question {}", userName_, scene,
                  which);
}

}  // namespace tavik
