#pragma once

#include <CLI/CLI.hpp>
#include <iostream>

namespace tavik {

/// What all our programs share: `--help`, `--version`, and one clear line for whatever goes wrong.
/// `run` is called once the options are parsed, and returns the exit code.
int RunProgram(CLI::App& options, int argc, char** argv, auto run) {
    options.set_version_flag("--version", options.get_name() + " " TAVIK_VERSION);
    try {
        options.parse(argc, argv);
        return run();
    } catch (const CLI::Success& request) {
        return options.exit(request);
    } catch (const std::exception& error) {
        std::cerr << options.get_name() << ": " << error.what() << '\n';
        return 2;
    }
}

}  // namespace tavik
