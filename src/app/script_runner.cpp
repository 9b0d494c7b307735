#include "app/script_runner.h"

#include <cmath>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "app/script_line.h"
#include "app/script_target.h"
#include "app/script_values.h"
#include "core/button.h"
#include "core/input.h"
#include "core/ui_scroll_rect.h"
#include "core/ui_text.h"
#include "platform/headless.h"

namespace mv {
namespace {

// A mistake on the current line; run() puts the script name and line number in front.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Upper bound for commands whose last value may hold spaces: ScriptLine still splits that value,
// so `load Main Menu` counts two arguments.
constexpr int kToEndOfLine = std::numeric_limits<int>::max();

std::string quoted(std::string_view s) {
    return "'" + std::string(s) + "'";
}

std::string text(bool b) {
    return b ? "true" : "false";
}

// What a command sees: the world, the output, and its own line with readers that reject bad values.
struct Context {
    // References only: run() builds one Context for each line it executes, so a handler must not
    // keep it past its own call.
    World& world;
    std::ostream& out;
    const ScriptLine& line;

    // Index 0 is the first word after the command. An index past the end throws std::out_of_range,
    // which run() would report as a failure of the game, so execute() checks the argument count
    // first.
    const std::string& word(int i) const { return line.argument(i); }

    int integer(int i, std::string_view what) const {
        if (auto v = parseScriptInt(word(i))) return *v;
        throw ScriptError("expected a whole number for " + std::string(what) + ", found " + quoted(word(i)));
    }
    int count(int i, std::string_view what, int least, int most) const {
        const int v = integer(i, what);
        if (v < least)
            throw ScriptError("expected " + std::string(what) + " of at least " + std::to_string(least) +
                              ", found " + std::to_string(v));
        if (v > most)
            throw ScriptError("expected " + std::string(what) + " of at most " + std::to_string(most) +
                              ", found " + std::to_string(v));
        return v;
    }
    float decimal(int i, std::string_view what) const {
        if (auto v = parseScriptFloat(word(i))) return *v;
        throw ScriptError("expected a number for " + std::string(what) + ", found " + quoted(word(i)));
    }
    bool boolean(int i) const {
        if (auto v = parseScriptBool(word(i))) return *v;
        throw ScriptError("expected true or false, found " + quoted(word(i)));
    }
    Object& object(int i) const {
        if (Object* o = findScriptObject(world, word(i))) return *o;
        const std::string& ref = word(i);
        const size_t colon = ref.find(':');
        if (colon == std::string::npos) throw ScriptError("no object named " + quoted(ref));
        throw ScriptError("no object tagged " + quoted(ref.substr(0, colon)) + " named " +
                          quoted(ref.substr(colon + 1)));
    }
    // Where the game would see a press on OBJ land on OBJ itself; see aimAt.
    Vec2 screenPoint(int i) const {
        const ScriptAim aim = aimAt(world, object(i));
        if (aim.point) return *aim.point;
        throw ScriptError(quoted(word(i)) + " " + aim.fault);
    }
    // X Y, or OBJ's screen point, from argument `first` on.
    Vec2 point(int first = 0) const {
        if (line.argumentCount() == first + 2) return {decimal(first, "X"), decimal(first + 1, "Y")};
        return screenPoint(first);
    }
    std::string rest(int i) const { return std::string(line.argumentsFrom(i)); }

