/*
 * Reads the arguments into Options, registers the framework's types and packs; an exception
 * becomes a message on the error stream and exit code 1.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <cstdio>

#include "framework/types.h"
#include "tools/pack/pack.h"

namespace tamberlode::pack {

int Main(int argc, char** argv) {
    Options options;
    // Each --source brings two values, which are gathered as pairs here and turned into layers
    // once parsing is done, in the order given.
    std::vector<std::pair<std::string, std::string>> layers;
    CLI::App app("Packs a folder of sources into bundles.");
    app.add_option("--source", layers, "A folder of sources, and the one with its prepared media")
        ->required();
    app.add_option("--output", options.output, "The streaming-assets folder")->required();
    app.add_option("--platform", options.platform)->check(CLI::IsMember({"Android", "WebGL"}));
    app.add_option("--view-const", options.viewConstHeader, "The header to generate");
    // This macro returns from Main() by itself after a wrong argument or a request for help, so
    // nothing below runs then.
    CLI11_PARSE(app, argc, argv);
    for (const auto& [folder, prepared] : layers)
        options.sources.layers.push_back({folder, prepared});

    try {
        RegisterFrameworkTypes();
        Pack(options);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

}  // namespace tamberlode::pack
