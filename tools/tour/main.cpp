// The tour: every stop of the client played as a person would, headless against the stand-in,
// with its pictures saved; or one stop in a window to go on playing; or the stops again with faults.
#include "Coverage.h"
#include "Monkey.h"
#include "Tour.h"

#include "engine/app/App.h"
#include "platform/RememberingPictures.h"
#include "platform/Window.h"
#include "platform/gl/GlesBackend.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>

// The sanitizers report the GL driver's own leaks unless its libraries stay loaded.
extern "C" int dlclose(void*) { return 0; }

namespace {

using tour::Fault;
using tour::Stop;
using tour::Tour;

struct Result {
    int runs = 0, failed = 0;
};

/// Plays a stop once with `fault`; prints and counts what failed.
bool play(const Tour::Machine& machine, const Stop& stop, const Fault& fault, int* messages = nullptr,
          const std::string& shownDir = {}) {
    Tour tour(machine, stop.name, fault);
    for (std::size_t i = 0; i < stop.steps.size(); ++i) {
        stop.steps[i](tour);
        tour.afterStep(int(i));
    }
    if (messages) *messages = tour.messagesReceived();
    if (!shownDir.empty()) tour::writeShown(shownDir + "/" + stop.name + ".txt", tour.shownClasses());
    for (const auto& failure : tour.failures())
        std::fprintf(stderr, "tour %s (%s): %s\n", stop.name.c_str(), fault.describe().c_str(), failure.c_str());
    return tour.failures().empty();
}

/// Every fault of a stop: the link cut or the views closed after each step, and each message that
/// the client received in a clean run damaged in every way, at each of its first members.
std::vector<Fault> faultsOf(const Stop& stop, int messages) {
    std::vector<Fault> all;
    for (int step = 0; step < int(stop.steps.size()); ++step) {
        all.push_back({Fault::Kind::CutLink, step});
        all.push_back({Fault::Kind::CloseViews, step});
    }
    constexpr int kMembers = 6;
    for (int m = 0; m < messages; ++m)
        for (int d = 0; d < tour::kDamageKinds; ++d) {
            const auto damage = tour::Damage(d);
            const bool whole = damage == tour::Damage::Repeated || damage == tour::Damage::OutOfOrder;
            for (int member = 0; member < (whole ? 1 : kMembers); ++member)
                all.push_back({Fault::Kind::DamageMessage, -1, m, member, damage});
        }
    return all;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli("The tour of the client.");
    std::string only, out = "build/tour", assets, shown, coverage;
    bool faults = false, window = false;
    int sample = 0, only_fault = -1, first_fault = 0;
    unsigned seed = 1;
    cli.add_option("--stop", only, "Play only this stop");
    cli.add_option("--out", out, "Folder of the pictures");
    cli.add_option("--assets", assets, "Folder that holds assets/ (default: the program's)");
    cli.add_flag("--faults", faults, "Play every stop again with every fault");
    cli.add_option("--sample", sample, "With --faults, play only this many faults of each stop");
    cli.add_option("--seed", seed, "Seed of the sample");
    cli.add_option("--fault", only_fault, "With --faults, play only the fault of this number");
    cli.add_option("--from", first_fault,
                   "With --faults, begin at the fault of this number (to go on with a long run)");
    cli.add_flag("--window", window, "Play the stop in a window and go on playing");
    std::string size;
    cli.add_option("--size", size, "Give the client a window of WIDTHxHEIGHT pixels (default 1136x640)")
        ->check(CLI::Validator(
            [](std::string& text) {
                int w = 0, h = 0;
                char x = 0;
                return std::sscanf(text.c_str(), "%d%c%d", &w, &x, &h) == 3 && x == 'x' && w >= 320 && h >= 240
                           ? std::string()
                           : "expected WIDTHxHEIGHT, at least 320x240";
            },
            "WIDTHxHEIGHT"));
    bool monkey = false;
    tour::MonkeyOptions monkeyOptions;
    cli.add_flag("--monkey", monkey, "Play the client at random instead of the stops, from --seed");
    cli.add_option("--minutes", monkeyOptions.minutes, "With --monkey, simulated minutes to play");
    cli.add_option("--until", monkeyOptions.until, "With --monkey, stop after this step");
    cli.add_option("--trace-from", monkeyOptions.traceFrom, "With --monkey, print every step from this one on");
    cli.add_option("--frame-limit", monkeyOptions.frameSeconds, "With --monkey, wall seconds a frame may take");
    cli.add_option("--shown", shown, "Folder where each stop saves the view classes it showed (default: OUT/shown)");
    cli.add_option("--coverage", coverage,
                   "Play nothing: list the view classes under this source folder that no stop saved in --shown");
    CLI11_PARSE(cli, argc, argv);
    if (shown.empty()) shown = out + "/shown";
    if (!coverage.empty()) return tour::reportCoverage(coverage, shown);
    if (assets.empty()) assets = std::filesystem::canonical("/proc/self/exe").parent_path().string();

    int width = 1136, height = 640;
    if (!size.empty()) std::sscanf(size.c_str(), "%dx%d", &width, &height);
    eng::Context outer; // the window's and the back end's
    std::string error;
    platform::WindowOptions options;
    options.visible = window;
    options.width = width, options.height = height;
    auto win = platform::openWindow(options, error);
    if (!win) return std::fprintf(stderr, "tour: %s\n", error.c_str()), 1;
    auto backend = platform::GlesBackend::create(error);
    if (!backend) return std::fprintf(stderr, "tour: %s\n", error.c_str()), 1;
    backend->setPartialRedraw(true); // as the client draws
    platform::RememberingPictures pictures(platform::openPictures());
    std::string note;
    auto audio = platform::openAudio(note);
    Tour::Machine machine{backend.get(), &pictures, audio.get(), nullptr, assets, out};
    machine.width = float(width), machine.height = float(height);

    if (monkey) {
        monkeyOptions.seed = seed;
        machine.pictureDir.clear();
        return tour::runMonkey(machine, monkeyOptions);
    }

    std::vector<const Stop*> chosen;
    for (const auto& stop : tour::stops())
        if (only.empty() || stop.name == only) chosen.push_back(&stop);
    if (chosen.empty()) return std::fprintf(stderr, "tour: no stop named %s\n", only.c_str()), 2;

    if (window) {
        eng::App app(*win, *backend);
        machine.app = &app;
        machine.pictureDir.clear();
        Tour tour(machine, chosen[0]->name, {});
        // The stand-in lives in this process, so the loop that the player goes on in carries its
        // messages: without it the table or lobby that the stop ends in heard nothing more.
        app.addPoller([&tour] { tour.pumpNetwork(); });
        for (const auto& step : chosen[0]->steps) step(tour);
        app.run();
        // Playing on ends the program: the client's context and the stand-in beside it are not
        // taken apart one by one.
        std::fflush(nullptr);
        std::_Exit(0);
    }

    Result result;
    std::mt19937 random(seed);
    for (const Stop* stop : chosen) {
        int messages = 0;
        ++result.runs;
        if (!play(machine, *stop, {}, &messages, shown)) ++result.failed;
        if (!faults) continue;
        auto all = faultsOf(*stop, messages);
        if (sample > 0 && sample < int(all.size())) {
            std::shuffle(all.begin(), all.end(), random);
            all.resize(std::size_t(sample));
        }
        std::fprintf(stderr, "tour %s: %zu faults\n", stop->name.c_str(), all.size());
        for (std::size_t i = 0; i < all.size(); ++i) {
            if ((only_fault >= 0 && int(i) != only_fault) || int(i) < first_fault) continue;
            const Fault& fault = all[i];
            std::fprintf(stderr, "tour %s fault %zu: %s\n", stop->name.c_str(), i, fault.describe().c_str());
            ++result.runs;
            if (!play(machine, *stop, fault)) ++result.failed;
        }
    }
    std::printf("tour: %d runs, %d failed\n", result.runs, result.failed);
    return result.failed ? 1 : 0;
}
