// Plays the real game without a window, from a script.

#include "platform/core/FatalError.h"
#include "platform/library/Library.h"
#include "playtest/Harness.h"
#include "playtest/Script.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

// Reads the options, builds the game from them and runs a script against it, from the named file
// or else from standard input, with standard output for the results. The exit code tells what
// failed: 2 for bad arguments or a ScriptError, 1 for a FatalError; the message goes to standard
// error.
int main(int argc, char** argv)
{
    using namespace thornvale;
    Harness::Options options;
    std::string file;

    CLI::App app("Plays Thornvale without a window. The commands are listed in docs/tools.md.");
    app.add_option("script", file, "The commands; standard input if not given")->check(CLI::ExistingFile);
    app.add_option("--seed", options.seed, "Of the random source");
    app.add_option("--data", options.data, "The stores' folder; a fresh temporary one if not given");
    app.add_option("--scale", options.scale, "Of the pictures")->check(CLI::Range(0.1, 4.0));
    const std::map<std::string, Host::Kind> devices{
        {"desktop", Host::Kind::desktop}, {"android", Host::Kind::android}, {"ios", Host::Kind::ios}};
    // The check admits only the map's keys, so the lookup in the callback cannot fail.
    app.add_option_function<std::string>(
           "--shell", [&](const std::string& device) { options.shell = devices.at(device); },
           "Runs the phone edition, on that kind of device")
        ->check(CLI::IsMember(devices));
    app.add_flag("--window", options.window,
                 "Shows the game in a real window at its own pace, and sends the input as window events")
        ->excludes("--shell");
    try {
        // A request for help also leaves by an exception, but its code is 0, which is kept.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Bad arguments are a bad command, like a bad line of a script: exit code 2.
        return app.exit(error) == 0 ? 0 : 2;
    }

    try {
        // Built inside the block, so that a FatalError during the start also ends in exit code 1.
        Harness game(options);
        while (Library::checkSome()) {
        }
        std::ifstream script(file);
        runScript(game, file.empty() ? std::cin : script, std::cout);
    } catch (const ScriptError& error) {
        std::cerr << error.what() << '\n';
        return 2;
    } catch (const FatalError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
