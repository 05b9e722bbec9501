/*
 * Turns a YAML file into `Settings`, starting from the defaults and replacing just what the file
 * names. `Load` picks the file and `Read` parses it, checking values as it goes. The first fault,
 * an unknown name included, ends the reading with an exception, so a caller never receives
 * half-read settings.
 */
#include "App/Settings.h"

#include <yaml-cpp/yaml.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "Engine/Core/Text.h"
#include "Engine/Rooms/Protocol/Endpoint.h"

namespace tavik {
namespace {

const std::set<std::string, std::less<>> kRegions{"in", "eu", "asia"};

// Holds a reference to the path, so the path must outlive the reader.
struct Reader {
    const std::string& path;

    [[noreturn]] void Fail(const YAML::Node& at, const std::string& what) const {
        throw std::runtime_error{Format("{}:{}: {}", path, at.Mark().line + 1, what)};
    }
    std::string Text(const YAML::Node& node, std::string_view name) const {
        // Numbers and booleans are scalars too and come back as written. A name with nothing after
        // its colon is null, not a scalar, and fails here.
        if (!node.IsScalar()) Fail(node, Format("{} is a text", name));
        return node.Scalar();
    }
    std::string Region(const YAML::Node& node) const {
        std::string region = Text(node, "a region");
        if (!kRegions.contains(region)) Fail(node, Format("unknown region '{}': in, eu or asia", region));
        return region;
    }
};

}  // namespace

Settings Settings::Read(const std::string& path) {
    YAML::Node root;
    try {
        root = YAML::LoadFile(path);
    } catch (const YAML::BadFile&) {
        // `BadFile` derives from `YAML::Exception`, so its handler has to come first; a file that
        // did not open has no line to name.
        throw std::runtime_error{Format("{}: cannot be read", path)};
    } catch (const YAML::Exception& error) {
        throw std::runtime_error{Format("{}:{}: {}", path, error.mark.line + 1, error.msg)};
    }
    Settings settings;
    // An empty file, or one with comments only, parses as null and means the defaults.
    if (root.IsNull()) return settings;
    const Reader reader{path};
    if (!root.IsMap()) reader.Fail(root, "the settings are a map of names to values");
    for (const auto& entry : root) {
        const std::string key = entry.first.Scalar();
        const YAML::Node& value = entry.second;
        if (key == "region") {
            settings.region = reader.Region(value);
        } else if (key == "relays") {
            if (!value.IsMap()) reader.Fail(value, "relays are a map of regions to HOST:PORT");
            for (const auto& relay : value) {
                const std::string address = reader.Text(relay.second, "a relay");
                try {
                    // Parsed only for its exception, which becomes a fault with the relay's line;
                    // the text itself is stored.
                    ParseHostPort(address);
                } catch (const std::invalid_argument& error) {
                    reader.Fail(relay.second, error.what());
                }
                settings.relays[reader.Region(relay.first)] = address;
            }
        } else if (key == "baseUrl") {
            settings.baseUrl = reader.Text(value, "the service's address");
            if (!settings.baseUrl.starts_with("http://") && !settings.baseUrl.starts_with("https://"))
                reader.Fail(value, "the service's address starts with http:// or https://");
        } else if (key == "clientName") {
            settings.clientName = reader.Text(value, "the client's name");
        } else if (key == "loginType") {
            settings.loginType = reader.Text(value, "the sign-in");
            if (settings.loginType != "Username" && settings.loginType != "Device")
                reader.Fail(value, Format("unknown sign-in '{}': Username or Device", settings.loginType));
        } else if (key == "requiresPIN") {
            // Compared as text, so YAML's other spellings, such as `yes` or `True`, are refused.
            const std::string flag = reader.Text(value, "requiresPIN");
            if (flag != "true" && flag != "false") reader.Fail(value, "requiresPIN is true or false");
            settings.requiresPIN = flag == "true";
        } else {
            reader.Fail(entry.first, Format("unknown setting '{}'", key));
        }
    }
    return settings;
}

std::string Settings::UserFile() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // A variable that is set but empty counts as unset. With only HOME=/home/lab the result is
    // /home/lab/.config/tavik/settings.yaml; with neither variable it is empty.
    const std::string folder = config && *config ? config
                               : home && *home   ? std::string{home} + "/.config"
                                                 : "";
    return folder.empty() ? "" : folder + "/tavik/settings.yaml";
}

Settings Settings::Load(const std::string& chosen) {
    // A chosen file that cannot be read is an error, whereas a missing user file just means the
    // defaults.
    if (!chosen.empty()) return Read(chosen);
    const std::string user = UserFile();
    // With an error code `exists` does not throw: a path that cannot be examined counts as no
    // file.
    std::error_code ignored;
    return !user.empty() && std::filesystem::exists(user, ignored) ? Read(user) : Settings{};
}

}  // namespace tavik
