#include "app/headless_run.h"

#include <filesystem>
#include <fstream>
#include <ostream>

#include "app/exit_codes.h"
#include "app/game_data.h"
#include "app/log_lines.h"
#include "app/save_report.h"
#include "app/script_runner.h"
#include "platform/headless.h"
#include "platform/sqlite_preference_store.h"
#include "scenes/scene_list.h"

namespace mv {
namespace {

// A test run must never touch the player's progress: only a store named on the command line is durable.
std::unique_ptr<PreferenceStore> openStore(const AppOptions& options, std::ostream& err) {
    if (!options.prefsPath) return nullptr;
    OpenedPreferenceStore opened = openSqlitePreferenceStore(*options.prefsPath);
    if (!opened.message.empty()) err << "morravel: " << opened.message << '\n';
    return std::move(opened.store);
}

}  // namespace

int runHeadless(const AppOptions& options, std::ostream& out, std::ostream& err) {
    const std::string scriptPath = options.scriptPath.value_or("");
    std::ifstream script;
    std::error_code ignored;
    if (!std::filesystem::is_directory(scriptPath, ignored)) script.open(scriptPath);
    if (!script.is_open()) {
        err << "morravel: --script: cannot read the script file " << scriptPath << '\n';
        return kExitUsage;
    }

    GameData data = openGameData(options, err);
    if (!data.assets) return data.exitCode;
    std::unique_ptr<World> world =
        makeHeadlessWorld(openStore(options, err), options.seed, std::move(data.assets));
    // The screen of a window of that size, so a script sees the layout that window shows.
    world->setScreen({options.windowWidth, options.windowHeight});
    printLogLines(*world, options, err);
    registerScenes(world->scenes());
    if (options.scene) {
        if (!world->scenes().find(*options.scene)) {
            err << "morravel: --scene: no scene named " << *options.scene << " in the build\n";
            return kExitUsage;
        }
        world->loadSceneNow(*options.scene);
    } else if (options.boot == BootGame::lines) {
        // A cube run starts with no scene until its script loads one; the line puzzle boots as it would.
        world->loadSceneNow(kLinesBootScene);
    }

    ScriptRunner runner(*world, scriptPath, out);
    const ScriptResult result = runner.run(script);
    out.flush();
    if (!result.ok) err << result.message << '\n';
    const bool unsaved = reportUnsavedProgress(world->prefs(), err);
    if (!result.ok) return kExitFailed;
    return unsaved ? kExitUnsaved : kExitOk;
}

}  // namespace mv
