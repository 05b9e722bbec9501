#include "App/LocalRelay.h"
#include "Framework/Platform/Rooms/NetworkManager.h"
#include "Tests/Platform/FakeMenu.h"
#include "Tests/Rooms/Users.h"

namespace tavik {
namespace {

/// Two programs on one machine, each with its own worlds and its own way to the local relay, over UDP.
struct TwoWindows : Users {
    LocalRelay first, second;
    std::string address;
    std::vector<std::unique_ptr<FakeMenu>> menus;

    ~TwoWindows() {
        menus.clear();
        while (!all.empty()) all.pop_back();
    }

    User& Window(std::string name, LocalRelay& local) {
        User& user = Add(std::move(name));
        user.Open("RoomMenu");
        const World::Scope scope{user};
        NetworkManager::Settings().localRelay = address;
        NetworkManager::Settings().connectLocal = [&local](const std::string& relay) {
            return local.Connect(relay);
        };
        return user;
    }
};

uint16_t FreeLoopbackPort() {
    // A relay that binds any free port, and gives it back at once.
    return EmbeddedRelay{{"127.0.0.1", 0}}.Port();
}

TEST(LocalRelay, TheFirstWindowServesARelayAndTheSecondFindsItUntilTheFirstCloses) {
    TwoWindows machine;
    // Another test may take the port between its choice and its use: then choose again.
    for (int attempt = 0; attempt < 5 && !machine.first.Serves(); ++attempt) {
        machine.address = "127.0.0.1:" + std::to_string(FreeLoopbackPort());
        machine.first.Connect(machine.address);
    }
    ASSERT_TRUE(machine.first.Serves()) << "nothing answered, so the first window serves";

    User& trainer = machine.Window("Trainer", machine.first);
    User& asha = machine.Window("Asha", machine.second);
    NetworkManager& trainerLink = *trainer.At<NetworkManager>("Network");
    NetworkManager& ashaLink = *asha.At<NetworkManager>("Network");
    trainerLink.StartTheGame();
    ASSERT_TRUE(machine.RunUntilInRealTime([&] { return trainer.Room().InLobby(); }, 60s));
    trainerLink.Createroom("AB12CD");
    ASSERT_TRUE(machine.RunUntilInRealTime([&] { return trainer.Room().InRoom(); }, 60s));

    ashaLink.StartTheGame();
    ASSERT_TRUE(machine.RunUntilInRealTime([&] { return asha.Room().InLobby(); }, 60s));
    EXPECT_FALSE(machine.second.Serves()) << "the second window uses the first one's relay";
    ashaLink.Joinroom("AB12CD");
    ASSERT_TRUE(machine.RunUntilInRealTime([&] { return trainer.Room().Members().size() == 2; }, 60s));
    EXPECT_EQ(ashaLink.playerNo(), 1);

    // The first window closes, and its relay with it: the second goes back to its menu and says why.
    const FakeMenu* ashaMenu = nullptr;
    {
        const World::Scope scope{asha};
        ashaMenu = machine.menus.emplace_back(std::make_unique<FakeMenu>()).get();
    }
    machine.first = {};
    ASSERT_TRUE(machine.RunUntilInRealTime([&] { return ashaMenu->returnsToMenu > 0; }, 60s));
    EXPECT_THAT(ashaMenu->errors, ElementsAre(HasSubstr("the connection to the relay was lost")));
}

TEST(EmbeddedRelay, ListensOnTheLoopbackOnlyAndNotWhereAnotherRelayListens) {
    const EmbeddedRelay relay{{"127.0.0.1", 0}};
    EXPECT_GT(relay.Port(), 0);
    EXPECT_THROW((EmbeddedRelay{{"127.0.0.1", relay.Port()}}), std::runtime_error);
    EXPECT_THROW((EmbeddedRelay{{"0.0.0.0", 0}}), std::invalid_argument);
}

}  // namespace
}  // namespace tavik
