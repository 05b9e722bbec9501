/*
 * Turns the service's JSON answers into typed values, or into a message that says why there is
 * none. A read passes through ObjectOf, which demands status 200 and a JSON object, and then
 * through Member, which walks to a field and checks its type. The first failure fills the error
 * and ends the read, so a result is never half filled. ReadMessage stands apart: it ignores the
 * status unless the body holds no message, since refusals carry messages too.
 */
#include "Framework/Platform/Web/Answers.h"

#include <nlohmann/json.hpp>

namespace tavik {
namespace {

using Json = nlohmann::json;

// Why a call failed, for the error panel.
std::string FailureOf(const s_ResponseStructure& response) {
    if (response.code == 0) {
        return "The training service can't be reached" +
               (response.error ? ": " + *response.error : std::string{});
    }
    // The service's own words come before the bare status code.
    if (std::string message = ReadMessage(response); !message.empty()) return message;
    return Format("The training service answered with status {}", response.code);
}

// The body as a JSON object, or the reason it is not one.
std::optional<Json> ObjectOf(const s_ResponseStructure& response, std::string& error) {
    if (response.code != 200) {
        error = FailureOf(response);
        return std::nullopt;
    }
    // With false as the last argument a malformed or empty body throws nothing; it gives a
    // discarded value, which the object check below turns away.
    Json json = Json::parse(response.data, nullptr, false);
    if (!json.is_object()) {
        error = "The training service sent an answer that cannot be read";
        return std::nullopt;
    }
    return json;
}

// The member at `path`, of the type that `accepts` checks; or the reason there is none.
const Json* Member(const Json& root, std::initializer_list<const char*> path, bool (Json::*accepts)() const,
                   std::string& error) {
    // `name` grows with the walk, so the error names the level that failed: for {"user", "roles"}
    // it is "user" when the whole user is missing and "user.roles" when only the roles are. The
    // result points into `root` and is valid only as long as `root` is.
    const Json* at = &root;
    std::string name;
    for (const char* step : path) {
        name += name.empty() ? step : std::string{"."} + step;
        // Both checks must come before the lookup below, because indexing a constant JSON value by
        // an absent key is undefined.
        if (!at->is_object() || !at->contains(step)) {
            error = "The training service's answer lacks " + name;
            return nullptr;
        }
        at = &(*at)[step];
    }
    if (!(at->*accepts)()) {
        error = "The training service's answer has the wrong kind of " + name;
        return nullptr;
    }
    return at;
}

using Path = std::initializer_list<const char*>;

// The texts at every one of `paths`, or the reason that one is missing.
std::optional<std::vector<std::string>> Texts(const s_ResponseStructure& response,
                                              std::initializer_list<Path> paths, std::string& error) {
    const auto json = ObjectOf(response, error);
    if (!json) return std::nullopt;
    // The texts are copied out because the parsed answer ends with this function. They keep the
    // order of `paths`, which the callers rely on when they take them by index.
    std::vector<std::string> texts;
    for (const Path& path : paths) {
        const Json* text = Member(*json, path, &Json::is_string, error);
        if (!text) return std::nullopt;
        texts.push_back(text->get<std::string>());
    }
    return texts;
}

AnswerRead<std::string> ReadText(const s_ResponseStructure& response, Path path) {
    AnswerRead<std::string> read;
    // One path gives exactly one text, so there is a front whenever the read succeeds.
    if (const auto texts = Texts(response, {path}, read.error)) read.value = texts->front();
    return read;
}

}  // namespace

AnswerRead<SignedInUser> ReadSignedInUser(const s_ResponseStructure& response) {
    AnswerRead<SignedInUser> read;
    if (const auto texts = Texts(response, {{"user", "userName"}, {"user", "roles"}}, read.error)) {
        read.value = SignedInUser{(*texts)[0], (*texts)[1]};
    }
    return read;
}

AnswerRead<PasswordSignIn> ReadPasswordSignIn(const s_ResponseStructure& response) {
    AnswerRead<PasswordSignIn> read;
    if (const auto texts = Texts(response, {{"user", "userName"}, {"token"}}, read.error)) {
        read.value = PasswordSignIn{(*texts)[0], (*texts)[1]};
    }
    return read;
}

AnswerRead<bool> ReadIsRegistered(const s_ResponseStructure& response) {
    AnswerRead<bool> read;
    const auto json = ObjectOf(response, read.error);
    if (!json) return read;
    if (const Json* registered = Member(*json, {"isRegistered"}, &Json::is_boolean, read.error)) {
        // A value of false is a real answer here and differs from having no value, which
        // ValidateDeviceCompleteUsingDeviceId relies on.
        read.value = registered->get<bool>();
    }
    return read;
}

AnswerRead<std::string> ReadToken(const s_ResponseStructure& response) {
    return ReadText(response, {"token"});
}

AnswerRead<std::string> ReadRoles(const s_ResponseStructure& response) {
    return ReadText(response, {"roles"});
}

std::string ReadMessage(const s_ResponseStructure& response) {
    const Json json = Json::parse(response.data, nullptr, false);
    if (json.is_object() && json.contains("message") && json["message"].is_string()) {
        return json["message"].get<std::string>();
    }
    // Only a call that got no answer falls back on the transport's error. In other cases the
    // result is empty, which FailureOf takes as its cue to give the status.
    if (response.code == 0 && response.error)
        return "The training service can't be reached: " + *response.error;
    return {};
}

}  // namespace tavik
