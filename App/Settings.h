#pragma once

#include <map>
#include <string>

namespace tavik {

/// What the deployer sets for one installation, read from one commented YAML file (see
/// App/settings.example.yaml). Every setting has a built-in default, so the file may leave any out.
struct Settings {
    /// Each region's relay, "HOST:PORT", by region code: "in", "eu" or "asia". A region without one, and
    /// every region when none is set, uses the relay on this machine.
    std::map<std::string, std::string> relays;
    /// The region of the first connection, until another is chosen in the menu.
    std::string region = "in";

    /// The training service, as http(s)://HOST:PORT; empty for the one inside the application.
    std::string baseUrl;
    /// Whose texts the content store fetches.
    std::string clientName = "Corvane";
    /// "Username" signs in by name and password, "Device" by name, the device's code and the PIN.
    std::string loginType = "Username";
    /// After sign-in the application PIN is asked as well.
    bool requiresPIN = false;

    /// Reads a settings file; throws `std::runtime_error` with "FILE:LINE: what is wrong".
    static Settings Read(const std::string& path);
    /// `chosen` if given, else settings.yaml in the user's configuration folder if there is one, else the
    /// built-in defaults.
    static Settings Load(const std::string& chosen);
    /// Where `Load` looks when no file is chosen.
    static std::string UserFile();
};

}  // namespace tavik
