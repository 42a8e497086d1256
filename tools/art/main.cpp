// The art tool: turns the SVG sources under art/ into the client's textures, atlases, bitmap fonts and
// pictures. The build runs it once per source; see art/README.md for the source format.
#include "ArtBuild.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <thread>

int main(int argc, char** argv) {
    CLI::App app{"Builds the client's art from its SVG sources"};
    art::BuildSettings settings;
    std::vector<std::string> sets, sources;
    // hardware_concurrency may return 0 when the count is unknown. The value is set before --jobs
    // is bound to it, so it holds unless the option is given.
    settings.threads = std::max(1u, std::thread::hardware_concurrency());
    app.add_option("--kit", settings.kits, "a file of shared recipes")->required()->check(CLI::ExistingFile);
    app.add_option("--illustrations", sets, "an illustration set, NAME=PATH of its JSON");
    app.add_option("--out", settings.output.assets, "the asset folder")->required();
    app.add_option("--sheets", settings.output.sheets, "where to write a contact sheet of each source");
    app.add_option("--cache", settings.cache, "a folder of drawn frames, reused across builds");
    app.add_option("--svg", settings.svgs, "where to leave the expanded SVG of each picture, to inspect it");
    app.add_option("--jobs", settings.threads, "threads that draw")->check(CLI::PositiveNumber);
    app.add_option("sources", sources, "atlas, picture and font sources")->required()->check(CLI::ExistingFile);
    // Returns from main on a bad command line or a request for help; the bound variables are
    // filled only after this.
    CLI11_PARSE(app, argc, argv);

    for (const std::string& set : sets) {
        // Splits at the first '=', so the path may hold more: "a=b=c.json" gives "a" and
        // "b=c.json".
        size_t eq = set.find('=');
        if (eq == std::string::npos) {
            std::cerr << "art: --illustrations takes NAME=PATH, not " << set << "\n";
            return 2;
        }
        settings.illustrationSets.emplace_back(set.substr(0, eq), set.substr(eq + 1));
    }
    try {
        art::ArtBuild build(settings);
        // One ArtBuild serves all sources in the order given. The first exception ends the run
        // with status 1, leaving later sources unbuilt, while a malformed set above gives 2.
        for (const std::string& source : sources) std::cout << build.build(source) << "\n";
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
