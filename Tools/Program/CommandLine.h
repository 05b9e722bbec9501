#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace tavik {

/// The options of one of our programs, with what they all share: `--help`, `--version`, and one clear line
/// and exit code 2 for whatever goes wrong. The parser behind it is compiled once, here, and not into every
/// program.
class CommandLine {
public:
    /// One option, to say more of what it takes.
    class Option {
    public:
        Option& Required();
        Option& ExistingFile();
        Option& ExistingDirectory();
        /// A number from `low` to `high`, both included.
        Option& Between(double low, double high);
        Option& Between(int low, int high);
        Option& NotNegative();
        Option& OneOf(const std::vector<std::string>& choices);
        /// Says its value before it is parsed, as its default, in the help.
        Option& ShowDefault();

    private:
        friend class CommandLine;
        explicit Option(CLI::Option* option) : option_{option} {}
        CLI::Option* option_;
    };

    CommandLine(const std::string& description, const std::string& name);
    CommandLine(const CommandLine&) = delete;
    ~CommandLine();

    /// `names` as "--long", "-s,--long" or, for a positional one, "NAME".
    Option Add(const std::string& names, std::string& value, const std::string& help);
    Option Add(const std::string& names, int& value, const std::string& help);
    Option Add(const std::string& names, unsigned& value, const std::string& help);
    Option Add(const std::string& names, double& value, const std::string& help);
    Option Add(const std::string& names, std::optional<int>& value, const std::string& help);
    Option Add(const std::string& names, std::optional<double>& value, const std::string& help);
    /// A list: one or more values, each after its own name or parted by commas.
    Option Add(const std::string& names, std::vector<std::string>& value, const std::string& help);
    void Flag(const std::string& names, bool& value, const std::string& help);

    /// A command of its own, with options of its own: `tavik-service add-user NAME`.
    CommandLine& Subcommand(const std::string& name, const std::string& description);
    /// Whether this subcommand was the one given.
    bool Given() const;

    /// Parses the arguments and then calls `run`, whose result is the exit code.
    int Run(int argc, char** argv, const std::function<int()>& run);

private:
    explicit CommandLine(CLI::App* app);

    std::unique_ptr<CLI::App> own_;
    CLI::App* app_;
    std::vector<std::unique_ptr<CommandLine>> subcommands_;
};

}  // namespace tavik
