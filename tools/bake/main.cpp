/*
 * Reads the command line and does one of three tasks: bake a whole folder, print the clips of one
 * source, or draw one source into a PNG file. CLI11 fills the variables and the preview options in
 * place, and the task is then chosen by which of them is no longer empty. A standard exception
 * from any step ends as a message on the error stream and status 1.
 */
#include "bake/Oven.hpp"
#include "bake/Preview.hpp"
#include "platform/core/CommandLine.hpp"
#include "platform/core/Files.hpp"
#include "platform/graphics/Codecs.hpp"

#include <iostream>

int main(int argc, char** argv) try {
    using namespace larkmoor;

    std::string art;
    std::string assets;
    std::string cache;
    std::string check;
    std::vector<std::string> preview;
    std::vector<double> area;
    bake::PreviewOptions options;

    CLI::App app("Turns Larkmoor's SVG sources into the movies and pictures that the game loads.");
    app.add_option("art", art, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    // Exactly one task must be given, so the last branch below can count on --into, and through
    // needs() on --cache.
    auto* task = app.add_option_group("Task")->require_option(1);
    auto* into = task->add_option("--into", assets, "Bake everything into this asset folder");
    task->add_option("--check", check, "List the clips that a source makes");
    task->add_option("--preview", preview, "Draw a source into a PNG file")->expected(2);
    into->needs(app.add_option("--cache", cache, "Where pictures are kept from bake to bake"));
    app.add_option("--show", options.show, "Preview: show this id or instance name");
    app.add_option("--hide", options.hide, "Preview: hide this id or instance name");
    app.add_flag("--hotspots", options.hotspots, "Preview: tint the tap areas");
    app.add_option("--area", area, "Preview: only this part of the page, X Y W H")->expected(4);
    app.add_option("--width", options.width, "Preview: width in pixels")
        ->check(CLI::Range(1, 8000));
    if (const auto status = parseCommandLine(app, argc, argv)) {
        return *status;
    }

    if (!check.empty()) {
        bake::describe(art, check, std::cout);
    } else if (!preview.empty()) {
        if (!area.empty()) {
            options.area = Rect{area[0], area[1], area[2], area[3]};
        }
        // The picture is drawn and encoded before replaceFile is called, so a mistake in the
        // source leaves an older file as it was.
        replaceFile(preview[1], encodePng(bake::preview(art, preview[0], options)));
    } else {
        const bake::BakeReport report = bake::bakeFolder(art, assets, cache);
        std::cout << report.pictures << " pictures, " << report.drawn << " of them drawn anew\n";
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
