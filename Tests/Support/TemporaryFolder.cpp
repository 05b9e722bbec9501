/*
 * Makes a uniquely named folder under the system's temporary path, writes files below it on
 * request, and removes it on destruction.
 */
#include "Tests/Support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace tavik {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : path_{fs::temp_directory_path() / "tavik-test-XXXXXX"} {
    // mkdtemp replaces the X's inside path_ itself, so path_ then holds the real name.
    if (!mkdtemp(path_.data())) throw std::runtime_error{"cannot make a temporary folder"};
}

TemporaryFolder::~TemporaryFolder() {
    // Given an error code, remove_all does not throw a filesystem error out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TemporaryFolder::Write(const std::string& name, std::string_view bytes) const {
    const fs::path file = fs::path{path_} / name;
    fs::create_directories(file.parent_path());
    std::ofstream{file, std::ios::binary} << bytes;
    return file;
}

}  // namespace tavik
