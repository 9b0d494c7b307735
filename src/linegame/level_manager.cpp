/*
 * Clears the stored segment marks when enabled, then reads the level file and marks the solution's
 * segments in the same preference store. The win test and the hints read both kinds of mark back
 * from that store on each call, so the store, not the strokes on screen, decides the outcome. A
 * refused file leaves HintIndex empty, which rules out both a win and a hint. A win saves the next
 * level's number before the scene loads, because OnEnable takes the level from there.
 */
#include "linegame/level_manager.h"

#include <variant>

#include "core/audio_source.h"
#include "core/line_renderer.h"
#include "core/object.h"
#include "core/ui_text.h"
#include "core/world.h"
#include "game/family_key.h"
#include "game/scene_names.h"
#include "linegame/draw_line2.h"
#include "linegame/hint_count.h"
#include "linegame/line_click.h"
#include "linegame/line_clock.h"
#include "linegame/line_grid.h"
#include "linegame/line_names.h"
#include "linegame/line_win_test.h"

namespace mv {
namespace {

constexpr float kClickVolume = 0.7f;
constexpr float kHintWidth = 0.12f;
const Vec4 kHintBlue{0.1f, 0.35f, 1.0f, 1.0f};

// Only a stored 1 counts as set; segment n lands at index n - 1.
SegmentMarks readMarks(const PreferenceStore& prefs) {
    SegmentMarks marks;
    for (int n = 1; n <= linegrid::kSegmentCount; ++n) {
        const auto i = static_cast<size_t>(n - 1);
        marks.drawn[i] = prefs.getInt(familyKey(families::Line, n)) == 1;
        marks.inSolution[i] = prefs.getInt(familyKey(families::CheckValue, n)) == 1;
    }
    return marks;
}

}  // namespace

void LevelManager::OnEnable() {
    SourceOfAudio = {};
    if (auto* source = object().getComponent<AudioSource>()) SourceOfAudio = handleOf(*source);
    PreferenceStore& prefs = world().prefs();
    // The cube game keeps a board row under the same key, so the number passes through
    // playableLevel before anything uses it as a level.
    level = playableLevel(prefs.getInt(keys::CurrentLevel));
    // This must come before GetData, which only writes ones: a CheckValue left from another level
    // would let a stroke outside this figure pass the win test.
    for (int n = 1; n <= linegrid::kSegmentCount; ++n) {
        prefs.setInt(familyKey(families::Line, n), 0);
        prefs.setInt(familyKey(families::CheckValue, n), 0);
        prefs.setInt(familyKey(families::HintValue, n), 0);
    }
    time = kLineLevelSeconds;
    won_ = false;
    HintIndex.clear();
    fault_.clear();
    if (faultDisplay) faultDisplay->setActive(false);
    GetData();
    // A level that cannot be won is not offered for drawing.
    if (DrawLine && fault_.empty()) DrawLine->setEnabled(true);
    showLevelPicture();
}

void LevelManager::GetData() {
    forms.clear();
    if (!TextData.ok()) {
        fault_ = TextData.error;
    } else {
        auto read = readCheckedLevelFile(TextData.text, TextDataName);
        if (auto* error = std::get_if<LevelFileError>(&read))
            fault_ = error->message;
        else
            forms = std::move(std::get<std::vector<HintForm>>(read));
    }
    if (!fault_.empty()) {
        showFault();
        return;
    }
    AssignData(forms);
}

void LevelManager::AssignData(const std::vector<HintForm>& read) {
    auto solution = solutionOf(read, level, TextDataName);
    if (auto* error = std::get_if<LevelFileError>(&solution)) {
        fault_ = error->message;
        showFault();
        return;
    }
    HintIndex = std::move(std::get<std::vector<int>>(solution));
    for (int segment : HintIndex) world().prefs().setInt(familyKey(families::CheckValue, segment), 1);
}

void LevelManager::showFault() {
    // The player sees why nothing can be won here, and the log keeps it for the maintainer.
    world().log().print(fault_);
    if (faultTxt) {
        // The file's name on a line of its own, the fault below it in lines that fit the card.
        constexpr size_t kLineLength = 40;
        std::string lines;
        size_t lineStart = 0;
        const size_t nameEnd = fault_.find(": ");
        std::string rest = fault_;
        if (nameEnd != std::string::npos) {
            lines = fault_.substr(0, nameEnd) + "\n";
            // From here lines.size() - lineStart is the length of the line being filled, so the
            // file name does not count towards it.
            lineStart = lines.size();
            rest = fault_.substr(nameEnd + 2);
        }
        for (size_t at = 0; at < rest.size();) {
            size_t end = rest.find(' ', at);
            if (end == std::string::npos) end = rest.size();
            const std::string word = rest.substr(at, end - at);
            // The added 1 is the space before the word: 35 characters and a 4-letter word make 40
            // and stay, a 5-letter word makes 41 and wraps. A word over 40 characters is not split
            // but gets a line of its own.
            if (lines.size() > lineStart && lines.size() - lineStart + 1 + word.size() > kLineLength) {
                lines += "\n";
                lineStart = lines.size();
            } else if (lines.size() > lineStart) {
                lines += " ";
            }
            lines += word;
            at = end + 1;
        }
        faultTxt->text = lines;
    }
    if (faultDisplay) faultDisplay->setActive(true);
}

void LevelManager::showLevelPicture() {
    Object* parent = CanvasObj.get();
    if (!parent || static_cast<size_t>(level) > LevelImage.size()) return;
    const LevelPicture& picture = LevelImage[static_cast<size_t>(level - 1)];
    if (!picture.build) return;
    Transform& canvas = parent->transform();
    // instantiate is given a world position, hence the conversion through the canvas; the stored
    // local position and scale are set once the copy exists.
    Object& copy = world().instantiate(picture.build, canvas.transformPoint(picture.localPosition),
                                       canvas.rotation(), &canvas);
    copy.transform().setLocalPosition(picture.localPosition);
    copy.transform().setLocalScale(picture.localScale);
    copy.setActive(false);
    copy.setActive(true);
    // A second load of the same scene shows one picture, not two stacked.
    if (Object* old = picture_.get()) world().destroy(*old);
    picture_ = copy.handle();
}

void LevelManager::Update() {
    if (!timeStart) return;
    time -= world().deltaTime();
    // The reading drops fractions, so 299.9 s shows 04:59, and the time counts as up once less
    // than 1 s is left: 0.9 reads as 0 minutes and 0 seconds.
    const ClockReading clock = readClock(time);
    if (minLabel) minLabel->text = twoDigits(clock.minutes);
    if (secLabel) secLabel->text = twoDigits(clock.seconds);
    if (clock.timedOut()) {
        if (gameOverDisplay) gameOverDisplay->setActive(true);
        if (timeDisplay) timeDisplay->setActive(false);
    }
}

Routine LevelManager::CheckLevel() {
    // A fresh stroke's trigger contacts are reported by the next physics step: the test waits for it, so
    // the stroke that completes the figure is counted.
    co_await next_physics_step();
    // Several of these routines can be waiting at once; the marks are read after the wait, and the
    // first one to find a win sets won_, so the rest leave here.
    if (won_ || !isLevelWon(HintIndex, readMarks(world().prefs()))) co_return;
    won_ = true;
    ShowGameOver();
    if (DrawLine) DrawLine->setEnabled(false);
}

// Runs on a win, not when the time is up; Update handles that by showing gameOverDisplay.
void LevelManager::ShowGameOver() {
    // After the last level there is no next one to unlock.
    if (level < kLineLevelCount) world().prefs().setInt(familyKey(families::LevelUnlock, level + 1), 1);
    if (LevelTxt) LevelTxt->text = "Level " + std::to_string(level);
    startRoutine(OnNextClick());
}

// ShowGameOver starts this itself, so a win moves on after 0.3 s without a press.
Routine LevelManager::OnNextClick() {
    co_await wait(0.3f);
    click();
    if (level < kLineLevelCount) {
        world().prefs().setInt(keys::CurrentLevel, level + 1);
        world().loadScene(scenes::EndLessGameMode);
    } else {
        // The whole series is solved: back to the menu, where every level can be played again.
        world().loadScene(scenes::MainMenu);
    }
}

void LevelManager::OnHintClick() {
    click();
    // A hint sets no drawn mark, so pressing again offers the same segment until the player draws
    // it.
    const auto segment = nextHintSegment(HintIndex, readMarks(world().prefs()));
    if (!segment) return;
    // nextHintSegment returns only segments that pass the range check in isInSolution, so dotsOf
    // has a value here and the dereferences below hold.
    const auto dots = linegrid::dotsOf(*segment);
    Object& hint = world().createObject(std::string(linenames::Line));
    LineRenderer& line = hint.addComponent<LineRenderer>();
    line.width = kHintWidth;
    line.color = kHintBlue;
    line.points = {dotPosition(dots->first), dotPosition(dots->second)};
    startRoutine(ShowHintAnim(handleOf(line)));
}

// Takes a handle because the hint may be gone before a wait ends. The stroke shows for 0.2 s,
// hides for 0.2 s, shows again and is destroyed after about 0.6 s.
Routine LevelManager::ShowHintAnim(Handle<LineRenderer> go) {
    co_await wait(0.2f);
    if (go) go->setEnabled(false);
    co_await wait(0.2f);
    if (go) go->setEnabled(true);
    co_await wait(0.2f);
    if (go) world().destroy(go->object());
}

void LevelManager::OnResetClick() {
    click();
    // At once, so a release in this same frame finds no stroke to finish.
    if (DrawLine)
        for (const Handle<Object>& stroke : DrawLine->strokes())
            if (Object* o = stroke.get()) world().destroyImmediate(*o);
    PreferenceStore& prefs = world().prefs();
    // The CheckValue marks stay, so the level keeps its solution; the clock is not reset either.
    for (int n = 1; n <= linegrid::kSegmentCount; ++n) prefs.setInt(familyKey(families::Line, n), 0);
}

void LevelManager::OnColor(int index) {
    switch (index) {
        case 1:
            curColor = {1.0f, 0.0f, 0.0f, 1.0f};
            break;
        case 2:
            curColor = {0.0f, 0.0f, 1.0f, 1.0f};
            break;
        case 3:
            curColor = {0.0f, 1.0f, 0.0f, 1.0f};
            break;
        default:
            break;
    }
}

Vec3 LevelManager::dotPosition(int dot) const {
    // Dot 1 is Dots[0]; a missing number or object gives the origin, so a hint line would end
    // there.
    if (dot < 1 || static_cast<size_t>(dot) > Dots.size()) return Vec3(0.0f);
    const Object* o = Dots[static_cast<size_t>(dot - 1)].get();
    return o ? o->transform().position() : Vec3(0.0f);
}

void LevelManager::click() {
    playClick(*this, SourceOfAudio, myClip, kClickVolume);
}

}  // namespace mv
