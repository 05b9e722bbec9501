/*
 * Runs a real training service over HTTP on the loopback and checks its answers from outside,
 * along with what it leaves in its database and log. The fixture builds the service on a store in
 * a temporary folder and lends it a clock and a log sink. Tests put accounts and codes straight
 * into the store, then go through the client: a code registers a device, a login from that device
 * yields a token, and the token opens the step texts and the evaluation. Time stands still unless
 * a test moves it, so expiry and waits need no sleeping.
 */
#include <httplib.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "Services/Training/TrainingService.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

using nlohmann::json;
using ::testing::AllOf;
using ::testing::Optional;

// The empty second step yields no records but keeps its place in the count, so the texts after it
// belong to step 2, not step 1.
constexpr const char* kTexts = R"(
client: Corvane
module: 3
steps:
  - [Lift the tray, Hold it level]
  - ~
  - [Bolt it, Check the bolts, Clean up]
)";

/// A service on a free loopback port, with a clock that the test moves on, and a client that talks to it.
class Service : public testing::Test {
protected:
    // The callbacks capture this and run while requests are served, so they may use only members
    // that are built before the service starts. All are, since this is the constructor's body.
    Service() {
        StepTexts texts;
        texts.Add(kTexts, "steps.yaml");
        service_ = std::make_unique<TrainingService>(
            store, std::move(texts),
            TrainingServiceSettings{
                .clock = [this] { return start_ + std::chrono::seconds{elapsed_.load()}; },
                .log =
                    [this](const std::string& line) {
                        // Requests are served on other threads than the test's, so both the append
                        // here and the read in Log() take the mutex.
                        const std::lock_guard lock{logMutex_};
                        log_.push_back(line);
                    }});
        // Port 0 lets the system pick a free port, so test programs can run side by side. The
        // client can only be made once Bind has told which port it is.
        port_ = service_->Bind("127.0.0.1", 0);
        service_->Start();
        client_ = std::make_unique<httplib::Client>("127.0.0.1", port_);
    }
    // Stops the service while the clock, the log and the store that it uses still exist; the
    // members are destroyed only after this body.
    ~Service() override { service_->Stop(); }

    // Moves the service's clock without waiting. The counter is atomic because the service may
    // read it from its own threads.
    void Later(std::chrono::seconds time) { elapsed_ += time.count(); }
    std::string Log() {
        const std::lock_guard lock{logMutex_};
        std::string all;
        for (const std::string& line : log_) all += line + "\n";
        return all;
    }

    /// The status and the answer as JSON (null when it is none).
    std::pair<int, json> Post(const std::string& path, const httplib::Params& form) {
        return Read(client_->Post(path.c_str(), form));
    }
    std::pair<int, json> Get(const std::string& path, const std::string& token = "") {
        httplib::Headers headers;
        // Without a token the header is left out altogether, so a test can tell a missing token
        // from a wrong one.
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        return Read(client_->Get(path.c_str(), headers));
    }
    /// The statuses of `requests` forms posted to `path` all at once, each over a connection of its own.
    std::multiset<int> PostAtOnce(const std::string& path, const std::vector<httplib::Params>& forms) {
        // Sized before any thread starts, so each thread writes an element of its own and no lock
        // is needed.
        std::vector<int> statuses(forms.size());
        std::vector<std::thread> threads;
        for (size_t i = 0; i < forms.size(); ++i)
            threads.emplace_back([&, i] {
                httplib::Client client{"127.0.0.1", port_};
                const auto result = client.Post(path.c_str(), forms[i]);
                // A failed connection counts as 0, which is no HTTP status, so it shows up in the
                // result instead of being lost.
                statuses[i] = result ? result->status : 0;
            });
        for (std::thread& thread : threads) thread.join();
        // The order in which the threads finish is chance. The multiset sorts the statuses, so a
        // test can compare them as a fixed list.
        return {statuses.begin(), statuses.end()};
    }
    std::pair<int, json> PostAs(const std::string& token, const std::string& path,
                                const httplib::Params& form) {
        return Read(client_->Post(path.c_str(), {{"Authorization", "Bearer " + token}}, form));
    }

