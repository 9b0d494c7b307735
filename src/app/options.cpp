#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <optional>
#include <ostream>
#include <tuple>
#include <utility>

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
        // from_chars stops at the first character it cannot use, so `stop != end` turns away
        // trailing text such as "12x"; a number beyond 64 bits comes back as an error.
        if (text.empty() || text.front() == '-' || error != std::errc() || stop != end)
            return "expected a whole number from 0 to 18446744073709551615, found " + text;
        // "010" is read in base ten and handed on as "10".
        text = std::to_string(value);
        return {};
    },
    "", "seed");

constexpr int kMaxWindowSide = 16384;

// "WIDTHxHEIGHT" in pixels, each side from 1 to kMaxWindowSide.
std::optional<std::pair<int, int>> readWindowSize(const std::string& text) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    int sides[2] = {0, 0};
    const std::string parts[2] = {text.substr(0, x), text.substr(x + 1)};
    for (int i = 0; i < 2; ++i) {
        const char* end = parts[i].data() + parts[i].size();
        const auto [stop, error] = std::from_chars(parts[i].data(), end, sides[i]);
        // "720x1280" splits into 720 and 1280. A second x, as in "720x1280x2", stays in the right
        // half and fails there, because reading stops before that half ends.
        if (parts[i].empty() || error != std::errc() || stop != end || sides[i] < 1 ||
            sides[i] > kMaxWindowSide)
            return std::nullopt;
    }
    return std::pair{sides[0], sides[1]};
}

const CLI::Validator kWindowSize(
    [](std::string& text) -> std::string {
        if (readWindowSize(text)) return {};
        return "expected WIDTHxHEIGHT in pixels, each from 1 to " + std::to_string(kMaxWindowSide) +
               ", found " + text;
    },
    "WIDTHxHEIGHT", "window size");

constexpr double kMaxScreenshotSeconds = 3600.0;

// A plain decimal number of seconds: the library's own check lets "nan" through.
const CLI::Validator kSeconds(
    [](std::string& text) -> std::string {
        double value = 0.0;
        const char* end = text.data() + text.size();
        // The fixed format leaves an exponent unread, so "1e3" fails on `stop != end`. The range
        // test is negated so that nan, which compares false with everything, is refused too.
        const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
        if (text.empty() || error != std::errc() || stop != end ||
            !(value >= 0.0 && value <= kMaxScreenshotSeconds))
            return "expected seconds from 0 to " + std::to_string(static_cast<int>(kMaxScreenshotSeconds)) +
                   ", found " + text;
        return {};
    },
    "SECONDS", "seconds");

void addFlags(CLI::App& app, AppOptions& o, std::string& boot, std::string& size) {
    CLI::Option* headless =
        app.add_flag("--headless", o.headless, "Run without a window, as fast as possible");
    app.add_flag("--quiet", o.quiet, "Print no log lines on standard error");
    app.add_flag("--verbose", o.verbose,
                 "Print the developer's traces of play among the log lines (not with --quiet)");
    app.add_option("--seed", o.seed, "Seed of the world's random source")
        ->transform(kSeed)
        ->capture_default_str();
    app.add_option("--prefs", o.prefsPath,
                   "Preference file to use (headless runs default to a throwaway one)");
    CLI::Option* script =
        app.add_option("--script", o.scriptPath, "Script of inputs and checks to play (with --headless)");
    app.add_option("--scene", o.scene, "Open this scene instead of the boot scene");
    app.add_option("--data-dir", o.dataDir,
                   "The game's data directory (else MORRAVEL_DATA_DIR, assets/ beside the program, or the "
                   "installed share/morravel)")
        ->type_name("DIR");
    app.add_option("--boot", boot, "Which game to start")
        ->check(CLI::IsMember({"cube", "lines"}))
        ->capture_default_str();
    // A headless run has nothing to play but a script.
    headless->needs(script);
    app.add_option("--size", size, "Window size in pixels (in a headless run, the screen's)")
        ->check(kWindowSize)
        ->capture_default_str();
    CLI::Option* screenshot =
        app.add_option("--screenshot", o.screenshotPath,
                       "Draw the game offscreen, write this PNG file and quit (no display needed)");
    CLI::Option* after = app.add_option("--after", o.screenshotAfter, "Seconds of play before the screenshot")
                             ->check(kSeconds)
                             ->capture_default_str();
    after->needs(screenshot);
    screenshot->excludes(headless);
    app.add_flag("--frame-stats", o.frameStats,
                 "At exit, print the frames drawn and skipped and how long their update and drawing took")
        ->excludes(headless)
        ->excludes(screenshot);
}

}  // namespace

ParsedOptions parseOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    ParsedOptions parsed;
    std::string boot = "cube";
    std::string size = "720x1280";
    CLI::App app{"Morravel, a cube puzzle game", "morravel"};
    addFlags(app, parsed.options, boot, size);
    // CallForHelp derives from ParseError, so it has to be caught first, or --help would end as a
    // usage error.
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
    // The IsMember check lets only "cube" and "lines" through, so whatever is not "lines" is
    // "cube".
    parsed.options.boot = boot == "lines" ? BootGame::lines : BootGame::cube;
    // The optional holds a value here: a typed size has passed kWindowSize, which uses the same
    // reader, and the default fits it too.
    std::tie(parsed.options.windowWidth, parsed.options.windowHeight) = *readWindowSize(size);
    return parsed;
}

}  // namespace mv
