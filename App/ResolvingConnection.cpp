/*
 * Opens relay connections without making the caller wait for a name server. A host that is already
 * a numeric IPv4 address goes straight to `ConnectEnet`; otherwise a detached thread resolves the
 * name and leaves an address or a failure in a record guarded by a mutex. The endpoint's `Poll`
 * picks that answer up, so the caller has to keep polling for the connection to be made or the
 * failure to be reported.
 */
#include "App/ResolvingConnection.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <mutex>
#include <optional>
#include <thread>

namespace tavik {
namespace {

bool IsAddress(const std::string& host) {
    in_addr ignored{};
    return inet_pton(AF_INET, host.c_str(), &ignored) == 1;
}

/// The answer of a look-up, shared with its thread, which may outlive the connection.
struct LookUp {
    std::mutex mutex;
    std::optional<std::string> address;
    std::string failure;
};

void Resolve(const std::string& host, const std::shared_ptr<LookUp>& lookUp) {
    addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    const int error = getaddrinfo(host.c_str(), nullptr, &hints, &found);
    std::string address;
    if (error == 0 && found) {
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr, text,
                  sizeof text);
        address = text;
    }
    if (found) freeaddrinfo(found);
    // Locked only after the blocking look-up, so that a `Poll` in the meantime is not held up by
    // it.
    const std::lock_guard lock{lookUp->mutex};
    if (address.empty()) {
        lookUp->failure = "unknown host '" + host + "': " + gai_strerror(error);
    } else {
        lookUp->address = address;
    }
}

class Resolving : public ClientEndpoint {
public:
    explicit Resolving(HostPort relay) : relay_{std::move(relay)}, lookUp_{std::make_shared<LookUp>()} {
        // The thread holds copies of the host and the pointer, not `this`, as the endpoint may be
        // destroyed while the look-up runs.
        std::thread{[host = relay_.host, lookUp = lookUp_] { Resolve(host, lookUp); }}.detach();
    }

    // Nothing is sent before the relay has answered, and it cannot answer before the look-up.
    void Send(std::span<const uint8_t> message, Channel channel) override {
        if (inner_) inner_->Send(message, channel);
    }
    void Flush() override {
        if (inner_) inner_->Flush();
    }
    bool Poll(NetEvent& event) override {
        if (inner_) return inner_->Poll(event);
        // Reached only without an inner connection: after `Close` or a reported failure nothing
        // more comes, so the failure is told once.
        if (closed_) return false;
        const std::lock_guard lock{lookUp_->mutex};
        if (!lookUp_->failure.empty()) {
            closed_ = true;
            event = {.type = NetEvent::Type::Disconnected, .reason = lookUp_->failure};
            return true;
        }
        if (!lookUp_->address) return false;
        inner_ = ConnectEnet({*lookUp_->address, relay_.port});
        return inner_->Poll(event);
    }
    void Close() override {
        closed_ = true;
        if (inner_) inner_->Close();
    }

private:
    HostPort relay_;
    std::shared_ptr<LookUp> lookUp_;
    std::unique_ptr<ClientEndpoint> inner_;
    bool closed_ = false;
};

}  // namespace

std::unique_ptr<ClientEndpoint> ConnectResolving(const std::string& relay) {
    HostPort where = ParseHostPort(relay);
    if (IsAddress(where.host)) return ConnectEnet(where);
    return std::make_unique<Resolving>(std::move(where));
}

}  // namespace tavik