    std::string Code(const std::string& name) {
        // The code lasts ten minutes on the test's clock, not the real one, so Later() can make it
        // expire.
        return store.IssueCode(name,
                               start_ + std::chrono::seconds{elapsed_.load()} + std::chrono::minutes{10});
    }
    /// Registers the device to `name` with a fresh code.
    void Register(const std::string& device, const std::string& name) {
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // with an unregistered device.
        ASSERT_EQ(Post("/auth/user/device/register", {{"otp", Code(name)}, {"deviceId", device}}).first, 200);
    }
    std::pair<int, json> Login(const std::string& name, const std::string& password,
                               const std::string& device) {
        return Post("/auth/user/login", {{"userName", name}, {"password", password}, {"deviceId", device}});
    }

    // The order of these three matters: the path needs the folder and the store needs the path. In
    // reverse, the store closes its file before the folder goes.
    TemporaryFolder folder;
    std::string file = folder.Path() + "/service.db";
    Store store{file};

private:
    static std::pair<int, json> Read(const httplib::Result& result) {
        // No response at all gives status 0 and null, so an expectation fails with a plain
        // mismatch instead of reading an empty result.
        if (!result) return {0, nullptr};
        return {result->status, json::parse(result->body, nullptr, false)};
    }

    // Taken once for each test. The service's time is this plus the elapsed seconds, so it does
    // not creep on while a slow test runs.
    WallClock::time_point start_ = WallClock::now();
    std::atomic<int64_t> elapsed_{0};
    std::mutex logMutex_;
    std::vector<std::string> log_;
    std::unique_ptr<TrainingService> service_;
    int port_ = 0;
    std::unique_ptr<httplib::Client> client_;
};

TEST_F(Service, TellsWhetherADeviceIsRegistered) {
    store.AddUser("ada", "trainee", "correct horse", {});
    EXPECT_EQ(Get("/auth/user/device/headset-7").second, json({{"isRegistered", false}}));
    Register("headset-7", "ada");
    EXPECT_EQ(Get("/auth/user/device/headset-7").second, json({{"isRegistered", true}}));
    EXPECT_EQ(Get("/auth/user/device/headset-8").second, json({{"isRegistered", false}}));
}

TEST_F(Service, RegistersADeviceWithACodeOnceAndOnlyBeforeItExpires) {
    store.AddUser("ada", "trainer", {}, "2468");
    store.AddUser("bo", "trainee", {}, "1357");
    store.AddUser("Cy Young", "trainee", {}, "1357");

    const std::string code = Code("ada");
    // Not const, because std::tie assigns to both names again further down.
    auto [status, answer] = Post("/auth/user/device/register", {{"otp", code}, {"deviceId", "one"}});
    EXPECT_EQ(status, 200);
    EXPECT_EQ(answer["userName"], "ada");
    EXPECT_EQ(Post("/auth/user/device/register", {{"otp", code}, {"deviceId", "two"}}).first, 401);

    const std::string late = Code("ada");
    // One second more than the 600 that a code lasts.
    Later(std::chrono::seconds{601});
    EXPECT_EQ(Post("/auth/user/device/register", {{"otp", late}, {"deviceId", "two"}}).first, 401);

    // With a user name, the code must be one of that account's; it answers with the account's role.
    const std::string bosCode = Code("bo");
    // The refusal must not use the code up: the next request sends the same one under the right
    // name and succeeds.
    EXPECT_EQ(Post("/auth/user/device/register/ada", {{"otp", bosCode}, {"deviceId", "two"}}).first, 401);
    std::tie(status, answer) = Post("/auth/user/device/register/bo", {{"otp", bosCode}, {"deviceId", "two"}});
    EXPECT_EQ(status, 200);
    EXPECT_EQ(answer["roles"], "trainee");
    EXPECT_EQ(Get("/auth/user/device/two").second["isRegistered"], true);
    EXPECT_EQ(Post("/auth/user/device/register/Cy%20Young", {{"otp", Code("Cy Young")}, {"deviceId", "four"}})
                  .first,
              200)
        << "the name comes percent-encoded";

    // Codes are typed by hand, so case and dashes do not matter.
    std::string typed = Code("bo");
    // Lower case and a dash after the fourth character: a code ABCDEFGH would be sent as
    // abcd-efgh.
    for (char& c : typed) c = static_cast<char>(std::tolower(c));
    EXPECT_EQ(
        Post("/auth/user/device/register/bo", {{"otp", typed.insert(4, "-")}, {"deviceId", "three"}}).first,
        200);
}

