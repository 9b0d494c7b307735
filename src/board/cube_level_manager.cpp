#include "board/cube_level_manager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "board/character_link.h"
#include "board/cube_rotation.h"
#include "board/level_rules.h"
#include "board/walk_script.h"
#include "core/animator.h"
#include "core/audio_source.h"
#include "core/clip_library.h"
#include "core/handle_actions.h"
#include "core/mesh_renderer.h"
#include "core/saturating.h"
#include "game/animation_states.h"
#include "game/cube_size_table.h"
#include "game/family_key.h"
#include "game/keys.h"
#include "game/layers.h"
#include "game/level_scene_map.h"
#include "game/mode_keys.h"
#include "game/scene_names.h"
#include "game/share_links.h"
#include "game/tags.h"
#include "game/world_record_table.h"

namespace mv {
namespace {

constexpr int kConvertMoves = 3;
const Vec3 kGemLift{0.0f, 2.0f, 0.0f};

LevelRecord recordOf(const WorldRecordTable& table, int levels) {
    return table.level(levels).value_or(LevelRecord{});
}

}  // namespace

// ---- when enabled ----

void CubeLevelManager::OnEnable() {
    PreferenceStore& prefs = world().prefs();
    world().setTimeScale(1.0f);
    keepLevelInScene();
    prefs.setInt(decoder.shared.movesKey, 0);
    prefs.setInt(keys::CurrentLevel, settings_.row);
    prefs.setInt(keys::isAuto, 0);
    // A goal reached before the clock first runs must not store the last run's time.
    prefs.setInt(keys::Time, 0);
    colorCode = drawLevelColour(world().random());
    const int L = levels();
    currentTime = static_cast<float>(recordOf(*settings_.records, L).Timer);
    setText(TimeText, std::to_string(prefs.getInt(familyKey(families::TimeBestMoves, L))) +
                          std::string(settings_.secondsUnit));
    enableHud();
    if (PlayerMat) PlayerMat->color.a = 0.0f;
    if (settings_.recordTextInHotseat || prefs.getInt(keys::isHotseat) <= 0) writeWorldRecordText();
    if (settings_.hasTips && prefs.getInt(tipsKey(mode())) <= 0) startRoutine(ShowTips());
}

void CubeLevelManager::enableHud() {
    const bool blitz = mode() == PuzzleMode::Blitz;
    setShown(SkipBtn, !blitz);
    setShown(TimeObj, blitz);
    if (blitz)
        setShown(TimeTitle, true);
    else
        setShown(MovesTitle, true);
}

void CubeLevelManager::writeWorldRecordText() {
    PreferenceStore& prefs = world().prefs();
    const int L = levels();
    const PuzzleMode m = mode();
    const int record = recordOrBuiltIn(prefs, m, L, *settings_.records);
    if (m == PuzzleMode::Blitz) {
        if (settings_.blitzCaption) {
            setText(geniusText, "Genius \n Time");
            setShown(MovesTitle, false);
        }
        prefs.setInt(keys::isColorTutorial, 0);
        setText(WorldRecordTxt, std::to_string(record) + std::string(settings_.secondsUnit));
    } else if (m == PuzzleMode::Chromatic) {
        prefs.setInt(keys::isColorTutorial, 1);
        setText(WorldRecordTxt, std::to_string(record));
    } else {
        prefs.setInt(keys::isColorTutorial, 0);
        setText(WorldRecordTxt, std::to_string(record));
    }
}

// ---- before the first frame ----

void CubeLevelManager::Start() {
    PreferenceStore& prefs = world().prefs();
    if (settings_.showGemsAtStart) setText(GemsTxt, std::to_string(prefs.getInt(keys::Gems)));
    const std::vector<CubeBoardPlay*> plays = boards();
    // Every character starts on this scene's start tile, whatever row the scene that loaded it named.
    if (const std::optional<CubeSizeRow> own = CubeSizeTable::row(settings_.row))
        for (const CubeBoardPlay* play : plays) prefs.setInt(play->swipe.tileKey, own->startTile);

    if (!settings_.groupsFromScene && (settings_.searchGroupsInHotseat || prefs.getInt(keys::isHotseat) <= 0))
        searchGroups(board);
    for (CubeBoardPlay* play : plays) startRoutine(CreateGem(*play));
    const bool colorMode = colorModeOn(prefs);
    if (colorMode) recolourSurface(plays);
    tagAndDraw(plays);
    if (colorMode && colorCode < static_cast<int>(ColorMat.size())) {
        if (PlayerCube) setMaterial(*PlayerCube, ColorMat[static_cast<size_t>(colorCode)]);
        if (PlayerBase) setMaterial(*PlayerBase, ColorMat[static_cast<size_t>(colorCode)]);
    }
}

void CubeLevelManager::searchGroups(CubeBoardPlay& play) {
    const std::span<const CubeGroup> all = groups();
    for (size_t g = 0; g < all.size(); ++g) {
        std::vector<Handle<Object>>* members = play.groupObjects(g);
        if (!members) continue;
        members->clear();
        for (Object* cube : world().findAllWithTag(all[g].tag)) members->push_back(cube->handle());
    }
}

std::vector<CubeBoardPlay*> CubeLevelManager::boards() {
    std::vector<CubeBoardPlay*> plays;
    for (int which = 0; CubeBoardPlay* play = boardPlay(which); ++which) plays.push_back(play);
    return plays;
}

namespace {

// Member i of group g on board `play`, or none.
Object* memberOf(CubeBoardPlay& play, size_t g, size_t i) {
    const std::vector<Handle<Object>>* members = play.groupObjects(g);
    return members && i < members->size() ? (*members)[i].get() : nullptr;
}

// How many members of group g the first board holds: the draws go by its members.
size_t firstBoardMembers(std::span<CubeBoardPlay* const> plays, size_t g) {
    const std::vector<Handle<Object>>* members = plays.empty() ? nullptr : plays.front()->groupObjects(g);
    return members ? members->size() : 0;
}

}  // namespace

void CubeLevelManager::recolourSurface(std::span<CubeBoardPlay* const> plays) {
    // With fewer than two colours no cube could avoid the level colour: leave them as they are.
    const int colours = std::min(static_cast<int>(ColorMat.size()), kChromaticColours);
    if (colours < 2) return;
    const std::span<const CubeGroup> all = groups();
    for (size_t g = 0; g < all.size(); ++g) {
        const size_t count = std::min(firstBoardMembers(plays, g), static_cast<size_t>(all[g].memberCount));
        for (size_t i = 0; i < count; ++i) {
            const std::optional<int> k = drawSurfaceColour(world().random(), colorCode, colours);
            if (!k) continue;
            for (CubeBoardPlay* play : plays)
                if (Object* cube = memberOf(*play, g, i))
                    setMaterial(*cube, ColorMat[static_cast<size_t>(*k)]);
        }
    }
}

void CubeLevelManager::tagAndDraw(std::span<CubeBoardPlay* const> plays) {
    if (plays.empty()) return;
    const int L = settings_.drawLevel > 0 ? settings_.drawLevel : levels();
    if (!settings_.drawLog.empty()) world().log().debug(std::string(settings_.drawLog) + std::to_string(L));
    const std::span<const CubeGroup> all = groups();
    const BlueCountTable* table = blueCountTable();
    for (size_t g = 0; g < all.size(); ++g) {
        if (!table || !plays.front()->groupObjects(g)) continue;
        const int count = table->blueCount(all[g].tag, L).value_or(0);
        // A short group could never give that many distinct members: then it gets none.
        const int range = std::min(all[g].drawableCount, static_cast<int>(firstBoardMembers(plays, g)));
        for (const int index : drawDistinct(world().random(), count, range))
            for (CubeBoardPlay* play : plays)
                if (Object* cube = memberOf(*play, g, static_cast<size_t>(index))) makeBlue(*cube);
    }
    for (CubeBoardPlay* play : plays)
        for (size_t g = 0; g < all.size(); ++g) {
            const size_t count = static_cast<size_t>(all[g].memberCount);
            for (size_t i = 0; i < count; ++i)
                if (Object* cube = memberOf(*play, g, i)) cube->setTag(std::string(tags::Cube));
        }
}

// Serves both the opening draw and a tile conversion. The layer is set in either mode, while the
// material is the level colour in colour mode and `blueMat` otherwise.
void CubeLevelManager::makeBlue(Object& cube) {
    cube.setLayer(layers::WalkableCubeLayer);
    if (colorModeOn(world().prefs())) {
        if (colorCode < static_cast<int>(ColorMat.size()))
            setMaterial(cube, ColorMat[static_cast<size_t>(colorCode)]);
    } else {
        setMaterial(cube, blueMat);
    }
}

const BlueCountTable* CubeLevelManager::blueCountTable() const {
    return settings_.blueCounts ? settings_.blueCounts : BlueCountTable::forScene(settings_.scene);
}

std::span<const CubeGroup> CubeLevelManager::groups() const {
    const BlueCountTable* table = blueCountTable();
    return table ? table->groups : std::span<const CubeGroup>{};
}

// ---- every frame ----

void CubeLevelManager::Update() {
    PreferenceStore& prefs = world().prefs();
    const float dt = world().deltaTime();
    const int L = levels();

    const GemCountdown countdown = countDownGem(crystalTimer, dt, settings_.gemPeriod);
    crystalTimer = countdown.left;
    if (countdown.ranOut) {
        const int gems = prefs.getInt(keys::Gems);
        if (!settings_.gemCapped || earnsGem(gems)) prefs.setInt(keys::Gems, saturatingAdd(gems, 1));
    }

    if (isGemShown) {
        gemTimer -= dt;
        if (gemTimer <= 0.0f) playState(gemMessage, states::IncorrectSwipeAnimRev);
    }
    const int gemUsed = settings_.gemHintForSpenders ? 0 : prefs.getInt(keys::GemUsed);
    if (!isGemShown && showsGemHint(gemUsed, prefs.getInt(keys::Moves),
                                    recordOf(*settings_.records, L).Record, L, settings_.gemHintMaxLevel)) {
        setShown(gemMessage, true);
        isGemShown = true;
    }

    // The fade-in counts frames, not time.
    if (fadeStep(settings_.fadeStep)) {
        switchCharacterOn(board);
        setShown(HUD, true);
    }
    if (!isVisible) return;

    runClock();
    if (inputGateClosed(board)) return;
    decodeSwipe(board);
}

bool CubeLevelManager::fadeStep(float alphaStep) {
    if (isVisible) return false;
    if (PlayerMat) {
        PlayerMat->color.a += alphaStep;
        if (PlayerMat->color.a >= 1.0f) isVisible = true;
    } else {
        isVisible = true;  // nothing to fade: the character shows at once
    }
    return isVisible;
}

void CubeLevelManager::runClock() {
    PreferenceStore& prefs = world().prefs();
    MenuInputs* menu = mi.get();
    if (mode() != PuzzleMode::Blitz || characterArrived(board) || !menu || menu->islevelUIOpen ||
        !menu->StartTimer || isGameOver)
        return;
    const int L = levels();
    gameTimer += world().deltaTime();
    const BlitzClock clock = blitzClock(gameTimer, recordOrBuiltIn(prefs, PuzzleMode::Blitz, L), currentTime);
    setText(secLabel, clockText(clock.seconds));
    prefs.setInt(keys::Time, clock.seconds);

    Animator* warning = TimeObj ? TimeObj->getComponent<Animator>() : nullptr;
    if (clock.warning) {
        if (warning) warning->setEnabled(true);
        if (Text* label = secLabel.get()) label->color = Vec4(1.0f, 0.0f, 0.0f, label->color.a);
    } else {
        if (warning) warning->setEnabled(false);
        if (Text* label = secLabel.get()) {
            label->color = Vec4(1.0f, 1.0f, 1.0f, label->color.a);
            label->setEnabled(true);
        }
    }

    if (clock.timedOut) {
        gameTimer = 0.0f;
        if (secLabel) secLabel->setEnabled(true);
        if (prefs.getInt(keys::IsSound) <= 0)
            if (AudioSource* source = decoder.shared.arc.get()) source->playOneShot(popUpSound);
        setShown(GameOver, true);
        playState(GameOver, clips::kFadeIn);
        stopOrbit();
        Updatescore();
        isGameOver = true;
    }
}

void CubeLevelManager::stopOrbit() {
    if (Camera* camera = world().mainCamera())
        if (CubeRotation* orbit = camera->object().getComponent<CubeRotation>()) orbit->setEnabled(false);
}

bool CubeLevelManager::inputGateClosed(const CubeBoardPlay& play) const {
    const MenuInputs* menu = mi.get();
    return world().input().isPointerOverUI() || play.swipe.canMove || characterWalking(play) ||
           characterArrived(play) || (settings_.dialogHoldsSwipes && menu && menu->islevelUIOpen) ||
           (settings_.timeOutHoldsSwipes && isGameOver);
}

// ---- gems and popups ----

Routine CubeLevelManager::CreateGem(CubeBoardPlay& play) {
    co_await wait(drawGemDelay(world().random()));
    GemPlacement placement;
    const size_t tiles =
        static_cast<size_t>(std::clamp(settings_.gemTileCount, 0, static_cast<int>(play.TopObj.size())));
    for (size_t a = 0; a < tiles; ++a) placement.hasTile.push_back(static_cast<bool>(play.TopObj[a]));
    if (settings_.gemAvoidsGoal)
        placement.goalTile = CubeSizeTable::row(settings_.row).value_or(CubeSizeRow{}).goalTile();
    placement.characterTile = world().prefs().getInt(play.swipe.tileKey);
    // Every tile could be ruled out on a scene with too few tiles: then there is no place for a gem.
    const std::optional<int> a = drawGemTile(placement, world().random());
    if (!a || (settings_.oneGemInScene && world().findWithTag(tags::Gem)) || !play.Gem) co_return;
    world().instantiate(play.Gem, play.TopObj[static_cast<size_t>(*a)]->transform().position() + kGemLift,
                        identityQuat());
}

void CubeLevelManager::OnYesClick() {
    answerConversion(board, true);
}

void CubeLevelManager::OnNoClick() {
    answerConversion(board, false);
}

void CubeLevelManager::answerConversion(CubeBoardPlay& play, bool yes) {
    // Each show takes one answer: a second Yes while the popup fades out would spend a second gem.
    if (play.popupAnswered()) return;
    click();
    if (!yes) {
        play.answeredShow = play.popupShows;
        ++play.popupAnswers;
        play.swipe.isTop = false;
        if (MenuInputs* menu = mi.get()) menu->islevelUIOpen = false;
        world().setTimeScale(1.0f);
        playState(play.ObsPopup, clips::kFadeOut);
        startRoutine(DisableObsPopUP(play, play.popupShows));
        return;
    }
    PreferenceStore& prefs = world().prefs();
    if (MenuInputs* menu = mi.get()) menu->islevelUIOpen = false;
    Object* tile = play.swipe.Obstacle.get();
    if (!tile) return;
    play.answeredShow = play.popupShows;
    ++play.popupAnswers;
    play.swipe.isTop = false;
    world().setTimeScale(1.0f);
    prefs.setInt(keys::GemUsed, 1);
    const int gems = prefs.getInt(play.gemKey);
    if (gems > 0) {
        prefs.setInt(play.gemKey, gems - 1);
        setText(GemsTxt, std::to_string(gems - 1));
    }
    const int moves = saturatingAdd(prefs.getInt(decoder.shared.movesKey), kConvertMoves);
    prefs.setInt(decoder.shared.movesKey, moves);
    setText(decoder.shared.MovesTxt, std::to_string(moves));
    gameTimer += settings_.conversionSeconds;
    if (WalkScript* sensor = tile->getComponent<WalkScript>())
        if (Object* cube = sensor->triggerObj.get()) makeBlue(*cube);
    playState(play.ObsPopup, clips::kFadeOut);
    startRoutine(DisableObsPopUP(play, play.popupShows));
}

void CubeLevelManager::OnCrystalYesClick(Handle<Image> YesBtn) {
    answerNoGem(board, YesBtn);
}

void CubeLevelManager::answerNoGem(CubeBoardPlay& play, Handle<Image> YesBtn) {
    click();
    setAlpha(YesBtn, 1.0f);
    play.swipe.isTop = false;
    if (MenuInputs* menu = mi.get()) menu->islevelUIOpen = false;
    world().setTimeScale(1.0f);
    startRoutine(DisableCryPopUp(play, YesBtn));
}

Routine CubeLevelManager::DisableObsPopUP(CubeBoardPlay& play, int showsAtAnswer) {
    co_await wait(settings_.popupFadeSeconds);
    // Asked for again while it faded out: it stays, or its dialog would hold the level with nothing on
    // screen.
    if (play.popupShows != showsAtAnswer) {
        playState(play.ObsPopup, clips::kFadeIn);
        co_return;
    }
    setShown(play.ObsPopup, false);
}

Routine CubeLevelManager::DisableCryPopUp(CubeBoardPlay& play, Handle<Image> YesBtn) {
    co_await wait(0.5f);
    setShown(play.CrystalPopup, false);
    setAlpha(YesBtn, 0.0f);
}

// The answer handlers and OnEnable set the scale back to 1.
Routine CubeLevelManager::DisableTime() {
    co_await wait(1.0f);
    world().setTimeScale(0.0f);
}

Routine CubeLevelManager::DisableIncorrectSwipe() {
    co_await wait(0.5f);
    setShown(board.swipe.IncorrectSwipe, false);
}

// ---- panels, tips and navigation ----

void CubeLevelManager::ObjectiveYesClick() {
    click();
    // Blitz has its own objective panel; whichever one was open, DisappearBg hides both and brings
    // up the question `Bg`.
    playState(mode() == PuzzleMode::Blitz ? Bg2 : Bg1, clips::kFadeOut);
    startRoutine(DisappearBg());
}

void CubeLevelManager::StartYesClick() {
    click();
    playState(Bg, clips::kFadeOut);
    // The key belongs to the current mode, so each mode keeps its own mark. StartNoClick sets it
    // as well: declining also counts as having been asked.
    world().prefs().setInt(tutorialShownKey(mode()), 1);
    startRoutine(MessageDisappear());
}

void CubeLevelManager::StartNoClick() {
    click();
    world().prefs().setInt(tutorialShownKey(mode()), 1);
    if (settings_.hasTips) startRoutine(ShowTips());
    playState(Bg, clips::kFadeOut);
    startRoutine(MessageDisappear2());
}

Routine CubeLevelManager::DisappearBg() {
    co_await wait(0.5f);
    setShown(Bg1, false);
    setShown(Bg2, false);
    setShown(Bg, true);
    playState(Bg, clips::kFadeIn);
}

Routine CubeLevelManager::MessageDisappear() {
    co_await wait(0.5f);
    setShown(Bg, false);
    setShown(StartMessage, false);
    PreferenceStore& prefs = world().prefs();
    prefs.setInt(keys::Tutorial, 1);
    // The choice was stored by writeWorldRecordText when the scene was enabled.
    world().loadScene(prefs.getInt(keys::isColorTutorial) > 0 ? scenes::ColorTutorial : scenes::Tutorial);
}

Routine CubeLevelManager::MessageDisappear2() {
    co_await wait(0.5f);
    setShown(Bg, false);
    setShown(StartMessage, false);
}

Routine CubeLevelManager::ShowTips() {
    co_await wait(0.2f);
    setShown(Tips, true);
    co_await wait(30.0f);
    setShown(Tips, false);
    // Written only after the full 30 seconds, so a player who leaves the scene earlier gets the
    // tips again next time.
    world().prefs().setInt(tipsKey(mode()), 1);
}

void CubeLevelManager::Updatescore() {
    PreferenceStore& prefs = world().prefs();
    const int L = levels();
    if (!settings_.timeoutLog.empty())
        world().log().debug(std::string(settings_.timeoutLog) + std::to_string(L));
    const int time = prefs.getInt(keys::Time);
    setText(YourRecord, std::to_string(time) + std::string(settings_.yourRecordUnit));
    setText(WorldRecord,
            secondsText(std::min(time, recordOrBuiltIn(prefs, PuzzleMode::Blitz, L, *settings_.records))));
}

void CubeLevelManager::OnNextClick(Handle<Image> NextBtn) {
    click();
    setAlpha(NextBtn, 1.0f);
    loadNext();
}

void CubeLevelManager::loadNext() {
    PreferenceStore& prefs = world().prefs();
    const int c = prefs.getInt(keys::Levels);
    const NextScene next = numbering().next(c);
    if (const SceneLoad* load = std::get_if<SceneLoad>(&next)) {
        if (!world().loadScene(load->scene)) return;
        prefs.setInt(keys::CurrentLevel, load->currentLevel);
        prefs.setInt(keys::Levels, c + 1);
        return;
    }
    leaveFor(scenes::Menu);
}

void CubeLevelManager::OnRestartClick(Handle<Image> RetryBtn) {
    click();
    setAlpha(RetryBtn, 1.0f);
    loadRestart();
}

void CubeLevelManager::loadRestart() {
    PreferenceStore& prefs = world().prefs();
    const std::optional<SceneLoad> load = numbering().restart(prefs.getInt(keys::Levels));
    if (!load || !world().loadScene(load->scene)) return;
    prefs.setInt(keys::CurrentLevel, load->currentLevel);
}

void CubeLevelManager::OnBackClick(Handle<Image> HomeBtn) {
    click();
    backToMenu(HomeBtn);
}

void CubeLevelManager::backToMenu(Handle<Image> HomeBtn) {
    setAlpha(HomeBtn, 1.0f);
    playState(GameOver, clips::kFadeOut);
    startRoutine(BackMenu());
}

Routine CubeLevelManager::BackMenu() {
    // A second of game time never passes while the game stands paused.
    if (settings_.backInRealTime)
        co_await wait_real(1.0f);
    else
        co_await wait(1.0f);
    leaveFor(scenes::Menu);
}

void CubeLevelManager::leaveFor(std::string_view scene) {
    if (world().loadScene(scene)) world().prefs().setInt(keys::FromMenu, 1);
}

// ---- social buttons ----

void CubeLevelManager::OnRateUsClick() {
    shareLinks_.OnRateUsClick();
}

void CubeLevelManager::OnTwitterClick() {
    shareLinks_.OnTwitterClick();
}

void CubeLevelManager::OnShareClick() {
    shareLinks_.OnShareClick();
}

void CubeLevelManager::OnFBClick() {
    shareLinks_.OnFBClick();
}

// ---- helpers ----

bool CubeLevelManager::characterWalking(const CubeBoardPlay& play) {
    const CharacterWalker* character = play.pm.get();
    return character && characterWalks(*character);
}

bool CubeLevelManager::characterArrived(const CubeBoardPlay& play) {
    const CharacterWalker* character = play.pm.get();
    return character && mv::characterArrived(*character);
}

void CubeLevelManager::switchCharacterOn(CubeBoardPlay& play) {
    if (CharacterWalker* character = play.pm.get()) switchOn(*character);
}

void CubeLevelManager::click() {
    if (!settings_.handlerClicks || world().prefs().getInt(keys::IsSound) > 0) return;
    if (AudioSource* source = decoder.shared.arc.get()) source->playOneShot(ButtonClick);
}

// A scene entered with no level at all (a fresh store, a scene opened directly) plays its first level
// instead of indexing its tables out of range. Two players keep to the levels their series gives the
// scene; a scene the series never reaches falls back on its single-player levels.
void CubeLevelManager::keepLevelInScene() {
    if (!keepLevelOf(numbering())) keepLevelOf(LevelSceneMap);
}

// False when the map gives the scene no level.
bool CubeLevelManager::keepLevelOf(const CubeSeriesMap& map) {
    PreferenceStore& prefs = world().prefs();
    const int L = prefs.getInt(keys::Levels);
    const std::optional<SceneLoad> current = map.enter(L);
    if (L >= 1 && current && current->scene == settings_.scene) return true;
    for (int first = 1; map.enter(first); ++first) {
        const std::optional<SceneLoad> load = map.enter(first);
        if (load && load->scene == settings_.scene) {
            world().log().debug("Levels " + std::to_string(L) + " is not a level of " +
                                std::string(settings_.scene) + ": playing level " + std::to_string(first));
            prefs.setInt(keys::Levels, first);
            return true;
        }
    }
    return false;
}

const CubeSeriesMap& CubeLevelManager::numbering() const {
    // Two players who went on from the race number their levels on their own series in every scene.
    return world().prefs().getInt(keys::isHotseat) > 0 ? PlayedSeriesMap : *settings_.series;
}

// Despite the plural, this is the number of the level being played.
int CubeLevelManager::levels() const {
    return world().prefs().getInt(keys::Levels);
}

PuzzleMode CubeLevelManager::mode() const {
    return puzzleMode(world().prefs());
}

}  // namespace mv
