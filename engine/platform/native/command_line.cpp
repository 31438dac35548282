/*
 * Builds one CLI11 parser from the shared options and a program's own, runs it, and turns the
 * outcome into an exit status. Readers of shared options throw the engine's ParseError, which is
 * wrapped again as a CLI11 error with the option's name, so Run handles bad usage in one place.
 * Shared values land in a LaunchOptions that moves on to the body, while a program's own are
 * written through its pointers, which must stay valid during the parse.
 */
#include "engine/platform/native/command_line.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <cstdio>

#include "engine/core/errors.h"
#include "engine/core/text.h"
#include "engine/platform/option_texts.h"
#include "engine/render/bitmap.h"

namespace tamberlode {
namespace {

constexpr int kMisuseStatus = 2;

void ReadSize(const std::string& text, LaunchOptions& options) {
    const std::vector<std::string> sides = Split(text, 'x');
    const auto side = [&](std::size_t index) {
        // Anything but two readable numbers counts as 0, which the range below refuses: "800x600"
        // gives 800 and 600, while "800" and "0x600" throw.
        const int pixels = sides.size() == 2 ? TryParseInt(sides[index]).value_or(0) : 0;
        if (pixels >= 1 && pixels <= Bitmap::kMaxSide) return pixels;
        throw ParseError(Format("expected WxH, each from 1 to {0}", Bitmap::kMaxSide));
    };
    options.width = side(0);
    options.height = side(1);
}

// An empty one would count as not given, and a script's unset variable would reach the real save.
const std::string& GivenPath(const std::string& text) {
    if (text.empty()) throw ParseError("the path is empty");
    return text;
}

void AddSharedOptions(CLI::App& parser, LaunchOptions& options) {
    const auto add = [&](const char* name, const char* value, const char* help, auto read) {
        // Copies name and read, because the parser calls this while parsing, when AddSharedOptions
        // has returned and its locals are gone.
        const auto readOrRefuse = [name, read](const std::string& text) {
            try {
                read(text);
            } catch (const ParseError& error) {
                throw CLI::ValidationError(name, error.what());
            }
        };
        parser.add_option_function<std::string>(name, readOrRefuse, help)->type_name(value);
    };
    add("--data-dir", "DIR", "The persistent folder (default: in the XDG data folder)",
        [&](const std::string& text) { options.dataFolder = GivenPath(text); });
    add("--seed", "N", "The same seed and inputs give the same run",
        [&](const std::string& text) { options.seed = ParseSeed(text); });
    add("--language", "NAME", "English or Chinese, or a locale (default: the locale's)",
        [&](const std::string& text) { options.language = ParseLanguage(text); });
    add("--size", "WxH", "The size of the screen",
        [&](const std::string& text) { ReadSize(text, options); });
    add("--mode", "MODE", "release (the default) or developing",
        [&](const std::string& text) { options.mode = ParseLaunchMode(text); });
    add("--settings", "FILE", "A JSON file with the outside services' settings",
        [&](const std::string& text) { options.settingsFile = GivenPath(text); });
}

void AddOwnOption(CLI::App& parser, const OwnOption& option) {
    const auto add = [&]<class T>(T* value) {
        if constexpr (std::is_same_v<T, bool>) {
            parser.add_flag(option.name, *value, option.help);
        } else {
            parser.add_option(option.name, *value, option.help);
        }
    };
    // An option that isn't given leaves the pointed-to value alone, so what the program put there
    // is the default.
    std::visit(add, option.value);
}

int Refuse(std::string_view programPath, const std::exception& reason, int status) {
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path is the name;
    // "bin/game" gives "game".
    const std::string_view name = programPath.substr(programPath.rfind('/') + 1);
    std::fputs(Format("{0}: {1}\n", name, reason.what()).c_str(), stderr);
    return status;
}

}  // namespace

int Program::Run(int argc, const char* const* argv,
                 const std::function<int(LaunchOptions)>& body) const {
    LaunchOptions launch;
    CLI::App parser(description);
    // An option given twice takes its last value. New options copy these defaults, so this must
    // come before they are added.
    parser.option_defaults()->take_last();
    AddSharedOptions(parser, launch);
    for (const OwnOption& option : options) AddOwnOption(parser, option);

    // CallForHelp is itself a CLI::ParseError, and that a std::exception, so the handlers must
    // stay in this order.
    try {
        parser.parse(argc, argv);
        return body(std::move(launch));
    } catch (const CLI::CallForHelp&) {
        std::fputs(parser.help().c_str(), stdout);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        return Refuse(argv[0], error, kMisuseStatus);
    } catch (const std::exception& error) {
        return Refuse(argv[0], error, EXIT_FAILURE);
    }
}

}  // namespace tamberlode
