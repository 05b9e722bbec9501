/*
 * Starts the service program as a separate process and judges it from outside: by its exit status,
 * by what it writes, and by its answers over HTTP. Program does the starting and keeps input and
 * output as files in a folder of its own, so several can run at once. A test calls Wait for the
 * exit status; the destructor kills and collects a process that was not waited for.
 */
#include <fcntl.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <thread>

#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

/// tavik-service run as a process, with its standard input from a text and its output kept in files.
class Program {
public:
    Program(std::vector<std::string> arguments, const std::string& input = "") {
        const std::string in = folder_.Write("in.txt", input);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (folder_.Path() + "/out.txt").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (folder_.Path() + "/err.txt").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        arguments.insert(arguments.begin(), TAVIK_SERVICE_PROGRAM);
        // argv borrows the characters of the strings in arguments, so the program's path has to be
        // inserted first: an insertion moves the strings. posix_spawn needs the null at the end.
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&files);
    }
    ~Program() {
        // Wait sets pid_ to 0, so a process already collected is not signalled again under a
        // number that may have a new owner.
        if (pid_ > 0) kill(pid_, SIGKILL), Wait();
    }

    int Wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = 0;
        // -1 stands for an end by signal, so a test that expects 0 also proves that the process
        // ended by itself.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Belongs before Wait: with pid_ at 0, kill would reach the whole process group of the test.
    void Signal(int signal) { kill(pid_, signal); }
    std::string Out() const { return Read("out.txt"); }
    std::string Err() const { return Read("err.txt"); }

private:
    std::string Read(const std::string& name) const {
        // Opened anew at each call, so it gives what the process has written so far, even while it
        // runs.
        std::ifstream file{folder_.Path() + "/" + name};
        return std::string{std::istreambuf_iterator<char>{file}, {}};
    }

    TemporaryFolder folder_;
    pid_t pid_ = 0;
};

TEST(TrainingProgram, AnswersABadOptionFileOrAddressWithOneLineAndAFailure) {
    TemporaryFolder folder;
    const std::string db = folder.Path() + "/service.db",
                      junk = folder.Write("junk.db", "not a database at all");
    // 99999 is beyond the last port, 65535. The address used with port 8080 is well formed but
    // reserved for documentation, so no machine is expected to own it and listening fails.
    for (const auto& [arguments, message] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"--bogus"}, "--bogus"},
             {{"--listen", "127.0.0.1:0"}, "--db FILE is required"},
             {{"--db", db, "--listen", "localhost"}, "HOST:PORT"},
             {{"--db", db, "--listen", "127.0.0.1:99999"}, "HOST:PORT"},
             {{"--db", db, "--listen", "192.0.2.1:8080"}, "cannot listen on 192.0.2.1:8080"},
             {{"--db", folder.Path() + "/no/such/folder.db"}, "cannot open the database"},
             {{"--db", junk}, "not a database"},
             {{"add-user", "ada", "--role", "admin", "--password-stdin", "--db", db}, "--role"},
             {{"add-user", "ada", "--role", "trainer", "--db", db}, "--password-stdin, --pin-stdin or both"},
             {{"issue-code", "nobody", "--db", db}, "there is no user named nobody"},
         }) {
        Program program{arguments};
        EXPECT_EQ(program.Wait(), 2) << message;
        const std::string error = program.Err();
        EXPECT_THAT(error, HasSubstr(message));
        EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    }
    Program help{{"--help"}}, version{{"--version"}};
    EXPECT_EQ(help.Wait(), 0);
    EXPECT_THAT(help.Out(), AllOf(HasSubstr("--listen"), HasSubstr("add-user"), HasSubstr("issue-code")));
    EXPECT_EQ(version.Wait(), 0);
    EXPECT_THAT(version.Out(), HasSubstr("tavik-service 0."));
}

TEST(TrainingProgram, AddsUsersIssuesCodesAndServesOnAFreePort) {
    TemporaryFolder folder;
    const std::string db = folder.Path() + "/service.db";
    // Standard input holds the password on its first line and the PIN on its second.
    Program add{{"add-user", "ada", "--role", "trainer", "--password-stdin", "--pin-stdin", "--db", db},
                "correct horse\n2468\n"};
    EXPECT_EQ(add.Wait(), 0) << add.Err();
    Program shortPin{{"add-user", "bo", "--role", "trainee", "--pin-stdin", "--db", db}, "12\n"};
    EXPECT_EQ(shortPin.Wait(), 2);
    EXPECT_THAT(shortPin.Err(), HasSubstr("4 to 12 digits"));
    Program issue{{"issue-code", "ada", "--db", db}};
    EXPECT_EQ(issue.Wait(), 0);
    const std::string code = issue.Out().substr(0, issue.Out().find('\n'));
    EXPECT_THAT(code, testing::MatchesRegex("[A-Z2-9]{8}"));

    // Port 0 lets the system choose a free one; the loop below learns it from the program's
    // output.
    Program service{{"--listen", "127.0.0.1:0", "--db", db}};
    // The match points into out and copies nothing from it, so out is declared outside the loop
    // and left alone until the port is read.
    std::smatch port;
    const auto start = std::chrono::steady_clock::now();
    std::string out;
    while (!std::regex_search(out = service.Out(), port, std::regex{"listening on 127\\.0\\.0\\.1:(\\d+)"})) {
        ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds{10}) << out << service.Err();
        std::this_thread::sleep_for(
            std::chrono::milliseconds{10});  // The process's own start, not a world's.
    }
    httplib::Client client{"127.0.0.1", std::stoi(port[1])};
    const auto registered =
        client.Post("/auth/user/device/register", httplib::Params{{"otp", code}, {"deviceId", "desk"}});
    ASSERT_TRUE(registered);
    EXPECT_EQ(registered->status, 200);
    const auto login = client.Post(
        "/auth/user/login",
        httplib::Params{{"userName", "ada"}, {"password", "correct horse"}, {"deviceId", "desk"}});
    ASSERT_TRUE(login);
    EXPECT_EQ(login->status, 200);

    service.Signal(SIGTERM);
    EXPECT_EQ(service.Wait(), 0);
    // Read after Wait, so the output is complete. The log names the request, but neither the
    // password nor the code may appear in it.
    EXPECT_THAT(service.Out(), AllOf(HasSubstr("POST /auth/user/login 200"), HasSubstr("stopped"),
                                     Not(HasSubstr("correct horse")), Not(HasSubstr(code))));
}

}  // namespace
}  // namespace tavik
