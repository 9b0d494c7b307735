#include "meta/include_rules.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace mv::test {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 6> kSubsystems = {"board",    "frontend",  "twoplayer",
                                                         "tutorial", "flatboard", "linegame"};

bool isSubsystem(std::string_view folder) {
    return std::find(kSubsystems.begin(), kSubsystems.end(), folder) != kSubsystems.end();
}

// Which source folders a folder may include from.
bool mayInclude(std::string_view from, std::string_view to) {
    // A file directly under the root has an empty folder name. It matches no rule below and so may
    // include from no folder.
    if (from == to || from == "app") return true;
    if (from == "core") return false;
    if (from == "game") return to == "core";
    if (from == "platform") return to == "core";
    if (isSubsystem(from)) return to == "core" || to == "game" || isSubsystem(to);
    if (from == "scenes") return to == "core" || to == "game" || isSubsystem(to);
    return false;
}

// Angle-bracket headers that belong to one folder only: the backends to platform, the command line to app.
std::string_view ownerOfSystemHeader(std::string_view header) {
    static constexpr std::array<std::string_view, 8> kBackends = {"SDL",   "epoxy/",  "GL/",  "sqlite3",
                                                                  "curl/", "pugixml", "EGL/", "png.h"};
    for (std::string_view prefix : kBackends)
        if (header.starts_with(prefix)) return "platform";
    if (header.starts_with("CLI/")) return "app";
    return {};
}

struct Include {
    std::string target;
    bool quoted = false;
};

// The target of an #include line, without a regex: std::regex draws false warnings from GCC under the
// sanitizers.
std::optional<Include> parseInclude(std::string_view line) {
    // Captures the parameter by reference, so each call moves the parse position itself. Blanks
    // before and after the # are therefore accepted, as in "#  include".
    const auto skipBlanks = [&] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    };
    skipBlanks();
    if (line.empty() || line.front() != '#') return std::nullopt;
    line.remove_prefix(1);
    skipBlanks();
    if (!line.starts_with("include")) return std::nullopt;
    line.remove_prefix(7);
    skipBlanks();
    // Also turns away #include_next, whose rest starts with an underscore, and an include that
    // names a macro.
    if (line.empty() || (line.front() != '"' && line.front() != '<')) return std::nullopt;
    const char close = line.front() == '"' ? '"' : '>';
    // Starts at 1 to pass the opening mark, since a quote both opens and closes. For
    // "core/world.h" the closing quote is at 13, and the 12 characters from 1 are the target.
    const size_t end = line.find(close, 1);
    if (end == std::string_view::npos) return std::nullopt;
    return Include{std::string(line.substr(1, end - 1)), close == '"'};
}

std::vector<Include> includesOf(const fs::path& file) {
    std::vector<Include> found;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
        if (std::optional<Include> include = parseInclude(line)) found.push_back(*include);
    return found;
}

std::string folderOf(const std::string& relative) {
    // Takes the first path part only: "core/a/b.h" gives "core", "main.cpp" gives an empty string.
    const size_t slash = relative.find('/');
    return slash == std::string::npos ? std::string() : relative.substr(0, slash);
}

}  // namespace

std::vector<IncludeViolation> checkIncludeRules(const fs::path& sourceRoot) {
    std::vector<IncludeViolation> violations;
    std::map<std::string, std::vector<std::string>> graph;  // file -> the tree's files it includes

    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sourceRoot)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
    }
    // Directory iteration has no specified order; sorting keeps the reports in the same order on
    // every run.
    std::sort(files.begin(), files.end());

    for (const fs::path& path : files) {
        const std::string file = fs::relative(path, sourceRoot).generic_string();
        const std::string folder = folderOf(file);
        // Creates the entry even for a file that includes nothing. The reference stays valid
        // because map insertions move no elements.
        std::vector<std::string>& edges = graph[file];
        for (const Include& include : includesOf(path)) {
            if (!include.quoted) {
                const std::string_view owner = ownerOfSystemHeader(include.target);
                if (!owner.empty() && owner != folder)
                    violations.push_back({file, "includes <" + include.target + ">, which only " +
                                                    std::string(owner) + " may include"});
                continue;
            }
            const std::string to = folderOf(include.target);
            // Targets are resolved from the root, not from the including file, so a bare "b.h" is
            // reported even if it lies beside its includer.
            if (to.empty() || !fs::exists(sourceRoot / include.target)) {
                violations.push_back({file, "includes \"" + include.target + "\", which is not in the tree"});
                continue;
            }
            if (!mayInclude(folder, to))
                violations.push_back(
                    {file, "includes \"" + include.target + "\": " + folder + " may not include " + to});
            // A forbidden include is still an edge, so a cycle that runs through it is found as
            // well.
            edges.push_back(include.target);
        }
    }

    // Cycles: a depth-first walk that meets a file still on its path.
    enum class Mark { none, onPath, done };
    // A file not seen before reads as Mark::none, the zero value that operator[] gives a new
    // entry.
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::set<std::string> reported;
    std::function<void(const std::string&)> visit = [&](const std::string& file) {
        marks[file] = Mark::onPath;
        path.push_back(file);
        for (const std::string& next : graph[file]) {
            if (marks[next] == Mark::onPath) {
                std::string cycle;
                // Copies the path from the earlier meeting with next to its end. With a, b, c on
                // the path and c including a, this writes "a -> b -> c -> " and the message adds
                // the closing a.
                for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it)
                    cycle += *it + " -> ";
                // Keyed by the file where the cycle closes, so a second way back to the same file
                // adds no report.
                if (reported.insert(next).second)
                    violations.push_back({next, "include cycle: " + cycle + next});
            } else if (marks[next] == Mark::none) {
                visit(next);
            }
        }
        path.pop_back();
        // Everything reachable from here has been walked, so later includes of this file skip it.
        marks[file] = Mark::done;
    };
    for (const auto& [file, edges] : graph)
        if (marks[file] == Mark::none) visit(file);
    return violations;
}

}  // namespace mv::test