TEST_F(Service, ACodeSentManyTimesAtOnceServesOnlyOne) {
    store.AddUser("ada", "trainer", {}, "2468");
    // All eight threads send this one code, each for another device. If checking a code and
    // spending it were two separate steps, two requests could both pass the check.
    const std::string code = Code("ada");
    std::vector<httplib::Params> forms;
    for (int i = 0; i < 8; ++i)
        forms.push_back({{"otp", code}, {"deviceId", "headset-" + std::to_string(i)}});
    // The statuses come sorted, so the single 200 stands first whichever thread won.
    EXPECT_THAT(PostAtOnce("/auth/user/device/register", forms),
                ElementsAre(200, 401, 401, 401, 401, 401, 401, 401));
}

TEST_F(Service, SignsInWithAPasswordAndAcceptsOnlyItsOwnTokens) {
    store.AddUser("Ada Lovelace", "trainer", "correct horse", {});
    store.AddUser("bo", "trainee", "battery staple", {});
    // The password is right, so the 403 can only come from the device.
    EXPECT_EQ(Login("bo", "battery staple", "unknown").first, 403) << "a device must be registered first";
    Register("desk", "bo");

    // The desk was registered with bo's code, yet Ada signs in from it too: for a password login
    // the device must be registered, but not to the same account.
    for (const auto& [name, password, role] : {std::tuple{"Ada Lovelace", "correct horse", "trainer"},
                                               std::tuple{"bo", "battery staple", "trainee"}}) {
        const auto [status, answer] = Login(name, password, "desk");
        ASSERT_EQ(status, 200) << name;
        EXPECT_EQ(answer["user"]["userName"], name);
        const std::string token = answer["token"];
        // At six bits a character, 256 bits take 43 characters: 42 of them hold 252 bits and the
        // last one the remaining four.
        EXPECT_EQ(token.size(), 43u) << "32 random bytes";
        const auto [checked, user] = Get("/auth/user/login", token);
        EXPECT_EQ(checked, 200);
        EXPECT_EQ(user["user"]["userName"], name);
        EXPECT_EQ(user["user"]["roles"], role);
    }
    // One letter too many. An unknown name below gets the same status, so the status does not tell
    // which accounts exist.
    const auto [status, answer] = Login("bo", "battery stapler", "desk");
    EXPECT_EQ(status, 401);
    EXPECT_EQ(answer["message"], "Wrong user name or password");
    EXPECT_EQ(Login("nobody", "battery staple", "desk").first, 401);
    EXPECT_EQ(Get("/auth/user/login", "made-up").first, 401);
    EXPECT_EQ(Get("/auth/user/login").first, 401);
}

TEST_F(Service, SignsInByDeviceAndPin) {
    store.AddUser("ada", "trainer", {}, "2468");
    store.AddUser("bo", "trainee", "battery staple", {});
    // The names travel in the query here, and the form stays empty.
    EXPECT_EQ(Post("/auth/user/device/validate?userName=ada&deviceId=hs1", {}).first, 404)
        << "a fresh account";
    EXPECT_EQ(Post("/auth/user/device/register/ada", {{"otp", Code("ada")}, {"deviceId", "hs1"}}).first, 200);

    const auto [valid, answer] = Post("/auth/user/device/validate?userName=ada&deviceId=hs1", {});
    EXPECT_EQ(valid, 200);
    EXPECT_EQ(answer["userName"], "ada");
    // The device is known by now, but as ada's; the pair of name and device has to match.
    EXPECT_EQ(Post("/auth/user/device/validate?userName=bo&deviceId=hs1", {}).first, 404);

    // A wrong PIN on a known device gives 401, an unknown device 404, even with a PIN that is
    // right elsewhere.
    EXPECT_EQ(Post("/auth/user/device/login/hs1", {{"pincode", "1111"}}).first, 401);
    EXPECT_EQ(Post("/auth/user/device/login/hs2", {{"pincode", "2468"}}).first, 404);
    const auto [status, login] = Post("/auth/user/device/login/hs1", {{"pincode", "2468"}});
    ASSERT_EQ(status, 200);
    // A token gained by PIN passes the same check as one gained by password.
    EXPECT_EQ(Get("/auth/user/login", login["token"]).second["user"]["roles"], "trainer");

    // An account without a PIN cannot sign in by one.
    Register("hs3", "bo");
    EXPECT_EQ(Post("/auth/user/device/login/hs3", {{"pincode", "0000"}}).first, 401);
}

