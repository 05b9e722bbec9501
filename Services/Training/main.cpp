/*
 * Runs the training service from the command line, or changes its database and exits. The options
 * fill local variables, and the function given to options.Run then picks one of three ways: add an
 * account, issue a code, or serve until SIGINT or SIGTERM. Each opens its own Store on the --db
 * file. Prompts and remarks of the two subcommands go to standard error, so the standard output of
 * issue-code holds just the code.
 */
#include <pthread.h>
#include <spdlog/spdlog.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

#include "Services/Training/TrainingService.h"
#include "Tools/Program/CommandLine.h"
#include "Tools/Program/ContentFolders.h"

namespace {

using namespace tavik;

// The help text of issue-code and the line printed after the code spell out the 10 minutes, so
// they have to change along with this.
constexpr auto kCodeLifetime = std::chrono::minutes{10};

/// HOST:PORT, with the port a number from 0 to 65535.
std::pair<std::string, int> HostPort(const std::string& text) {
    // Splits at the last colon, because an IPv6 host has colons of its own: "[::1]:8080" gives
    // "[::1]" and "8080", and the brackets are dropped next. Without a colon both parts stay empty
    // and are refused below.
    const size_t colon = text.rfind(':');
    std::string host = colon == std::string::npos ? "" : text.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    const std::string port = colon == std::string::npos ? "" : text.substr(colon + 1);
    // The order matters: stoi runs only on one to five digits, so it can neither fail nor meet a
    // sign. "70000" gets that far and is refused for its value.
    if (host.empty() || port.empty() || port.size() > 5 ||
        port.find_first_not_of("0123456789") != std::string::npos || std::stoi(port) > 65535)
        throw std::runtime_error{"--listen takes HOST:PORT, not '" + text + "'"};
    return {host, std::stoi(port)};
}

/// One line of standard input, without its line ending. At a terminal it asks, and the typing is not shown.
std::string SecretLine(const char* what) {
    termios shown{};
    const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &shown) == 0;
    if (terminal) {
        std::cerr << what << ": " << std::flush;
        termios hidden = shown;
        hidden.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        // TCSAFLUSH also drops whatever was typed before the prompt, while it was still being
        // shown.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden);
    }
    std::string line;
    // A failed read is only noted here and thrown after the terminal is restored; thrown at once,
    // it would leave the user's shell without echo.
    const bool read = static_cast<bool>(std::getline(std::cin, line));
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &shown);
        // The Enter key was not echoed either, so the line is ended here.
        std::cerr << '\n';
    }
    if (!read) throw std::runtime_error{std::string{"expected the "} + what + " on standard input"};
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

void AddUser(const std::string& db, const std::string& name, const std::string& role, bool password,
             bool pin) {
    if (!password && !pin) throw std::runtime_error{"give --password-stdin, --pin-stdin or both"};
    // The service takes no userName longer than 64 bytes, so an account with a longer name could
    // not sign in with a password.
    if (name.empty() || name.size() > 64) throw std::runtime_error{"a user name has 1 to 64 characters"};
    std::optional<std::string> givenPassword, givenPin;
    // The password is read before the PIN, so with both flags the input must hold them in that
    // order.
    if (password) {
        givenPassword = SecretLine("password");
        if (givenPassword->size() < 8 || givenPassword->size() > 256)
            throw std::runtime_error{"a password has 8 to 256 characters"};
    }
    if (pin) {
        givenPin = SecretLine("PIN");
        if (givenPin->size() < 4 || givenPin->size() > 12 ||
            givenPin->find_first_not_of("0123456789") != std::string::npos)
            throw std::runtime_error{"a PIN has 4 to 12 digits"};
    }
    // Opened only after all input has passed its checks, so a refused password or PIN leaves the
    // database untouched.
    Store store{db};
    const bool existed = store.FindUser(name).has_value();
    store.AddUser(name, role, givenPassword, givenPin);
    std::cerr << (existed ? "changed " : "added ") << role << ' ' << name << '\n';
}

int Serve(const std::string& db, const std::string& listen, const std::string& content) {
    const auto [host, port] = HostPort(listen);
    // Declared before the service, which keeps a reference to it, and therefore destroyed after
    // it.
    Store store{db};
    TrainingService service{
        store, StepTexts::Load(content), {.log = [](const std::string& line) { spdlog::info("{}", line); }}};
    const int bound = service.Bind(host, port);

    // The signals are taken by one thread, which stops the server; every other thread leaves them alone.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Must come before Start, because new threads inherit the mask. Otherwise a signal could reach
    // a server thread and end the process without Stop. One that arrives before sigwait stays
    // pending and is picked up there.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    service.Start();
    // Puts back the brackets that HostPort took off, and shows the real port when 0 was asked for.
    spdlog::info("listening on {}:{}", host.find(':') == std::string::npos ? host : "[" + host + "]", bound);
    int signal = 0;
    sigwait(&signals, &signal);
    service.Stop();
    spdlog::info("stopped");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string listen = "127.0.0.1:8080", db, content;
    CommandLine options{
        "The local training service of Tavik Training: accounts, devices, sign-in, step texts and "
        "evaluation answers over HTTP. It sends no mail and speaks plain HTTP.",
        "tavik-service"};
    options.Add("--listen", listen, "HOST:PORT to listen on; 0.0.0.0 for a classroom").ShowDefault();
    options.Add("--db", db, "The SQLite file that holds everything (created when missing)");
    options.Add("--content", content, "The content folder with the step texts; by default the installed one")
        .ExistingDirectory();

    std::string name, role;
    bool password = false, pin = false;
    CommandLine& addUser =
        options.Subcommand("add-user", "Add an account, or change its role, password or PIN");
    addUser.Add("NAME", name, "The user name").Required();
    addUser.Add("--role", role, "trainer or trainee").Required().OneOf({"trainer", "trainee"});
    addUser.Flag("--password-stdin", password, "Read the password from the first line of standard input");
    addUser.Flag("--pin-stdin", pin, "Read the PIN from the next line of standard input");
    addUser.Add("--db", db, "The SQLite file");
    CommandLine& issueCode = options.Subcommand(
        "issue-code", "Print a one-time code that registers one device to NAME, for 10 minutes");
    issueCode.Add("NAME", name, "The user name").Required();
    issueCode.Add("--db", db, "The SQLite file");

    return options.Run(argc, argv, [&] {
        // The same variable takes --db from the program's own options and from both subcommands,
        // so one test ahead of the three branches covers them all.
        if (db.empty()) throw std::runtime_error{"--db FILE is required"};
        if (addUser.Given()) {
            AddUser(db, name, role, password, pin);
            return 0;
        }
        if (issueCode.Given()) {
            Store store{db};
            std::cout << store.IssueCode(name, WallClock::now() + kCodeLifetime) << '\n';
            std::cerr << "the code registers one device to " << name << ", once, within 10 minutes\n";
            return 0;
        }
        // The service reads a single folder, the first in the list, which is the one chosen with
        // --content if there is one.
        return Serve(db, listen, ContentFolders(content).front());
    });
}
