/*
 * Wraps a CLI11 parser so that a program declares its options first and then hands its work to
 * `Run`. Each `Add` binds a caller's variable by reference and returns an `Option`, whose chained
 * calls attach rules to it. Values are written and checked only while `Run` parses, so bound
 * variables must still exist then.
 */
#include "Tools/Program/CommandLine.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace tavik {

CommandLine::Option& CommandLine::Option::Required() {
    option_->required();
    return *this;
}

CommandLine::Option& CommandLine::Option::ExistingFile() {
    option_->check(CLI::ExistingFile);
    return *this;
}

CommandLine::Option& CommandLine::Option::ExistingDirectory() {
    option_->check(CLI::ExistingDirectory);
    return *this;
}

CommandLine::Option& CommandLine::Option::Between(double low, double high) {
    option_->check(CLI::Range(low, high));
    return *this;
}

CommandLine::Option& CommandLine::Option::Between(int low, int high) {
    option_->check(CLI::Range(low, high));
    return *this;
}

CommandLine::Option& CommandLine::Option::NotNegative() {
    option_->check(CLI::NonNegativeNumber);
    return *this;
}

CommandLine::Option& CommandLine::Option::OneOf(const std::vector<std::string>& choices) {
    option_->check(CLI::IsMember(choices));
    return *this;
}

// Reads the bound variable at this call, so it must already hold its default.
CommandLine::Option& CommandLine::Option::ShowDefault() {
    option_->capture_default_str();
    return *this;
}

CommandLine::CommandLine(const std::string& description, const std::string& name)
    : own_{std::make_unique<CLI::App>(description, name)}, app_{own_.get()} {
    app_->set_version_flag("--version", name + " " TAVIK_VERSION);
}

// Wraps a subcommand's parser, which the parent parser owns, so `own_` stays empty.
CommandLine::CommandLine(CLI::App* app) : app_{app} {}

// Defined here because `own_` can only delete a `CLI::App` whose full type is known.
CommandLine::~CommandLine() = default;

CommandLine::Option CommandLine::Add(const std::string& names, std::string& value, const std::string& help) {
    return Option{app_->add_option(names, value, help)};
}

CommandLine::Option CommandLine::Add(const std::string& names, int& value, const std::string& help) {
    return Option{app_->add_option(names, value, help)};
}

CommandLine::Option CommandLine::Add(const std::string& names, unsigned& value, const std::string& help) {
    return Option{app_->add_option(names, value, help)};
}

CommandLine::Option CommandLine::Add(const std::string& names, double& value, const std::string& help) {
    return Option{app_->add_option(names, value, help)};
}

// Stays empty when the option is not given, which tells that apart from any number.
CommandLine::Option CommandLine::Add(const std::string& names, std::optional<int>& value,
                                     const std::string& help) {
    return Option{app_->add_option(names, value, help)};
}

CommandLine::Option CommandLine::Add(const std::string& names, std::optional<double>& value,
                                     const std::string& help) {
    return Option{app_->add_option(names, value, help)};
}

CommandLine::Option CommandLine::Add(const std::string& names, std::vector<std::string>& value,
                                     const std::string& help) {
    // Without the limit a list would also swallow the arguments after its value. With it, `--x a,b
    // c` stores `a` and `b` and leaves `c` for a positional option.
    return Option{app_->add_option(names, value, help)->delimiter(',')->allow_extra_args(false)};
}

void CommandLine::Flag(const std::string& names, bool& value, const std::string& help) {
    app_->add_flag(names, value, help);
}

CommandLine& CommandLine::Subcommand(const std::string& name, const std::string& description) {
    // `std::make_unique` cannot reach the private constructor. Holding pointers keeps earlier
    // returned references valid when the vector grows.
    subcommands_.push_back(
        std::unique_ptr<CommandLine>{new CommandLine{app_->add_subcommand(name, description)}});
    return *subcommands_.back();
}

bool CommandLine::Given() const {
    return app_->parsed();
}

int CommandLine::Run(int argc, char** argv, const std::function<int()>& run) {
    try {
        app_->parse(argc, argv);
        return run();
    } catch (const CLI::Success& request) {
        // Requests for help or the version land here and give 0. `CLI::Success` is itself a
        // `std::exception`, so this handler must come first.
        return app_->exit(request);
    } catch (const std::exception& error) {
        std::cerr << app_->get_name() << ": " << error.what() << '\n';
        return 2;
    }
}

}  // namespace tavik
