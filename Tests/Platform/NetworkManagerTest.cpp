/*
 * Drives the room manager through its life over a simulated relay: connecting, the lobby, creating
 * and joining rooms, shared objects and scenes, leaving, and losing the relay. MenuRoom gives each
 * user a world, usually a FakeMenu that counts returns and collects errors, and a connection that
 * the test can cut. Its helpers build on one another: Open loads the scene, Ready goes on to the
 * lobby, and Create and Join go on into one fixed room, so Create has to come before Join. Network
 * results arrive only while the room runs, so the tests wait with RunUntil.
 */
#include "Framework/Platform/Rooms/NetworkManager.h"
#include "Framework/Platform/Rooms/RoomCommonData.h"
#include "Services/Relay/SimulatedRelay.h"
#include "Tests/Platform/FakeMenu.h"
#include "Tests/Rooms/Users.h"

namespace tavik {
namespace {

/// A connection that the test can cut, as when the relay goes away; the room client hears of it as it
/// would over UDP.
struct Cuttable : ClientEndpoint {
    // The connection to the simulated relay, which carries everything until `cut` is set.
    std::unique_ptr<ClientEndpoint> inner;
    std::string cut;  // The reason, once cut.
    // Set once the loss has been reported, so that it is reported a single time.
    bool told = false;

    // After the cut messages vanish without an error, as on a dead line.
    void Send(std::span<const uint8_t> message, Channel channel) override {
        if (cut.empty()) inner->Send(message, channel);
    }
    bool Poll(NetEvent& event) override {
        if (cut.empty()) return inner->Poll(event);
        // The first poll after the cut finds false, stores true and goes on to hand out the
        // Disconnected event. Later polls find true and report nothing, so a caller that polls
        // until nothing is left comes to an end.
        if (std::exchange(told, true)) return false;
        event = {.type = NetEvent::Type::Disconnected, .reason = cut};
        return true;
    }
    // A cut connection is not closed towards the relay, which therefore gets no farewell from this
    // user.
    void Close() override {
        if (cut.empty()) inner->Close();
    }
};

/// Users of the menu's room objects over a simulated relay, each with a menu of its own.
struct MenuRoom : Users {
    SimulatedRelay relay{{.lag = 30ms, .loss = 0.02, .seed = 11}};
    std::map<const User*, std::unique_ptr<FakeMenu>> menus;
    // Borrowed pointers: the connection belongs to whoever called `connect`, so an entry is good
    // only while that owner keeps it. Connecting again replaces the entry.
    std::map<const User*, Cuttable*> links;

    MenuRoom() {
        advanceNetwork = [this](Seconds step) { relay.Advance(step); };
    }
    // The users live in the base class, which is destroyed after this struct's members. They are
    // removed here so that they go while the relay still exists, and the menus go before the
    // worlds they were made in.
    ~MenuRoom() {
        menus.clear();
        while (!all.empty()) all.pop_back();
    }

    // Loads the menu's room objects without connecting; `connect` runs only when the manager
    // starts.
    User& Open(std::string name, bool withMenu = true) {
        User& user = Add(std::move(name));
        user.Open("RoomMenu");
        const World::Scope scope{user};
        // Keeps the manager alive through a change of scene, so Manager() still finds it after
        // ChangeScene.
        user.At("Network")->KeepAcrossScenes();
        if (withMenu) menus[&user] = std::make_unique<FakeMenu>();
        NetworkManager::Settings().connect = [this, &user](const std::string& address) {
            auto link = std::make_unique<Cuttable>();
            link->inner = relay.Connector()(address);
            // Noted before ownership passes to the caller, since afterwards the test has no other
            // way to reach the connection.
            links[&user] = link.get();
            return link;
        };
        return user;
    }
    /// Connected, and in the lobby.
    User& Ready(std::string name, bool withMenu = true) {
        User& user = Open(std::move(name), withMenu);
        In(user, [](NetworkManager& manager) { manager.StartTheGame(); });
        EXPECT_TRUE(RunUntil([&] { return user.Room().InLobby(); }));
        return user;
    }
    User& Create(std::string name) {
        User& user = Ready(std::move(name));
        In(user, [](NetworkManager& manager) { manager.Createroom("AB12CD"); });
        EXPECT_TRUE(RunUntil([&] { return user.Room().InRoom(); }));
        return user;
    }
    User& Join(std::string name) {
        User& user = Ready(std::move(name));
        In(user, [](NetworkManager& manager) { manager.Joinroom("AB12CD"); });
        EXPECT_TRUE(RunUntil([&] { return user.Room().InRoom(); }));
        return user;
    }

