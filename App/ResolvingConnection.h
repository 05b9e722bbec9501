#pragma once

#include "Engine/Rooms/Protocol/Endpoint.h"

namespace tavik {

/// Connects to a relay over ENet as `ConnectEnet` does, but looks a host name up on a thread of its own,
/// so that a slow name server holds up no frame. An unknown name ends the connection with the reason.
std::unique_ptr<ClientEndpoint> ConnectResolving(const std::string& relay);

}  // namespace tavik
