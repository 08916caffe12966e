// Draws symbols of the library, without their behaviour, to look at them.

#include "Sheet.h"

#include "platform/core/FatalError.h"
#include "platform/library/Catalog.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace thornvale;

namespace {

/// Names the shapes whose drawing reaches beyond their viewBox. Backdrop tiles do so on purpose.
void reportCutShapes(const std::vector<std::string>& prefixes)
{
    // Shapes are chosen by the beginning of their name or of their origin's text; without
    // prefixes, all are looked at. What is printed here does not count as a fault and leaves the
    // exit code alone.
    for (const ShapeDef* shape : Catalog::instance().shapes()) {
        const auto chosen = [shape](const std::string& prefix) {
            return shape->name.starts_with(prefix) || shape->origin.text().starts_with(prefix);
        };
        if (!prefixes.empty() && std::ranges::none_of(prefixes, chosen))
            continue;
        const Rect ink = Renderer::inkBounds(shape->name);
        // One unit of overhang is tolerated on each side: for a shape from 0 to 50, ink up to 51
        // passes and ink up to 52 is reported.
        const Rect allowed = shape->bounds.grown(1, 1);
        // Shapes at least as wide as the stage are taken for backdrop tiles. Two opposite corners
        // are enough to tell whether the whole ink rectangle fits.
        if (shape->bounds.width < Stage::WIDTH &&
            (!allowed.contains({ink.x, ink.y}) || !allowed.contains({ink.right(), ink.bottom()})))
            std::cout << shape->origin.text() << ": " << shape->name << " is cut off; it needs viewBox=\""
                      << ink.x << ' ' << ink.y << ' ' << ink.width << ' ' << ink.height << "\"\n";
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> symbols;
    std::string output = "gallery.png";
    Sheet::Options options;
    bool list = false;
    bool check = false;

    CLI::App app("Draws a contact sheet of symbols.");
    app.add_option("symbols", symbols, "Symbols to draw; with --check, beginnings of names or of file names");
    app.add_option("-o,--output", output, "The PNG file to write");
    app.add_flag("--list", list, "Print every symbol's name");
    app.add_flag("--check", check, "Report faults, and shapes that their viewBox cuts off");
    app.add_flag("--boxes", options.boxes, "Show blocks, body boxes and damage boxes");
    app.add_flag("--stage", options.stage, "Frame each picture as the 800 x 600 screen does");
    app.add_option("--scale", options.scale, "Pixels to a unit")->check(CLI::Range(0.05, 16.0));
    app.add_option("--width", options.width, "Where the sheet's rows wrap");
    // Takes a single argument, split at commas, so that in "--frames 1,5 Name" the last word is
    // still read as a symbol.
    app.add_option("--frames", options.frames, "Only these frames: 1,5,9")
        ->delimiter(',')
        ->allow_extra_args(false)
        ->check(CLI::PositiveNumber);
    app.add_option("--most", options.most, "At most this many frames of a clip")->check(CLI::PositiveNumber);
    app.add_option("--skin", options.skins, "Draw once in each of these skins: ninja,'hobo axe'")
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_option("--biome", options.biome, "The biome behind a chunk, if not its own");
    app.add_option("--background", options.background, "#rrggbb");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Bad arguments are a bad command, like a bad line of a script: exit code 2.
        return app.exit(error) == 0 ? 0 : 2;
    }

    // Go on after a fault, so that one run shows them all.
    int faults = 0;
    // Set before load(), so that faults found while loading are printed and counted too.
    Library::onFault([&faults](const std::string& message) {
        std::cerr << message << '\n';
        ++faults;
    });
    try {
        Library::ignoreClasses();
        Library::load();
        // Listing wins over checking if both are asked for, and neither writes a picture.
        if (list) {
            for (const std::string& symbol : Library::symbols())
                std::cout << symbol << '\n';
        } else if (check) {
            Library::check();
            reportCutShapes(symbols);
        } else {
            // All symbols share one sheet, in the order of the command line.
            Sheet sheet(options);
            for (const std::string& symbol : symbols)
                sheet.add(symbol);
            // Nothing was drawn, because no symbol was named or none of them exists, so no file is
            // written.
            if (sheet.empty())
                return 1;
            if (Image image = sheet.finish(); !Renderer::savePng(image, output))
                throw FatalError(output + ": cannot be written");
        }
    } catch (const std::exception& error) {
        // An exception ends the run at once, unlike a fault, after which the work goes on.
        std::cerr << error.what() << '\n';
        return 1;
    }
    // The sheet may have been written in spite of faults; the exit code still tells a script about
    // them.
    return faults > 0 ? 1 : 0;
}
