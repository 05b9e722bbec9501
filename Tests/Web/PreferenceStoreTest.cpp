/*
 * Checks PreferenceStore against real files: one store object writes, another one opened on the
 * same folder reads, so the result rests on what reached the disk. The fixture adds a data folder
 * to the test world and helpers that look at file names, modes and logged warnings. Damage and
 * interrupted writes are staged by changing the files between two stores. One test changes the
 * process's XDG_DATA_HOME and puts it back, and the last reaches the same files through
 * LocalStorage.
 */
#include "Engine/Web/PreferenceStore.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "Engine/Web/Files.h"
#include "Framework/Platform/Web/LocalStorage.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

// Searched for in files and log lines, so it must be too unusual to turn up there by chance.
constexpr std::string_view kToken = "eyJ-token-4f9c2a-secret";

struct PreferenceFolder : TestWorld {
    std::string data = folder.Path() + "/data/tavik";

    std::string PathOf(const std::string& name) const { return data + "/" + name; }
    // A directory is listed in no fixed order; sorting lets the tests compare against an exact
    // list. The iterator throws if the folder is missing, so something must have created it first.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator{data})
            names.push_back(entry.path().filename());
        std::ranges::sort(names);
        return names;
    }
    // The struct starts zeroed, so a path that cannot be examined gives 0, which no test expects.
    // The mask drops the file type: 0100600 becomes 0600.
    int ModeOf(const std::string& path) const {
        struct stat info {};
        stat(path.c_str(), &info);
        return static_cast<int>(info.st_mode & 0777);
    }
    // Counts lines, not occurrences: a line that holds the text twice counts once.
    int Warnings(std::string_view about) const {
        return static_cast<int>(std::ranges::count_if(
            log, [&](const std::string& line) { return line.find(about) != std::string::npos; }));
    }
};

TEST(PreferenceStore, KeepsValuesAcrossReopeningSealedAndForTheUserAlone) {
    PreferenceFolder world;
    {
        PreferenceStore store{world.data};
        EXPECT_FALSE(store.Get("token"));
        EXPECT_TRUE(store.Set("token", "old"));
        EXPECT_TRUE(store.Set("token", std::string{kToken}));
        EXPECT_TRUE(store.Set("region", "eu"));
        EXPECT_TRUE(store.Remove("region"));
        EXPECT_TRUE(store.Remove("never-there"));
    }
    // Opened after the first store is gone. "old" was overwritten and "region" removed, so the
    // token's second value is all that may come back.
    PreferenceStore reopened{world.data};
    EXPECT_EQ(reopened.Get("token"), kToken);
    EXPECT_FALSE(reopened.Get("region"));

    // The exact list also shows that four changes to the values left no temporary file behind.
    EXPECT_THAT(world.Files(), ElementsAre("device-id", "preferences", "preferences.key"));
    EXPECT_EQ(world.ModeOf(world.PathOf("preferences.key")), 0600);
    EXPECT_EQ(world.ModeOf(world.PathOf("preferences")), 0600);
    EXPECT_EQ(world.ModeOf(world.data), 0700);
    for (const std::string& name : world.Files()) {
        EXPECT_THAT(*ReadWholeFile(world.PathOf(name)), Not(HasSubstr(kToken))) << name;
    }
    for (const std::string& line : world.log) EXPECT_THAT(line, Not(HasSubstr(kToken)));
}