TEST_F(Service, ShutsOutRepeatedWrongGuessesForLongerEachTime) {
    store.AddUser("ada", "trainer", "correct horse", "2468");
    Register("desk", "ada");
    Register("desk2", "ada");

    // Four wrong guesses are still answered as wrong. The fourth starts the wait, so the fifth try
    // is refused whatever its password.
    for (int guess = 0; guess < 4; ++guess) EXPECT_EQ(Login("ada", "wrong", "desk").first, 401) << guess;
    const auto [status, answer] = Login("ada", "correct horse", "desk");
    EXPECT_EQ(status, 429) << "even the right password waits";
    EXPECT_THAT(answer["message"].get<std::string>(), HasSubstr("try again in 1 s"));
    EXPECT_EQ(Login("ada", "correct horse", "desk2").first, 429) << "the account is shut out on every device";

    // The clock lands exactly on the end of the wait, and the next guess is heard again. As it is
    // wrong too, it starts a longer wait.
    Later(std::chrono::seconds{1});
    EXPECT_EQ(Login("ada", "wrong", "desk").first, 401);
    EXPECT_EQ(Login("ada", "correct horse", "desk").first, 429);
    // Two seconds are enough now, although a refused try came in between.
    Later(std::chrono::seconds{2});
    EXPECT_EQ(Login("ada", "correct horse", "desk").first, 200);
    EXPECT_EQ(Login("ada", "wrong", "desk").first, 401) << "a right guess starts afresh";
    EXPECT_EQ(Login("ada", "correct horse", "desk").first, 200);

    // The same for PINs and codes, and a device that tries many names is shut out too.
    for (int guess = 0; guess < 4; ++guess) Post("/auth/user/device/login/desk2", {{"pincode", "0000"}});
    EXPECT_EQ(Post("/auth/user/device/login/desk2", {{"pincode", "2468"}}).first, 429);
    for (int guess = 0; guess < 4; ++guess)
        Post("/auth/user/device/register", {{"otp", "AAAAAAAA"}, {"deviceId", "new"}});
    // The code is valid and newly issued, so the refusal comes from the four wrong codes that this
    // device sent before.
    EXPECT_EQ(Post("/auth/user/device/register", {{"otp", Code("ada")}, {"deviceId", "new"}}).first, 429);
    // Each name gets a single guess, so no account comes near four; the name tried next has no
    // wrong guess of its own at all.
    for (const char* name : {"a", "b", "c", "d"}) Login(name, "wrong", "desk2");
    EXPECT_EQ(Login("e", "wrong", "desk2").first, 429);

    // Guesses sent all at once count as well: a fourth wrong one shuts the account out before a fifth is
    // heard.
    Later(std::chrono::seconds{600});
    Register("desk3", "ada");
    EXPECT_EQ(Login("ada", "correct horse", "desk3").first, 200);
    // Parentheses, not braces: ten copies of the one form.
    const std::vector<httplib::Params> guesses(
        10, {{"userName", "ada"}, {"password", "wrong"}, {"deviceId", "desk3"}});
    // If a guess were counted only after its password had been checked, more than four of the ten
    // could slip in before the count rose.
    EXPECT_EQ(PostAtOnce("/auth/user/login", guesses).count(401), 4u);
}

TEST_F(Service, ServesTheStepTextsOfTheClientToASignedInUser) {
    store.AddUser("ada", "trainee", "correct horse", {});
    Register("desk", "ada");
    const std::string token = Login("ada", "correct horse", "desk").second["token"];
    EXPECT_EQ(Get("/auth/client/?clientName=Corvane").first, 401);

    const auto [status, answer] = Get("/auth/client/?clientName=Corvane", token);
    ASSERT_EQ(status, 200);
    // The answer is a list whose first entry carries the records as a string, so the JSON inside
    // it has to be parsed a second time.
    const json records = json::parse(answer.at(0).at("data").get<std::string>());
    // The arrays are compared in order, so the records must come step by step; the order of keys
    // within a record does not matter.
    EXPECT_EQ(records, json::parse(R"([
        {"module": 3, "name": "Step0_0", "moduleCategory": "Lift the tray"},
        {"module": 3, "name": "Step0_1", "moduleCategory": "Hold it level"},
        {"module": 3, "name": "Step2_0", "moduleCategory": "Bolt it"},
        {"module": 3, "name": "Step2_1", "moduleCategory": "Check the bolts"},
        {"module": 3, "name": "Step2_2", "moduleCategory": "Clean up"}])"));
    // A client without texts still gets the same wrapping, with an empty list inside.
    EXPECT_EQ(
        json::parse(Get("/auth/client/?clientName=Other", token).second.at(0).at("data").get<std::string>()),
        json::array());
}

