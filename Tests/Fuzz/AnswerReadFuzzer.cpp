// Feeds the readers of the service's answers with whatever libFuzzer makes. The first byte picks the
// status; the rest is the body. Nothing may throw or crash, a value comes only from a 200, and an answer
// that gives none always says why.

#include <cstdlib>

#include "Framework/Platform/Web/Answers.h"

namespace {

template <class T>
void Check(const tavik::AnswerRead<T>& read, bool ok) {
    if (read.value.has_value() ? !ok : read.error.empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tavik;
    if (size == 0) return 0;
    static constexpr int64_t kStatuses[] = {200, 0, 201, 400, 401, 404, 500};
    s_ResponseStructure answer{.data = std::string(reinterpret_cast<const char*>(data + 1), size - 1),
                               .code = kStatuses[data[0] % std::size(kStatuses)]};
    if (data[0] & 0x80) answer.error = "connection reset";
    const bool ok = answer.code == 200;
    Check(ReadSignedInUser(answer), ok);
    Check(ReadPasswordSignIn(answer), ok);
    Check(ReadIsRegistered(answer), ok);
    Check(ReadToken(answer), ok);
    Check(ReadRoles(answer), ok);
    (void)ReadMessage(answer);
    return 0;
}
