/*
 * Runs LocalService in the test's own process and talks to it over real HTTP on a loopback port.
 * The service gets a database file and a content folder, both inside a temporary folder that is
 * declared first and so outlives it. One test starts it twice on the same file to see what lasts;
 * the other measures how fast it ends.
 */
#include "Services/Training/LocalService.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

TEST(LocalService, RegistersTheDeviceAndATrainerOnTheFirstStartOnly) {
    TemporaryFolder folder;
    const std::string file = folder.Path() + "/local.db";
    folder.Write("content/steps.yaml", "client: Corvane\nmodule: 1\nsteps: [[Begin]]");
    std::optional<std::string> token;
    {
        // The block ends the first service before the second opens the same file; only the token
        // is carried out.
        LocalService service{file, folder.Path() + "/content"};
        EXPECT_THAT(service.BaseUrl(), testing::MatchesRegex("http://127\\.0\\.0\\.1:[0-9]+"));
        token = service.FirstStart("this-machine", "Trainer");
        ASSERT_TRUE(token);
        EXPECT_EQ(service.FirstStart("this-machine", "Trainer"), std::nullopt);
    }
    // The next start finds the device registered, and the stored token still signs in.
    LocalService service{file, folder.Path() + "/content"};
    EXPECT_EQ(service.FirstStart("this-machine", "Trainer"), std::nullopt);
    httplib::Client client{service.BaseUrl()};
    const auto device = client.Get("/auth/user/device/this-machine");
    ASSERT_TRUE(device);
    EXPECT_EQ(nlohmann::json::parse(device->body)["isRegistered"], true);
    // The first service issued this token, so the login shows that it was kept in the file.
    const auto user = client.Get("/auth/user/login", {{"Authorization", "Bearer " + *token}});
    ASSERT_TRUE(user);
    EXPECT_EQ(nlohmann::json::parse(user->body)["user"]["roles"], "trainer");
    const auto texts =
        client.Get("/auth/client/?clientName=Corvane", {{"Authorization", "Bearer " + *token}});
    ASSERT_TRUE(texts);
    EXPECT_THAT(texts->body, HasSubstr("Begin"));
}

TEST(LocalService, EndsAtOnceAfterAnsweringAClientThatKeepsItsConnection) {
    TemporaryFolder folder;
    folder.Write("content/steps.yaml", "client: Corvane\nmodule: 1\nsteps: [[Begin]]");
    auto service = std::make_unique<LocalService>(folder.Path() + "/local.db", folder.Path() + "/content");
    httplib::Client client{service->BaseUrl()};
    client.set_keep_alive(true);
    // The connection must be open before the clock starts, otherwise the service would have no
    // client to wait for.
    ASSERT_TRUE(client.Get("/auth/user/device/this-machine"));
    const auto start = std::chrono::steady_clock::now();
    service.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

}  // namespace
}  // namespace tavik
