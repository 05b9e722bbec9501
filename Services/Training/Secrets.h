#pragma once

#include <string>

namespace tavik {

/// An Argon2id hash of a password or PIN, with its own salt and costs, in the library's text form.
std::string HashSecret(const std::string& secret);
/// Whether `secret` matches a hash made by `HashSecret`. Takes as long whatever the answer.
bool SecretMatches(const std::string& secret, const std::string& hash);

/// A bearer token: 32 random bytes, written URL-safe.
std::string NewToken();
/// A one-time code of eight characters that are hard to confuse with each other.
std::string NewCode();
/// The hex digest under which a token or a code is stored, so that the database never holds one.
std::string Digest(const std::string& secret);

}  // namespace tavik
