#pragma once

#include "Engine/Web/PreferenceStore.h"
#include "Framework/Platform/SignIn/Platform.h"
#include "Services/Training/TrainingService.h"
#include "Tests/Web/LoopbackServer.h"

namespace tavik {

constexpr auto kTrainerPassword = "correct horse 9&=";
constexpr auto kTraineePassword = "blue kettle 41";
// Six digits, so that no port number in a log line can contain it.
constexpr auto kTraineePin = "590217";

/// The training service on loopback, with a trainer "asha" (password only) and a trainee "ravi" (password
/// and PIN), and a database in its own folder.
struct ClassroomService {
    TemporaryFolder files;
    Store store{files.Path() + "/service.db"};
    TrainingService service{store, StepTexts{}};
    std::string baseUrl;

    /// With `texts`, it serves those step texts.
    explicit ClassroomService(StepTexts texts = {}) : service{store, std::move(texts)} {
        store.AddUser("asha", "trainer", kTrainerPassword, std::nullopt);
        store.AddUser("ravi", "trainee", kTraineePassword, kTraineePin);
        baseUrl = "http://127.0.0.1:" + std::to_string(service.Bind("127.0.0.1", 0));
        service.Start();
    }
    ~ClassroomService() { service.Stop(); }

    std::string Code(const std::string& user) { return store.IssueCode(user, WallClock::now() + 10min); }
};

/// A world with the platform object, its web client and its content store, against `baseUrl`.
struct SignInWorld : TestWorld {
    Ref<Object> holder;
    Ref<Platform> platform;

    /// With `dataFolder`, the preferences are those of an earlier run.
    explicit SignInWorld(const std::string& baseUrl, const std::string& dataFolder = "") {
        if (!dataFolder.empty()) Preferences::UseFolder(*this, dataFolder);
        holder = CreateObject("Platform");
        holder->Add<TavikApi>([&](TavikApi& api) { api.baseUrl = baseUrl; });
        CreateObject("Cms", holder)->Add<CmsStore>();
        platform = holder->Add<Platform>();
    }

    std::string DataFolder() const { return Preferences::Current().Folder(); }
    std::optional<std::string> StoredToken() const { return platform->localStorage.GetStoredData("token"); }

    /// Runs until `recording` has one more entry than `before`.
    bool Await(const auto& recording, size_t before = 0) {
        return RunUntilAnswered(*this, [&] { return recording.size() > before; });
    }
};

}  // namespace tavik