TEST_F(Service, StoresAnEvaluationAnswerBeforeItSaysSo) {
    store.AddUser("ada", "trainee", "correct horse", {});
    Register("desk", "ada");
    const std::string token = Login("ada", "correct horse", "desk").second["token"];
    // The indent puts line breaks and spaces into the text, so the comparison below also shows
    // that it is stored as sent, not parsed and written anew.
    const std::string data =
        json{{"response", 1}, {"question", "Gloves on?"}, {"options", {"Yes", "No"}}}.dump(4);
    EXPECT_EQ(Post("/api/v1/evaluation/?stepId=2&module=10", {{"data", data}, {"score", "5"}}).first, 401);

    ASSERT_EQ(PostAs(token, "/api/v1/evaluation/?stepId=2&module=10", {{"data", data}, {"score", "5"}}).first,
              200);
    // Read back through a connection of its own, as another program would.
    Database other{file};
    auto row = other.Prepare(
        "SELECT step_id, module, score, data, users.name FROM answers "
        "JOIN users ON users.id = user_id");
    ASSERT_TRUE(row.Step());
    EXPECT_EQ(row.Number(0), 2);
    EXPECT_EQ(row.Number(1), 10);
    EXPECT_EQ(row.Number(2), 5);
    EXPECT_EQ(row.Text(3), data);
    EXPECT_EQ(row.Text(4), "ada");
    // Only one row: the request without a token left nothing behind.
    EXPECT_FALSE(row.Step());

    // A step that is no number, a missing step, and a module beyond the range of 32 bits.
    for (const char* query : {"?stepId=two&module=10", "?module=10", "?stepId=1&module=99999999999"})
        EXPECT_EQ(
            PostAs(token, std::string{"/api/v1/evaluation/"} + query, {{"data", data}, {"score", "5"}}).first,
            400)
            << query;
    EXPECT_EQ(
        PostAs(token, "/api/v1/evaluation/?stepId=1&module=1", {{"data", "{not json"}, {"score", "5"}}).first,
        400);
    EXPECT_EQ(store.Answers().size(), 1u);
}

TEST_F(Service, SaysThatItSendsNoMail) {
    store.AddUser("ada", "trainee", "correct horse", {});
    const auto [status, answer] =
        Post("/auth/user/forgot-password/", {{"userName", "ada"}, {"email", "ada@example.org"}});
    EXPECT_EQ(status, 501);
    EXPECT_THAT(answer["message"].get<std::string>(), HasSubstr("sends no mail"));
}

TEST_F(Service, RefusesARequestTooLargeOrAValueTooLong) {
    EXPECT_EQ(Post("/auth/user/login", {{"userName", std::string(100 * 1024, 'a')}}).first, 413);
    // The device is not registered, which alone would give 403, so a 400 shows that lengths are
    // checked first.
    const auto [status, answer] =
        Post("/auth/user/login", {{"userName", std::string(65, 'a')}, {"password", "x"}, {"deviceId", "d"}});
    EXPECT_EQ(status, 400);
    EXPECT_EQ(answer["message"], "userName is too long");
}

