/*
 * Writes files so that their final name never shows half-written content: the bytes go to a
 * temporary file in the same folder, are flushed, and only then take the name, by `rename` to
 * replace or by `link` to create. The folder is flushed afterwards. Failures are reported through
 * the return value.
 */
#include "Engine/Web/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace tavik {
namespace {

// `write` may take less than it is given: if 4 of 10 bytes go out, the next round offers the other
// 6. An interrupted call is simply repeated.
bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// The new name is an entry in the folder, so flushing the file alone need not make the name last
// through a crash. A path without a folder means the current one.
void SyncFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path{path}.parent_path().string();
    const int handle = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

// A temporary file beside `path`, written and flushed; empty if that failed.
std::string WriteTemporary(const std::string& path, std::string_view bytes) {
    // `mkstemp` writes the name it chose over the six X's. Staying beside `path` keeps both on one
    // file system, which `rename` and `link` need.
    std::string name = path + ".tmp-XXXXXX";
    const int file = mkstemp(name.data());  // mode 0600
    if (file < 0) return {};
    const bool written = WriteAll(file, bytes) && fsync(file) == 0;
    // `close` comes first in the condition so that it also runs after a failed write.
    if (close(file) != 0 || !written) {
        unlink(name.c_str());
        return {};
    }
    return name;
}

}  // namespace

bool MakeFolders(const std::string& path) {
    std::string made;
    for (const auto& part : std::filesystem::path{path}) {
        made = (std::filesystem::path{made} / part).string();
        if (mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    // `EEXIST` is also what a plain file of that name gives, so the end result is checked to be a
    // folder.
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(file, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            close(file);
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<size_t>(got));
    }
    close(file);
    return bytes;
}

bool ReplaceFile(const std::string& path, std::string_view bytes) {
    const std::string temporary = WriteTemporary(path, bytes);
    if (temporary.empty()) return false;
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    SyncFolderOf(path);
    return true;
}

bool CreateFileOnce(const std::string& path, std::string_view bytes) {
    const std::string temporary = WriteTemporary(path, bytes);
    if (temporary.empty()) return false;
    // A hard link, unlike a rename, fails when the name is taken.
    const bool made = link(temporary.c_str(), path.c_str()) == 0;
    // If the link was made, the file has two names and lives on under `path`.
    unlink(temporary.c_str());
    if (made) SyncFolderOf(path);
    return made;
}

}  // namespace tavik
