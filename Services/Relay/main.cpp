/*
 * Runs one relay on a UDP endpoint until the process is interrupted or terminated. The command
 * line is read first, then the endpoint is opened, and a loop then serves the relay, with the
 * signal handlers reaching that loop only through a flag.
 */
#include <spdlog/spdlog.h>

#include <csignal>

#include "Services/Relay/Relay.h"
#include "Tools/Program/CommandLine.h"

namespace {

// A handler may interrupt the program at any point, so it does no more than set this flag.
volatile std::sig_atomic_t stopping = 0;

}  // namespace

int main(int argc, char** argv) {
    using namespace tavik;

    std::string listen = "127.0.0.1:5056";
    CommandLine options{
        "Relays the rooms of Tavik Training: members, remote calls, network objects and streams.",
        "tavik-relay"};
    options.Add("--listen", listen, "HOST:PORT to listen on for UDP; port 0 takes any free one")
        .ShowDefault();
    return options.Run(argc, argv, [&] {
        const auto endpoint = ListenEnet(ParseHostPort(listen));
        std::signal(SIGINT, [](int) { stopping = 1; });
        std::signal(SIGTERM, [](int) { stopping = 1; });

        Relay relay{*endpoint, {}, [](const std::string& line) { spdlog::info("{}", line); }};
        // With port 0 the system chose one: say which, for whoever started this relay.
        spdlog::info("listening on {}:{}", ParseHostPort(listen).host, endpoint->Port());
        const auto start = std::chrono::steady_clock::now();
        // The flag is looked at between calls to Serve.
        while (!stopping)
            relay.Serve(std::chrono::steady_clock::now() - start, std::chrono::milliseconds{100});
        spdlog::info("stopped");
        return 0;
    });
}
