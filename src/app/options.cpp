#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <ostream>

#include "app/exit_codes.h"

namespace mv {
namespace {

// Decimal digits only, within range: the library's own reading would take "-1" as the largest seed and
// "010" as octal. The text is rewritten in plain decimal so that reading cannot differ.
const CLI::Validator kSeed(
    [](std::string& text) -> std::string {
        std::uint64_t value = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        if (text.empty() || text.front() == '-' || error != std::errc() || stop != end)
            return "expected a whole number from 0 to 18446744073709551615, found " + text;
        text = std::to_string(value);
        return {};
    },
    "", "seed");

void addFlags(CLI::App& app, AppOptions& o, std::string& boot) {
    CLI::Option* headless =
        app.add_flag("--headless", o.headless, "Run without a window, as fast as possible");
    app.add_option("--seed", o.seed, "Seed of the world's random source")
        ->transform(kSeed)
        ->capture_default_str();
    app.add_option("--prefs", o.prefsPath,
                   "Preference file to use (headless runs default to a throwaway one)");
    CLI::Option* script =
        app.add_option("--script", o.scriptPath, "Script of inputs and checks to play (with --headless)");
    app.add_option("--scene", o.scene, "Open this scene instead of the boot scene");
    app.add_option("--boot", boot, "Which game to start")
        ->check(CLI::IsMember({"cube", "lines"}))
        ->capture_default_str();
    // A headless run has nothing to play but a script.
    headless->needs(script);
}

}  // namespace

ParsedOptions parseOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    ParsedOptions parsed;
    std::string boot = "cube";
    CLI::App app{"Morravel, a cube puzzle game", "morravel"};
    addFlags(app, parsed.options, boot);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        parsed.exitCode = kExitOk;
        return parsed;
    } catch (const CLI::ParseError& e) {
        err << "morravel: " << e.what() << "\nRun with --help for the list of flags.\n";
        parsed.exitCode = kExitUsage;
        return parsed;
    }
    parsed.options.boot = boot == "lines" ? BootGame::lines : BootGame::cube;
    return parsed;
}

}  // namespace mv