    /// What the user's program does: in the user's world.
    static void In(User& user, const std::function<void(NetworkManager&)>& act) {
        const World::Scope scope{user};
        act(Manager(user));
    }
    static NetworkManager& Manager(User& user) { return *user.At<NetworkManager>("Network"); }
    static RoomCommonData& Data(User& user) { return *user.At<RoomCommonData>("RoomData"); }
    // Throws for a user opened without a menu.
    FakeMenu& Menu(const User& user) { return *menus.at(&user); }
};

TEST(NetworkManager, ReachesTheLobbyAndNumbersThePlayersInJoinOrder) {
    MenuRoom room;
    User& trainer = room.Open("Trainer");
    NetworkManager& manager = MenuRoom::Manager(trainer);
    // The recordings must exist before the start, or an early event would be missed.
    const Recording lobby{manager.LobbyJoined};
    const Recording joined{manager.RoomJoined};
    manager.StartTheGame();
    EXPECT_THAT(trainer.log, Contains(HasSubstr("Connected To Server")));
    ASSERT_TRUE(room.RunUntil([&] { return !lobby.empty(); }));
    EXPECT_THAT(trainer.log, Contains(HasSubstr("Joined Lobby")));
    manager.Createroom("AB12CD");
    ASSERT_TRUE(room.RunUntil([&] { return !joined.empty(); }));

    User& asha = room.Join("Asha");
    User& ravi = room.Join("Ravi");
    // Gives the news of the last join time to reach the members who were there before.
    room.Run(200ms);
    // Numbers are positions in join order counted from 0, while the relay's actor numbers count
    // from 1: Ravi is actor 3 and player 2.
    EXPECT_EQ(manager.playerNo(), 0);
    EXPECT_EQ(MenuRoom::Manager(asha).playerNo(), 1);
    EXPECT_EQ(MenuRoom::Manager(ravi).playerNo(), 2);
    EXPECT_EQ(MenuRoom::Manager(ravi).MasterPlayer, (RoomMember{1, ""}));

    // Actor 2 leaves: actor 3 moves up, and nobody goes back to the menu.
    MenuRoom::In(asha, [](NetworkManager& manager) { manager.StopTheGame(); });
    EXPECT_FALSE(asha.Room().IsConnected());
    ASSERT_TRUE(room.RunUntil([&] { return ravi.Room().Members().size() == 2; }));
    EXPECT_EQ(MenuRoom::Manager(ravi).playerNo(), 1);
    EXPECT_EQ(manager.playerNo(), 0);
    EXPECT_EQ(room.Menu(ravi).returnsToMenu, 0);
    EXPECT_EQ(MenuRoom::Manager(asha).playerNo(), 1) << "kept after the room";
    EXPECT_THAT(ravi.log, Contains(HasSubstr("OnPlayerLeftRoom")));
}

TEST(NetworkManager, CreatesNoRoomWithoutANameAndReportsAFailedJoin) {
    MenuRoom room;
    User& trainer = room.Ready("Trainer");
    const Recording joined{MenuRoom::Manager(trainer).RoomJoined};
    const Recording failed{MenuRoom::Manager(trainer).RoomJoinFailed};
    MenuRoom::Manager(trainer).Createroom("");
    // Time for a wrongly sent request to be answered, so that the empty recordings mean something.
    room.Run(1s);
    EXPECT_THAT(joined, IsEmpty());
    EXPECT_THAT(failed, IsEmpty());
    EXPECT_TRUE(trainer.Room().InLobby());
    EXPECT_EQ(room.relay.GetRelay().RoomCount(), 0u);

    MenuRoom::Manager(trainer).Joinroom("ZZ99ZZ");
    ASSERT_TRUE(room.RunUntil([&] { return !failed.empty(); }));
    EXPECT_THAT(failed, ElementsAre(HasSubstr("ZZ99ZZ")));
    EXPECT_THAT(trainer.log, Contains(HasSubstr("Join Room Failed")));
}

TEST(NetworkManager, OnlyTheMasterCreatesNetworkObjectsAndLoadsScenesForTheRoom) {
    MenuRoom room;
    User& trainer = room.Create("Trainer");
    User& asha = room.Join("Asha");
    MenuRoom::In(asha, [](NetworkManager& manager) { EXPECT_FALSE(manager.InstantiatePrefab("RoomToken")); });
    // Waits long enough for an object to have travelled to the other member, had one been made.
    room.Run(500ms);
    EXPECT_FALSE(trainer.FindId("Token"));
    EXPECT_FALSE(asha.FindId("Token"));

    Ref<Object> token;
    MenuRoom::In(trainer, [&](NetworkManager& manager) {
        token = manager.InstantiatePrefab("RoomToken", {1, 0, 2}, kNoRotation);
    });
    ASSERT_TRUE(token);
    EXPECT_THAT(token->Position(), IsAt(1, 0, 2));
    const uint32_t id = token->Get<NetworkView>()->ViewId();
    // Both worlds know the object by the same view id, which is how the copy is found at the other
    // end.
    ASSERT_TRUE(room.RunUntil([&] { return asha.Room().FindView(id) != nullptr; }));

    // The scene changes for everyone; the master hears when it has loaded.
    const Recording loaded{MenuRoom::Manager(trainer).SceneLoaded};
    MenuRoom::In(trainer, [](NetworkManager& manager) { manager.ChangeScene("RoomYard"); });
    // The master's event and the other member's load come at different moments, so both are
    // awaited.
    ASSERT_TRUE(room.RunUntil([&] { return !loaded.empty() && asha.SceneName() == "RoomYard"; }));
    EXPECT_EQ(trainer.SceneName(), "RoomYard");
    EXPECT_EQ(loaded.size(), 1u);
    EXPECT_TRUE(asha.FindId("Gate"));
}

TEST(NetworkManager, SendsEveryoneToTheMenuWhenTheMasterLeavesEvenWithANewMaster) {
    MenuRoom room;
    User& trainer = room.Create("Trainer");
    User& asha = room.Join("Asha");
    User& ravi = room.Join("Ravi");
    MenuRoom::In(trainer, [](NetworkManager& manager) { manager.StopTheGame(); });
    ASSERT_TRUE(
        room.RunUntil([&] { return room.Menu(ravi).returnsToMenu && room.Menu(asha).returnsToMenu; }));
    // Runs on after the first return, so that a second one, caused by the new master, would show
    // in the counts.
    room.Run(500ms);
    EXPECT_EQ(asha.Room().Master(), 2) << "the relay chose another master";
    EXPECT_EQ(room.Menu(asha).returnsToMenu, 1);
    EXPECT_EQ(room.Menu(ravi).returnsToMenu, 1);
    EXPECT_THAT(room.Menu(ravi).errors, IsEmpty());
    EXPECT_THAT(ravi.log, Contains(HasSubstr("master Client left room")));
}

TEST(NetworkManager, TellsTheMenuWhenTheRelayIsLostOrNeverReached) {
    struct Case {
        const char* where;
        std::string reason;
    };
    for (const Case& lost : {Case{"room", "the connection to the relay was lost"},
                             Case{"lobby", "the connection to the relay was lost"},
                             Case{"connecting", "the relay did not answer"}}) {
        SCOPED_TRACE(lost.where);
        MenuRoom room;
        // The room and lobby cases wait until they are there. The last one only opens the scene:
        // it starts below and is cut before any time passes, so the relay has not yet answered.
        User& user = lost.where == std::string{"room"}    ? room.Create("Trainer")
                     : lost.where == std::string{"lobby"} ? room.Ready("Trainer")
                                                          : room.Open("Trainer");
        if (lost.where == std::string{"connecting"})
            MenuRoom::In(user, [](NetworkManager& manager) { manager.StartTheGame(); });
        // Needs a connection already made, or at() throws. The room client learns of the loss at
        // its next poll.
        room.links.at(&user)->cut = lost.reason;
        ASSERT_TRUE(room.RunUntil([&] { return room.Menu(user).returnsToMenu > 0; }));
        EXPECT_THAT(room.Menu(user).errors, ElementsAre(HasSubstr(lost.reason)));
        EXPECT_THAT(user.errors, Contains(HasSubstr(lost.reason)));
        EXPECT_FALSE(user.Room().IsConnected());
    }
}

TEST(NetworkManager, WithoutAMenuLogsTheLostRelayAndStopsTheRoom) {
    MenuRoom room;
    User& trainer = room.Ready("Trainer", false);
    MenuRoom::In(trainer, [](NetworkManager& manager) { manager.Createroom("AB12CD"); });
    ASSERT_TRUE(room.RunUntil([&] { return trainer.Room().InRoom(); }));
    room.links.at(&trainer)->cut = "the connection to the relay was lost";
    ASSERT_TRUE(room.RunUntil([&] { return !trainer.Room().IsConnected(); }));
    // Two errors in this order: the lost relay first, then the stop that takes the place of a
    // return to the menu.
    EXPECT_THAT(trainer.errors, ElementsAre(HasSubstr("relay was lost"), HasSubstr("the room stops")));
}

TEST(NetworkManager, ChangingRegionLeavesTheRelayAndConnectsToThatRegionsRelayNext) {
    MenuRoom room;
    User& user = room.Ready("Asha");
    std::vector<std::string> addresses;
    {
        const World::Scope scope{user};
        NetworkSettings& settings = NetworkManager::Settings();
        settings.regions = {{"in", "10.0.0.1:5056"}, {"eu", "10.0.0.2:5056"}};
        // Keeps a copy of the earlier `connect` and calls that, so the wrapper notes the address
        // without calling itself. The first connection was made in Ready and is not in the list.
        settings.connect = [&, connect = settings.connect](const std::string& address) {
            addresses.push_back(address);
            return connect(address);
        };
    }
    // "eu" has an entry in the regions and "asia" has none, which covers both the lookup and the
    // fallback.
    for (const char* region : {"eu", "asia"}) {
        MenuRoom::Manager(user).ChangeDevRegion(region);
        EXPECT_FALSE(user.Room().IsConnected());
        MenuRoom::Manager(user).StartTheGame();
        ASSERT_TRUE(room.RunUntil([&] { return user.Room().InLobby(); }));
    }
    // Asia has no relay of its own: the one on this machine serves.
    EXPECT_THAT(addresses, ElementsAre("10.0.0.2:5056", "127.0.0.1:5056"));
    EXPECT_EQ(room.Menu(user).returnsToMenu, 0) << "a region change is no lost relay";
}

}  // namespace
}  // namespace tavik