    // Each step has the same fixed length, whatever the real time spent, which keeps a script's
    // timing repeatable. Zero runs nothing.
    void frames(long long n) const {
        for (long long i = 0; i < n; ++i) world.runFrame(kHeadlessFrame);
    }
    void frame() const { frames(1); }
};

void set(const Context& c) {
    c.world.prefs().setInt(c.word(0), c.integer(1, "INT"));
}
void setFloat(const Context& c) {
    c.world.prefs().setFloat(c.word(0), c.decimal(1, "FLOAT"));
}
void setString(const Context& c) {
    c.world.prefs().setString(c.word(0), c.rest(1));
}

void load(const Context& c) {
    const std::string scene = c.rest(0);
    // Checked before loading, so that a misspelt name fails at once with its own message instead
    // of after the frame limit.
    if (!c.world.scenes().find(scene)) throw ScriptError("no scene named " + quoted(scene) + " in the build");
    c.world.loadScene(scene);
    // The name is compared after each frame, so loading the scene that is already current still
    // runs one frame. The fifth frame is the last chance.
    for (int i = 0; i < ScriptRunner::kLoadFrameLimit; ++i) {
        c.frame();
        if (c.world.sceneName() == scene) return;
    }
    throw ScriptError("expected scene " + quoted(scene) + " within " +
                      std::to_string(ScriptRunner::kLoadFrameLimit) + " frames, found " +
                      quoted(c.world.sceneName()));
}

void wait(const Context& c) {
    const float seconds = c.decimal(0, "SECONDS");
    if (seconds < 0) throw ScriptError("expected SECONDS of at least 0, found " + c.word(0));
    // At 60 frames a second, 0.5 seconds gives 30 frames, 0.01 rounds up from 0.6 to 1, and 0.005
    // rounds down from 0.3 to none.
    const double frames = std::round(static_cast<double>(seconds) / kHeadlessFrame);
    // Compared while still a double, because converting one too large for long long is undefined.
    // The limit of 36000 frames appears in the message as 600 seconds.
    if (frames > ScriptRunner::kFrameLimit)
        throw ScriptError("expected SECONDS of at most " +
                          std::to_string(ScriptRunner::kFrameLimit / ScriptRunner::kFramesPerSecond) +
                          ", found " + c.word(0));
    c.frames(static_cast<long long>(frames));
}

void frames(const Context& c) {
    c.frames(c.count(0, "N", 0, ScriptRunner::kFrameLimit));
}

// The pointer goes down before the frame runs, so that frame already sees it. It stays down over
// later lines until a release, tap or drag lifts it.
void press(const Context& c) {
    c.world.input().pressPointer(c.point());
    c.frame();
}

void move(const Context& c) {
    c.world.input().movePointer(c.point());
    c.frame();
}

void release(const Context& c) {
    c.world.input().releasePointer();
    c.frame();
}

void back(const Context& c) {
    c.world.input().pressBack();
    c.frame();
}

// A finger of its own: the touch commands queue events and run no frame, so that several fingers can
// land, move or lift in the same frame; the next frame latches them all.
int finger(const Context& c) {
    return c.count(0, "ID", 0, std::numeric_limits<int>::max());
}

std::string fingerText(int id) {
    return "finger " + std::to_string(id);
}

void touchDown(const Context& c) {
    const int id = finger(c);
    Input& input = c.world.input();
    if (input.fingerFeed(id) == FingerFeed::down) throw ScriptError(fingerText(id) + " is already down");
    if (input.fingerFeed(id) == FingerFeed::lifting)
        throw ScriptError(fingerText(id) + " is lifting: run a frame until the game has seen it end");
    input.touchDown(id, c.point(1));
}

// The finger of a move or a lift must be down.
int downFinger(const Context& c) {
    const int id = finger(c);
    if (c.world.input().fingerFeed(id) != FingerFeed::down)
        throw ScriptError(fingerText(id) + " is not down");
    return id;
}

void touchMove(const Context& c) {
    const int id = downFinger(c);
    c.world.input().touchMove(id, c.point(1));
}

void touchUp(const Context& c) {
    c.world.input().touchUp(downFinger(c));
}

// Takes two frames: one with the pointer pressed, one after its release. The screen point is read
// once, so an object that moves during the first frame is not followed.
void tap(const Context& c) {
    c.world.input().pressPointer(c.screenPoint(0));
    c.frame();
    c.world.input().releasePointer();
    c.frame();
}

void drag(const Context& c) {
    // Both ends are read before the finger goes down, as the player aims at what is on screen.
    const Vec2 from = c.screenPoint(0);
    const Vec2 to = c.screenPoint(1);
    // The press and the release each take a frame besides the moves, so the default of 10 moves
    // makes a drag of 12 frames.
    const int moves = c.line.argumentCount() == 3 ? c.count(2, "FRAMES", 1, ScriptRunner::kDragFrameLimit)
                                                  : ScriptRunner::kDefaultDragMoves;
    Input& input = c.world.input();
    input.pressPointer(from);
    c.frame();
    for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        // From x 100 to x 200 in 10 moves, the first goes to 110 and the fifth to 150. The last
        // uses `to` itself, so float rounding cannot make the drag end slightly off its target.
        input.movePointer(i == moves ? to : from + (to - from) * t);
        c.frame();
    }
    input.releasePointer();
    c.frame();
}

// Calls the button directly, with no pointer and no screen point. The name is compared whole, so
// the Tag:Name form is not understood here. Among objects sharing the name, buttons that cannot be
// clicked are passed over in favour of a later one that can.
void click(const Context& c) {
    const std::string name = c.rest(0);
    std::string firstRefusal;
    for (Object* o : c.world.allObjects()) {
        if (o->name() != name) continue;
        for (Button* b : o->getComponents<Button>()) {
            if (o->activeInHierarchy() && b->enabled() && b->interactable) {
                b->click();
                c.frame();
                // Leaving at once matters: the click and the frame run game code that may destroy
                // objects, so neither the list nor `o` and `b` may be used afterwards.
                return;
            }
            // Only the first refusal is kept, and inactive outranks disabled, which outranks not
            // interactable. A button that is both inactive and disabled is reported as inactive.
            if (firstRefusal.empty())
                firstRefusal = !o->activeInHierarchy() ? "inactive"
                               : !b->enabled()         ? "disabled"
                                                       : "not interactable";
        }
    }
    // No refusal recorded means no button was met at all, which includes objects of that name that
    // carry no button.
    if (firstRefusal.empty()) throw ScriptError("expected a button named " + quoted(name) + ", found none");
    throw ScriptError("expected an active, enabled, interactable button named " + quoted(name) +
                      ", found one that is " + firstRefusal);
}

void expect(const Context& c) {
    const int wanted = c.integer(1, "INT");
    const int found = c.world.prefs().getInt(c.word(0));
    if (found != wanted)
        throw ScriptError("expected " + c.word(0) + " = " + std::to_string(wanted) + ", found " +
                          std::to_string(found));
}

void expectScene(const Context& c) {
    const std::string wanted = c.rest(0);
    if (c.world.sceneName() != wanted)
        throw ScriptError("expected scene " + quoted(wanted) + ", found " + quoted(c.world.sceneName()));
}

// The lookup prefers an active match, so expecting false succeeds only when every matching object
// is inactive. If none matches, the line fails instead of counting as inactive.
void expectActive(const Context& c) {
    const bool found = c.object(0).activeInHierarchy();
    const bool wanted = c.boolean(1);
    if (found != wanted)
        throw ScriptError("expected " + quoted(c.word(0)) + " active " + text(wanted) + ", found " +
                          text(found));
}

// Every component of the object enabled, as print-object reports it.
bool allEnabled(const Object& o) {
    // Components that are no longer alive are skipped, and one disabled component is enough for
    // false. With no live component left the answer is true.
    for (const auto& component : o.components())
        if (component->lifetime().alive() && !component->enabled()) return false;
    return true;
}

void expectEnabled(const Context& c) {
    const bool found = allEnabled(c.object(0));
    const bool wanted = c.boolean(1);
    if (found != wanted)
        throw ScriptError("expected " + quoted(c.word(0)) + " enabled " + text(wanted) + ", found " +
                          text(found));
}

// Unlike the checks that go through object(), this one accepts that nothing matches, so
// `expect-count OBJ 0` can confirm that objects are gone. A negative N is refused as a mistake in
// the script.
void expectCount(const Context& c) {
    const int wanted = c.count(1, "N", 0, std::numeric_limits<int>::max());
    const int found = countScriptObjects(c.world, c.word(0));
    if (found != wanted)
        throw ScriptError("expected " + std::to_string(wanted) + " objects " + quoted(c.word(0)) +
                          ", found " + std::to_string(found));
}

void expectLayer(const Context& c) {
    const int found = c.object(0).layer();
    const int wanted = c.integer(1, "N");
    if (found != wanted)
        throw ScriptError("expected " + quoted(c.word(0)) + " on layer " + std::to_string(wanted) +
                          ", found " + std::to_string(found));
}

void expectText(const Context& c) {
    const Text* label = c.object(0).getComponent<Text>();
    if (!label) throw ScriptError(quoted(c.word(0)) + " has no text");
    // A quoted TEXT is compared without its quotes, and a missing one stands for an empty label.
    const std::string wanted = c.rest(1);
    if (label->text != wanted)
        throw ScriptError("expected " + quoted(c.word(0)) + " to read " + quoted(wanted) + ", found " +
                          quoted(label->text));
}

// Scroll positions are fractions: a thousandth is closer than any two positions a game tells apart.
void expectScroll(const Context& c) {
    const ScrollRect* view = c.object(0).getComponent<ScrollRect>();
    if (!view) throw ScriptError(quoted(c.word(0)) + " is no scroll view");
    const float wanted = c.decimal(1, "X");
    const float found = view->horizontalNormalizedPosition();
    // With 0.5 wanted, 0.5004 passes and 0.502 fails.
    if (std::abs(found - wanted) > 1e-3f) {
        std::ostringstream message;
        message << "expected " << quoted(c.word(0)) << " scrolled to " << wanted << ", found " << found;
        throw ScriptError(message.str());
    }
}

// Time scales the game sets are few and exact (0, 1); a thousandth tells them apart.
void expectTimeScale(const Context& c) {
    const float wanted = c.decimal(0, "X");
    const float found = c.world.timeScale();
    if (std::abs(found - wanted) > 1e-3f) {
        std::ostringstream message;
        message << "expected time scale " << wanted << ", found " << found;
        throw ScriptError(message.str());
    }
}

void print(const Context& c) {
    c.out << c.word(0) << " = " << c.world.prefs().getInt(c.word(0)) << '\n';
}

// Prints a parent before its children, two spaces for each level. Roots start at depth 1, which
// indents them by two under the scene line. A destroyed child is left out together with everything
// below it.
void printTree(const Context& c, const Object& o, int depth) {
    c.out << std::string(static_cast<size_t>(depth) * 2, ' ') << nameText(o.name()) << " tag=" << o.tag()
          << " layer=" << o.layer() << " active=" << text(o.activeInHierarchy()) << '\n';
    for (const Transform* child : o.transform().children())
        if (child->object().alive()) printTree(c, child->object(), depth + 1);
}

void printScene(const Context& c) {
    c.out << "scene = " << c.world.sceneName() << '\n';
    for (const Object* o : c.world.allObjects())
        if (!o->transform().parent()) printTree(c, *o, 1);
}

void printObject(const Context& c) {
    const Object& o = c.object(0);
    const bool enabled = allEnabled(o);
    const Transform& t = o.transform();
    c.out << nameText(o.name()) << " active=" << text(o.activeInHierarchy()) << " enabled=" << text(enabled)
          << " tag=" << o.tag() << " layer=" << o.layer() << " position=" << vectorText(t.position())
          << " rotation=" << vectorText(t.eulerAngles()) << " scale=" << vectorText(t.lossyScale()) << '\n';
}

// Where `tap OBJ` would press, so that a player outside the script (a real pointer) can aim there too.
void printPoint(const Context& c) {
    c.out << nameText(c.object(0).name()) << " point=" << vectorText(c.screenPoint(0)) << '\n';
}

// One row of the command table. The argument bounds are inclusive and do not count the command
// word, and `usage` is quoted in the message when they are not met.
struct Command {
    std::string_view name;
    std::string_view usage;
    int fewestArguments;
    int mostArguments;
    void (*run)(const Context&);
};

constexpr Command kCommands[] = {
    {"set", "set KEY INT", 2, 2, set},
    {"setf", "setf KEY FLOAT", 2, 2, setFloat},
    {"sets", "sets KEY TEXT", 1, kToEndOfLine, setString},
    {"load", "load SCENE", 1, kToEndOfLine, load},
    {"wait", "wait SECONDS", 1, 1, wait},
    {"frames", "frames N", 1, 1, frames},
    {"press", "press X Y | press OBJ", 1, 2, press},
    {"move", "move X Y | move OBJ", 1, 2, move},
    {"release", "release", 0, 0, release},
    {"touch-down", "touch-down ID X Y | touch-down ID OBJ", 2, 3, touchDown},
    {"touch-move", "touch-move ID X Y | touch-move ID OBJ", 2, 3, touchMove},
    {"touch-up", "touch-up ID", 1, 1, touchUp},
    {"tap", "tap OBJ", 1, 1, tap},
    {"back", "back", 0, 0, back},
    {"drag", "drag OBJ1 OBJ2 [FRAMES]", 2, 3, drag},
    {"click", "click NAME", 1, kToEndOfLine, click},
    {"expect", "expect KEY INT", 2, 2, expect},
    {"expect-scene", "expect-scene NAME", 1, kToEndOfLine, expectScene},
    {"expect-active", "expect-active OBJ true|false", 2, 2, expectActive},
    {"expect-enabled", "expect-enabled OBJ true|false", 2, 2, expectEnabled},
    {"expect-count", "expect-count OBJ N", 2, 2, expectCount},
    {"expect-layer", "expect-layer OBJ N", 2, 2, expectLayer},
    {"expect-text", "expect-text OBJ [TEXT]", 1, kToEndOfLine, expectText},
    {"expect-scroll", "expect-scroll OBJ X", 2, 2, expectScroll},
    {"expect-timescale", "expect-timescale X", 1, 1, expectTimeScale},
    {"print", "print KEY", 1, 1, print},
    {"print-scene", "print-scene", 0, 0, printScene},
    {"print-object", "print-object OBJ", 1, 1, printObject},
    {"print-point", "print-point OBJ", 1, 1, printPoint},
};

// The line must not be blank, because command() takes the first word without checking that there
// is one. Names must match exactly, and the argument count is checked before the handler runs.
void execute(const Context& c) {
    for (const Command& command : kCommands) {
        if (command.name != c.line.command()) continue;
        const int n = c.line.argumentCount();
        if (n < command.fewestArguments || n > command.mostArguments)
            throw ScriptError("expected '" + std::string(command.usage) + "', found " + std::to_string(n) +
                              (n == 1 ? " argument" : " arguments"));
        command.run(c);
        return;
    }
    throw ScriptError("unknown command " + quoted(c.line.command()));
}

}  // namespace

