#include "frontend/level_selection.h"

#include <string>

#include "core/handle_actions.h"
#include "core/ui_image.h"
#include "core/ui_text.h"
#include "core/world.h"
#include "game/family_key.h"
#include "game/keys.h"
#include "game/mode_keys.h"
#include "game/puzzle_mode.h"
#include "game/world_record_table.h"

namespace mv {
namespace {

constexpr std::string_view kPlaying = "Playing";

Object* child(const Button* button, int index) {
    if (!button || index >= button->transform().childCount()) return nullptr;
    return &button->transform().child(index).object();
}

Image* image(const Button* button, int index) {
    Object* o = child(button, index);
    return o ? o->getComponent<Image>() : nullptr;
}

Text* text(const Button* button, int index) {
    Object* o = child(button, index);
    return o ? o->getComponent<Text>() : nullptr;
}

void paint(Image* face, const TextureSource& sprite, Vec4 tint) {
    if (!face) return;
    face->sprite = sprite;
    face->color = tint;
}

void tint(Graphic* graphic, Vec4 color) {
    if (graphic) graphic->color = color;
}

void write(Text* label, std::string value) {
    if (label) label->text = std::move(value);
}

void show(Object* o) {
    if (o) o->setActive(true);
}

// The built-in value of the mode, as the table of the series gives it.
const LevelSelection::BuiltIn& builtInOf(const LevelSelection& grid, PuzzleMode mode) {
    switch (mode) {
        case PuzzleMode::Chromatic:
            return grid.ColorRecord;
        case PuzzleMode::Blitz:
            return grid.TimeRecord;
        case PuzzleMode::Genius:
            break;
    }
    return grid.Record;
}

}  // namespace

LevelSelection::LevelSelection() {
    const WorldRecordTable& table = WorldRecordTable::singlePlayer();
    for (int L = 1; L <= kSelectableLevels; ++L) {
        // A level the table lacks takes the fields of a default LevelRecord.
        const LevelRecord r = table.level(L).value_or(LevelRecord{});
        const auto i = static_cast<size_t>(L - 1);
        Record[i] = r.Record;
        ColorRecord[i] = r.ColorRecord;
        TimeRecord[i] = r.TimeRecord;
    }
}

void LevelSelection::OnEnable() {
    for (int L = 1; L <= kSelectableLevels; ++L) fillLevel(L);
    markCurrentLevel();
}

// The steps override each other in this order and set only what they name: what they leave alone keeps
// the scene's look or an earlier showing's.
void LevelSelection::fillLevel(int L) {
    if (static_cast<size_t>(L) > Levels.size()) return;
    const Button* cell = Levels[static_cast<size_t>(L - 1)].get();
    if (!cell) return;
    PreferenceStore& prefs = world().prefs();
    const PuzzleMode mode = puzzleMode(prefs);
    const ModeKeys& k = modeKeys(mode);
    auto shown = [&k](int value) { return std::to_string(value) + std::string(k.resultUnit); };

    const int stored = prefs.getInt(familyKey(k.record, L));
    const int playable = prefs.getInt(familyKey(k.unlockedLevel, L));
    if (stored < 1) {
        write(text(cell, level_cell::Value), shown(builtInOf(*this, mode)[static_cast<size_t>(L - 1)]));
        if (playable < 1) {
            paint(image(cell, level_cell::Face), normalImg, tints.white);
            tint(text(cell, level_cell::Number), tints.white);
        } else {
            paint(image(cell, level_cell::Face), whiteImage, tints.blue);
            tint(text(cell, level_cell::Value), tints.white);
        }
    } else {
        write(text(cell, level_cell::Value), shown(stored));
        paint(image(cell, level_cell::Face), brokeImg, tints.white);
        show(child(cell, level_cell::Badge));
        if (Image* badge = image(cell, level_cell::Badge)) badge->sprite = normalRecord;
        tint(text(cell, level_cell::Value), tints.green);
        if (playable < 1) {
            tint(image(cell, level_cell::Badge), tints.grey);
            if (mode == PuzzleMode::Genius)
                world().log().debug("else completed " + std::to_string(L - 1) + " " +
                                    std::to_string(playable));
        }
    }

    auto markBroken = [&](Vec4 badge) {
        show(child(cell, level_cell::Broken));
        show(child(cell, level_cell::BrokenValue));
        tint(text(cell, level_cell::Value), tints.white);
        write(text(cell, level_cell::Value), shown(prefs.getInt(familyKey(k.oldRecord, L))));
        write(text(cell, level_cell::BrokenValue), shown(prefs.getInt(familyKey(k.brokeRecord, L))));
        tint(text(cell, level_cell::BrokenValue), tints.green);
        paint(image(cell, level_cell::Badge), normalRecord, badge);
    };
    if (prefs.getInt(familyKey(k.brokeRecord, L)) > 0) markBroken(tints.grey);
    if (prefs.getInt(familyKey(k.brokeOwnRecord, L)) > 0) markBroken(tints.yellow);
}

void LevelSelection::markCurrentLevel() {
    const int C = world().prefs().getInt(keys::Levels);
    const std::optional<float> page = levelPagePosition(C);
    // A level outside 1 to 34 has no page, so nothing is marked or scrolled. This also keeps C - 1
    // below from going under 0.
    if (!page) return;
    if (static_cast<size_t>(C) <= Levels.size()) {
        const Button* cell = Levels[static_cast<size_t>(C - 1)].get();
        paint(image(cell, level_cell::Face), whiteImage, tints.white);
        tint(text(cell, level_cell::Number), tints.black);
        tint(text(cell, level_cell::Value), tints.white);
        write(text(cell, level_cell::Playing), std::string(kPlaying));
    }
    if (ScrollRect* view = sr.get()) view->setHorizontalNormalizedPosition(*page);
}

void LevelSelection::Update() {
    const Scrollbar* bar = sc.get();
    if (!bar) return;
    const int lit = pageDot(bar->value());
    // A bar value of 0.75 gives dot 2; the others are hidden in the same pass.
    for (size_t i = 0; i < ImgObj.size(); ++i) setShown(ImgObj[i], static_cast<int>(i) == lit);
}

}  // namespace mv
