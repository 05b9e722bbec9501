#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace tavik {

/// Runs `open` with the C library's standard error going nowhere: on a machine without sound the audio
/// libraries explain at length why they found nothing, and our one warning says it already.
template <class Open>
auto Quietly(Open open) {
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int nothing = ::open("/dev/null", O_WRONLY);
    if (saved >= 0 && nothing >= 0) dup2(nothing, STDERR_FILENO);
    auto result = open();
    std::fflush(stderr);
    if (saved >= 0 && nothing >= 0) dup2(saved, STDERR_FILENO);
    if (nothing >= 0) close(nothing);
    if (saved >= 0) close(saved);
    return result;
}

}  // namespace tavik