// The world and the output stream are held by reference and must outlive the runner.
ScriptRunner::ScriptRunner(World& world, std::string scriptName, std::ostream& out)
    : world_(world), scriptName_(std::move(scriptName)), out_(out) {}

namespace {

enum class LineRead { line, tooLong, end };

// Reads up to the next newline, but never more than `limit` characters of it.
LineRead readLine(std::istream& in, std::string& line, long& bytes) {
    line.clear();
    std::istream::int_type c = in.get();
    // End is reported only when no character was left. A last line without a newline therefore
    // still counts as a line, and a newline at the end of the script adds no blank one.
    if (c == std::istream::traits_type::eof()) return LineRead::end;
    for (; c != std::istream::traits_type::eof() && c != '\n'; c = in.get()) {
        ++bytes;
        // Tested before appending: 4096 characters are accepted, and the next one that is not a
        // newline makes the line too long.
        if (line.size() == ScriptRunner::kLineLengthLimit) return LineRead::tooLong;
        line += static_cast<char>(c);
    }
    ++bytes;
    return LineRead::line;
}

}  // namespace

// The whole script is read before its first line runs, so that a script too large to be one stops before
// it changes anything.
ScriptResult ScriptRunner::run(std::istream& script) {
    std::vector<std::string> lines;
    long bytes = 0;
    for (std::string raw;;) {
        const LineRead read = readLine(script, raw, bytes);
        if (read == LineRead::end) break;
        // The current line is not stored yet, hence the added 1.
        const std::string where = scriptName_ + ":" + std::to_string(lines.size() + 1) + ": ";
        if (read == LineRead::tooLong)
            return {false,
                    where + "the line is longer than " + std::to_string(kLineLengthLimit) + " characters"};
        // `bytes` adds up over all lines and is tested after each, so reading stops with the line
        // that crosses the limit instead of taking in the rest.
        if (bytes > kScriptSizeLimit)
            return {false,
                    where + "the script is longer than " + std::to_string(kScriptSizeLimit) + " bytes"};
        lines.push_back(std::move(raw));
    }
    // A read error looks like the end of the script to the loop above. Without this test a script
    // cut short would run as if it were complete.
    if (script.bad())
        return {false,
                scriptName_ + ":" + std::to_string(lines.size()) + ": the script could not be read on"};
    for (size_t i = 0; i < lines.size(); ++i) {
        const ScriptLine line(lines[i]);
        // Blank and comment lines are skipped here but were stored, so reported line numbers match
        // the script.
        if (line.blank()) continue;
        // ScriptError is itself a std::exception, so its handler has to come first; otherwise a
        // failed check would be reported as a failure of the game. Either way the remaining lines
        // do not run, and what earlier lines changed stays changed.
        try {
            execute(Context{world_, out_, line});
        } catch (const ScriptError& e) {
            return {false, scriptName_ + ":" + std::to_string(i + 1) + ": " + e.what()};
        } catch (const std::exception& e) {
            return {false, scriptName_ + ":" + std::to_string(i + 1) +
                               ": the game failed during this line: " + e.what()};
        }
    }
    return {};
}

}  // namespace mv
