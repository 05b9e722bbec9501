#pragma once

#include <optional>
#include <string>

namespace tavik {

/// Whole-file reads and writes that a crash can never leave half done. New files are for the user alone
/// (mode 0600), and so are the folders they make.

/// Makes a folder and the ones it is in, as needed. Returns whether it is there now.
bool MakeFolders(const std::string& path);

/// Empty when the file is not there or cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

/// Writes a temporary file beside `path`, flushes it to the disk, then puts it in place of `path`.
/// Returns whether that worked; if not, `path` is as it was.
bool ReplaceFile(const std::string& path, std::string_view bytes);

/// Like `ReplaceFile`, but only if `path` does not exist: of two who try at once, one wins, and the other
/// finds its file. Returns whether this call made it.
bool CreateFileOnce(const std::string& path, std::string_view bytes);

}  // namespace tavik