TEST(PreferenceStore, ADamagedFileCountsAsEmptyWithAWarningAndIsWrittenAnew) {
    // Each entry edits one of the two files in memory, and the loop writes both back. Flipping a
    // bit of key[0] keeps the key's length, so that case differs from the shortened key.
    const std::vector<
        std::pair<std::string, std::function<void(std::string & preferences, std::string & key)>>>
        damage{
            {"cut short",
             [](std::string& preferences, std::string&) { preferences.resize(preferences.size() / 2); }},
            {"one bit changed", [](std::string& preferences, std::string&) { preferences.back() ^= 1; }},
            {"not ours", [](std::string& preferences, std::string&) { preferences = "{\"token\": \"x\"}"; }},
            {"empty", [](std::string& preferences, std::string&) { preferences.clear(); }},
            {"another key", [](std::string&, std::string& key) { key[0] ^= 1; }},
            {"a key cut short", [](std::string&, std::string& key) { key.resize(7); }},
        };
    for (const auto& [name, change] : damage) {
        PreferenceFolder world;
        PreferenceStore{world.data}.Set("token", std::string{kToken});
        std::string preferences = *ReadWholeFile(world.PathOf("preferences"));
        std::string key = *ReadWholeFile(world.PathOf("preferences.key"));
        change(preferences, key);
        ASSERT_TRUE(ReplaceFile(world.PathOf("preferences"), preferences));
        ASSERT_TRUE(ReplaceFile(world.PathOf("preferences.key"), key));

        PreferenceStore damaged{world.data};
        EXPECT_FALSE(damaged.Get("token")) << name;
        // Opening and reading together must warn once, not once for each step.
        EXPECT_EQ(world.Warnings("count as empty"), 1) << name;
        EXPECT_TRUE(damaged.Set("token", "fresh")) << name;
        // Yet another store reads the value, so after the write the key and the sealed values must
        // fit each other again, even where the key was what got damaged.
        EXPECT_EQ(PreferenceStore{world.data}.Get("token"), "fresh") << name;
    }
}

TEST(PreferenceStore, AWriteCutShortBeforeItsRenameLeavesTheOldValues) {
    PreferenceFolder world;
    PreferenceStore{world.data}.Set("token", "old");
    // What a crash between the write and the rename leaves behind: a temporary file, maybe half written.
    const std::string sealed = *ReadWholeFile(world.PathOf("preferences"));
    std::ofstream{world.PathOf("preferences.tmp-Xq3v9a")} << sealed.substr(0, sealed.size() / 2);

    PreferenceStore reopened{world.data};
    EXPECT_EQ(reopened.Get("token"), "old");
    // The half-written file is missing from the list: opening the store has to clear it away as
    // well as ignore it.
    EXPECT_THAT(world.Files(), ElementsAre("device-id", "preferences", "preferences.key"));
}

TEST(PreferenceStore, TheDeviceIdentifierIsMadeOnceAtRandomAndKept) {
    PreferenceFolder world;
    const std::string first = PreferenceStore{world.data}.DeviceId();
    EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(PreferenceStore{world.data}.DeviceId(), first);
    // The file holds the bare 32 digits; even a closing newline would fail here.
    EXPECT_EQ(*ReadWholeFile(world.PathOf("device-id")), first);

    PreferenceFolder elsewhere;
    // A second folder on the same machine must get another identifier, so one derived from the
    // machine or the user would fail.
    EXPECT_NE(PreferenceStore{elsewhere.data}.DeviceId(), first);
}

TEST(PreferenceStore, TheDefaultFolderFollowsTheUsersDataHome) {
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* data = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate what getenv returned; afterwards the pointer is only
    // tested for null.
    const std::string saved = data ? data : "";
    setenv("XDG_DATA_HOME", "/srv/people/asha/data", 1);
    EXPECT_EQ(DefaultDataFolder(), "/srv/people/asha/data/tavik");
    // A relative data home is to be ignored.
    setenv("XDG_DATA_HOME", "data", 1);
    EXPECT_EQ(DefaultDataFolder(), home + "/.local/share/tavik");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DefaultDataFolder(), home + "/.local/share/tavik");
    // If the variable was unset at the start, the unsetenv above has already restored that state.
    if (data) setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

TEST(LocalStorage, KeepsTheTokenInTheWorldsPreferencesWithoutLoggingIt) {
    PreferenceFolder world;
    Preferences::UseFolder(world, world.data);
    LocalStorage storage;
    storage.SetStoredData("token", std::string{kToken});
    EXPECT_EQ(LocalStorage{}.GetStoredData("token"), kToken);
    // A separate store sees the token while the first LocalStorage still exists, so storing must
    // write to disk at once.
    EXPECT_EQ(PreferenceStore{world.data}.Get("token"), kToken);

    storage.RemoveStoredData("token");
    // Removing a key that is already gone must do no harm.
    storage.RemoveStoredData("token");
    EXPECT_FALSE(storage.GetStoredData("token"));
    EXPECT_FALSE(PreferenceStore{world.data}.Get("token"));
    // Proves that storing was logged at all; without it the search below would pass on an empty
    // log.
    EXPECT_THAT(world.log, Contains(HasSubstr("token Storing secure data")));
    for (const std::string& line : world.log) EXPECT_THAT(line, Not(HasSubstr(kToken)));
}

}  // namespace
}  // namespace tavik