TEST_F(Service, AnInjectionAttemptInEveryFieldChangesNothing) {
    store.AddUser("ada", "trainer", "correct horse", "2468");
    Register("desk", "ada");
    const std::string token = Login("ada", "correct horse", "desk").second["token"];
    // Counts the rows of each table over a new connection, as in "users=1 devices=1 ". Two such
    // strings are equal only if no table gained or lost rows on balance.
    auto tables = [&] {
        Database other{file};
        std::string all;
        for (const char* table : {"users", "devices", "codes", "tokens", "answers"}) {
            auto count = other.Prepare((std::string{"SELECT count(*) FROM "} + table).c_str());
            count.Step();
            all += std::string{table} + "=" + std::to_string(count.Number(0)) + " ";
        }
        return all;
    };
    // Taken after the setup, so the token and the device from above are already counted.
    const std::string before = tables();

    // The last text holds a line break, which would start a forged line if it reached the log as
    // it is.
    for (const std::string attack : {"' OR '1'='1", "x'); DROP TABLE users; --", "\" OR 1=1 --",
                                     "1; DELETE FROM tokens", "x\nPOST /forged 200"}) {
        const std::string path = httplib::detail::encode_query_param(attack);
        const std::string query = httplib::detail::encode_query_param(attack);
        EXPECT_EQ(Login(attack, attack, attack).first, 403);
        EXPECT_EQ(Login("ada", attack, "desk").first, 401);
        const auto [checked, device] = Get("/auth/user/device/" + path);
        // Either the path finds no such device, or the device is reported as unregistered. The 404
        // is tested first, so the field is read only from a real answer.
        EXPECT_TRUE(checked == 404 || device["isRegistered"] == false) << checked;
        EXPECT_NE(Post("/auth/user/device/register", {{"otp", attack}, {"deviceId", attack}}).first, 200);
        EXPECT_NE(Post("/auth/user/device/register/" + path, {{"otp", attack}, {"deviceId", attack}}).first,
                  200);
        EXPECT_EQ(Post("/auth/user/device/validate?userName=" + query + "&deviceId=" + query, {}).first, 404);
        EXPECT_NE(Post("/auth/user/device/login/" + path, {{"pincode", attack}}).first, 200);
        EXPECT_NE(Post("/auth/user/device/login/desk", {{"pincode", attack}}).first, 200);
        EXPECT_EQ(Get("/auth/user/login", attack).first, 401);
        EXPECT_EQ(Get("/auth/client/?clientName=" + query, attack).first, 401);
        EXPECT_EQ(
            PostAs(attack, "/api/v1/evaluation/?stepId=1&module=1", {{"data", "{}"}, {"score", "1"}}).first,
            401);
        EXPECT_EQ(PostAs(token, "/api/v1/evaluation/?stepId=" + query + "&module=" + query,
                         {{"data", attack}, {"score", attack}})
                      .first,
                  400);
        // Without this pause, ada's wrong password would add up over the five rounds, and the
        // fifth would get 429 instead of 401.
        Later(std::chrono::seconds{600});
    }
    EXPECT_EQ(tables(), before);
    EXPECT_THAT(Log(), Not(HasSubstr("\nPOST /forged"))) << "one request, one line";
    // Comes after the tables are compared, since a login adds a token.
    EXPECT_EQ(Login("ada", "correct horse", "desk").first, 200);
}

TEST_F(Service, KeepsNoSecretInTheClearInTheDatabaseOrTheLog) {
    std::vector<std::string> secrets{"correct horse", "battery staple", "2468"};
    store.AddUser("ada", "trainer", secrets[0], secrets[2]);
    store.AddUser("bo", "trainee", secrets[1], {});
    // The last code is never sent, so the database still holds an unspent one when it is searched.
    const std::string code = Code("ada"), namedCode = Code("bo"), unused = Code("bo");
    secrets.insert(secrets.end(), {code, namedCode, unused});
    Post("/auth/user/device/register", {{"otp", code}, {"deviceId", "desk"}});
    Post("/auth/user/device/register/bo", {{"otp", namedCode}, {"deviceId", "desk2"}});
    // The tuples hold copies of the strings. The loop appends to the vector, which may move its
    // elements, so references into it would dangle.
    for (const auto& [name, password, device] :
         {std::tuple{"ada", secrets[0], "desk"}, std::tuple{"bo", secrets[1], "desk2"}}) {
        const std::string token = Login(name, password, device).second["token"];
        secrets.push_back(token);
        Get("/auth/user/login", token);
        Get("/auth/client/?clientName=Corvane", token);
        PostAs(token, "/api/v1/evaluation/?stepId=0&module=1", {{"data", "{}"}, {"score", "1"}});
    }
    Login("ada", "wrong horse", "desk");
    secrets.push_back(Post("/auth/user/device/login/desk", {{"pincode", secrets[2]}}).second["token"]);
    // A wrong PIN must stay out of both places as well, so it joins the list.
    Post("/auth/user/device/login/desk", {{"pincode", "1357"}});
    secrets.push_back("1357");
    // Two passwords, a PIN, three codes, three tokens and the wrong PIN.
    ASSERT_EQ(secrets.size(), 10u);

    std::string stored;
    // Reads every file in the folder, so whatever the database keeps beside its main file is
    // searched too.
    for (const auto& entry : std::filesystem::directory_iterator{folder.Path()}) {
        std::ifstream bytes{entry.path(), std::ios::binary};
        stored += std::string{std::istreambuf_iterator<char>{bytes}, {}};
    }
    const std::string log = Log();
    // These two show that the log and the files were really read; on empty strings the checks
    // below would pass without proving anything.
    EXPECT_THAT(log, HasSubstr("POST /auth/user/login 200"));
    EXPECT_THAT(stored, HasSubstr("argon2id"));
    for (const std::string& secret : secrets) {
        EXPECT_THAT(stored, Not(HasSubstr(secret))) << secret;
        EXPECT_THAT(log, Not(HasSubstr(secret))) << secret;
    }
}

}  // namespace
}  // namespace tavik
