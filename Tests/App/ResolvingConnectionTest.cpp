/*
 * Serves a relay on the loopback and connects to it by name, then tries a name that cannot be
 * found, and checks the first event that each connection reports. Both outcomes arrive through
 * Poll, so a failed lookup is a Disconnected event with a reason, not an exception.
 */
#include "App/ResolvingConnection.h"

#include <thread>

#include "App/LocalRelay.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

/// What the connection reports first, polled as a frame would, within a minute of real time.
std::optional<NetEvent> FirstEvent(ClientEndpoint& connection) {
    const auto until = std::chrono::steady_clock::now() + 60s;
    NetEvent event;
    while (std::chrono::steady_clock::now() < until) {
        if (connection.Poll(event)) return event;
        std::this_thread::sleep_for(5ms);
    }
    // Empty means that a minute passed in silence, which the callers assert against before they
    // read the event.
    return {};
}

TEST(ConnectResolving, LooksTheNameUpAndConnectsOrSaysTheNameIsUnknown) {
    const EmbeddedRelay relay{{"127.0.0.1", 0}};
    const auto named = ConnectResolving("localhost:" + std::to_string(relay.Port()));
    const std::optional<NetEvent> answer = FirstEvent(*named);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->type, NetEvent::Type::Connected);

    // Names under .invalid are reserved and belong to no real host.
    const auto unknown = ConnectResolving("no-such-relay.invalid:5056");
    const std::optional<NetEvent> refusal = FirstEvent(*unknown);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->type, NetEvent::Type::Disconnected);
    EXPECT_THAT(refusal->reason, HasSubstr("unknown host 'no-such-relay.invalid'"));
}

}  // namespace
}  // namespace tavik
