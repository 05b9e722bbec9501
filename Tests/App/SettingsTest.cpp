/*
 * Feeds small YAML texts to Settings::Read and checks the values, the defaults and the wording of
 * the faults. Write puts each text into the same settings.yaml of a temporary folder, replacing
 * the one before, so a text has to be read before the next is written.
 */
#include "App/Settings.h"

#include <fstream>

#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

std::string Write(const TemporaryFolder& folder, const std::string& text) {
    const std::string path = folder.Path() + "/settings.yaml";
    // The stream is a temporary that closes at the end of this statement, so the text is in the
    // file before anyone gets the path.
    std::ofstream{path} << text;
    return path;
}

TEST(Settings, ReadsTheExampleFileAndFallsBackToDefaults) {
    const Settings example = Settings::Read(TAVIK_SOURCE "/App/settings.example.yaml");
    EXPECT_EQ(example.region, "in");
    EXPECT_EQ(example.relays.size(), 3u);
    for (const char* region : {"in", "eu", "asia"}) EXPECT_TRUE(example.relays.contains(region)) << region;

    const TemporaryFolder folder;
    // A file with nothing but a comment is valid and leaves each setting at its default, whereas a
    // list at the top is a fault.
    const Settings empty = Settings::Read(Write(folder, "# nothing set\n"));
    EXPECT_TRUE(empty.relays.empty());
    EXPECT_EQ(empty.region, "in");
    EXPECT_EQ(empty.baseUrl, "") << "the service inside the application";
    EXPECT_EQ(empty.loginType, "Username");
    EXPECT_FALSE(empty.requiresPIN);
    const Settings signIn = Settings::Read(
        Write(folder,
              "baseUrl: https://10.0.0.3:8443\nloginType: Device\nrequiresPIN: true\nclientName: Kalmor\n"));
    EXPECT_EQ(signIn.baseUrl, "https://10.0.0.3:8443");
    EXPECT_EQ(signIn.loginType, "Device");
    EXPECT_TRUE(signIn.requiresPIN);
    EXPECT_EQ(signIn.clientName, "Kalmor");
    EXPECT_EQ(Settings::Read(Write(folder, "region: eu\nrelays: {eu: 10.0.0.2:5056}\n")).relays.at("eu"),
              "10.0.0.2:5056");
}

TEST(Settings, SaysWhereAFileIsWrong) {
    const TemporaryFolder folder;
    // Gives the message as a string, and "no fault" for a text that is accepted, so that a missing
    // fault shows up as a failed match.
    const auto fault = [&](const std::string& text) {
        try {
            Settings::Read(Write(folder, text));
        } catch (const std::runtime_error& error) {
            return std::string{error.what()};
        }
        return std::string{"no fault"};
    };
    // Lines count from 1, and the misspelt key is on the second.
    EXPECT_THAT(fault("region: in\nrelay: x\n"), HasSubstr("settings.yaml:2: unknown setting 'relay'"));
    EXPECT_THAT(fault("region: moon\n"), HasSubstr(":1: unknown region 'moon'"));
    // The address lacks a port. The next text has one, which leaves the region as its only fault.
    EXPECT_THAT(fault("relays:\n  eu: 10.0.0.2\n"), HasSubstr(":2: bad address '10.0.0.2'"));
    EXPECT_THAT(fault("relays:\n  mars: 10.0.0.2:1\n"), HasSubstr(":2: unknown region 'mars'"));
    EXPECT_THAT(fault("relays: [a, b]\n"), HasSubstr(":1: relays are a map"));
    EXPECT_THAT(fault("region: [\n"), HasSubstr("settings.yaml:"));
    EXPECT_THAT(fault("- a list\n"), HasSubstr("a map of names to values"));
    EXPECT_THAT(fault("baseUrl: 10.0.0.3:8080\n"),
                HasSubstr(":1: the service's address starts with http://"));
    EXPECT_THAT(fault("loginType: Pin\n"), HasSubstr(":1: unknown sign-in 'Pin'"));
    // Some YAML readers take "yes" for true; here it is refused.
    EXPECT_THAT(fault("requiresPIN: yes\n"), HasSubstr(":1: requiresPIN is true or false"));
    EXPECT_THROW(Settings::Read(folder.Path() + "/none.yaml"), std::runtime_error);
}

}  // namespace
}  // namespace tavik
