#pragma once

#include "Framework/Platform/Web/Endpoint.h"

namespace tavik {

/// The web service that endpoints are sent to.
class API : public Component {
public:
    /// Every request goes to this followed directly by the endpoint's path.
    FIELD(std::string, baseUrl);
    /// For an endpoint built without headers of its own.
    HeaderList headers;
};

}  // namespace tavik
