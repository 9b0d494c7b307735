// Any bytes as a play-through script, run against a small world with cameras, colliders, buttons and
// scenes that load: the driver stops with a message or finishes, never crashes, hangs or reads past a line.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "app/script_line.h"
#include "app/script_runner.h"
#include "app/script_values.h"
#include "core/button.h"
#include "core/camera.h"
#include "core/physics.h"
#include "platform/headless.h"

namespace {

void buildBoard(mv::World& w) {
    // The camera looks down -z at the cubes, one of which hides the one behind it.
    mv::Object& cam = w.createObject("Main Camera");
    cam.transform().setPosition({0, 0, 10});
    cam.addComponent<mv::Camera>();
    for (int i = 0; i < 3; ++i) {
        mv::Object& cube = w.createObject("Cube " + std::to_string(i) + " 0 0");
        cube.setTag("Top");
        cube.transform().setPosition({static_cast<float>(i), 0, 0});
        cube.addComponent<mv::BoxCollider>();
    }
    mv::Object& hidden = w.createObject("Cube 0 0 -2");
    hidden.setTag("Bottom");
    hidden.transform().setPosition({0, 0, -2});
    hidden.addComponent<mv::BoxCollider>();
    w.createObject("Play").addComponent<mv::Button>();
}

// Every word and every tail of every line, as the driver's commands read them.
void splitLines(std::string_view text) {
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const mv::ScriptLine line(text.substr(start, end - start));
        if (!line.blank()) {
            (void)mv::parseScriptInt(line.command());
            for (int i = 0; i < line.argumentCount(); ++i) {
                (void)mv::parseScriptFloat(line.argument(i));
                (void)mv::parseScriptBool(line.argument(i));
                (void)line.argumentsFrom(i);
            }
        }
        start = end + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    splitLines(text);

    std::unique_ptr<mv::World> world = mv::makeHeadlessWorld();
    world->scenes().add("Board", buildBoard);
    world->scenes().add("Other Scene", [](mv::World& w) { w.createObject("Marker"); });
    world->loadSceneNow("Board");
    std::istringstream script(text);
    std::ostringstream out;
    mv::ScriptRunner runner(*world, "fuzz", out);
    (void)runner.run(script);
    return 0;
}
