#pragma once

#include "Framework/Platform/Web/Endpoint.h"

namespace tavik {

/// What the sign-in flows read from an answer: the value, or a message that the menu can show. Success
/// is status 200 exactly. Nothing here throws, whatever the body holds.
template <class T>
struct AnswerRead {
    std::optional<T> value;
    std::string error;

    explicit operator bool() const { return value.has_value(); }
};

/// `user`.`userName` and `user`.`roles` of the token check.
struct SignedInUser {
    std::string userName;
    std::string roles;
};

/// `user`.`userName` and the top-level `token` of a password sign-in.
struct PasswordSignIn {
    std::string userName;
    std::string token;
};

AnswerRead<SignedInUser> ReadSignedInUser(const s_ResponseStructure& response);
AnswerRead<PasswordSignIn> ReadPasswordSignIn(const s_ResponseStructure& response);
/// `isRegistered` of the device check.
AnswerRead<bool> ReadIsRegistered(const s_ResponseStructure& response);
/// The top-level `token` of a PIN sign-in.
AnswerRead<std::string> ReadToken(const s_ResponseStructure& response);
/// The top-level `roles` of a device registration.
AnswerRead<std::string> ReadRoles(const s_ResponseStructure& response);

/// The service's `message`, else what went wrong on the way; empty when neither says anything.
std::string ReadMessage(const s_ResponseStructure& response);

}  // namespace tavik
