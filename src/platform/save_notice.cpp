#include "platform/save_notice.h"

#include <algorithm>
#include <cmath>

namespace mv {
namespace {

constexpr double kSlideInSeconds = 0.3;
constexpr double kFadeOutSeconds = 0.5;

// In reference pixels of a 720 x 1280 screen.
constexpr float kWidth = 600.0f;
constexpr float kHeight = 112.0f;
constexpr float kTopMargin = 28.0f;
constexpr float kIcon = 60.0f;
constexpr float kPadding = 26.0f;

const Vec4 kPanelColor{0.09f, 0.11f, 0.2f, 0.96f};
const Vec4 kAccent{0.97f, 0.7f, 0.26f, 1.0f};
const Vec4 kTitleColor{0.95f, 0.96f, 1.0f, 1.0f};
const Vec4 kDetailColor{0.72f, 0.75f, 0.86f, 1.0f};

const char* detailOf(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::diskFull:
            return "The disk is full";
        case SaveProblem::readOnly:
            return "The save file is read-only";
        case SaveProblem::failed:
        case SaveProblem::none:
            break;
    }
    return "The save file cannot be written";
}

float easeOut(double t) {
    const double u = 1.0 - std::clamp(t, 0.0, 1.0);
    return static_cast<float>(1.0 - u * u * u);
}

Vec4 faded(Vec4 color, float alpha) {
    color.a *= alpha;
    return color;
}

}  // namespace

void SaveNotice::update(SaveProblem problem, double now) {
    if (problem != problem_ && problem != SaveProblem::none) since_ = now;
    problem_ = problem;
}

bool SaveNotice::showing(double now) const {
    return problem_ != SaveProblem::none && now - since_ < kShownSeconds;
}

void SaveNotice::draw(ScreenSize screen, double now, ScreenOverlay& overlay) const {
    if (!showing(now)) return;
    const Vec2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    // Sized like the game's own panels on a tall phone screen, and never wider than the screen allows.
    const float s = std::min(size.x / 720.0f, size.y / 1280.0f);
    const double age = now - since_;
    const float in = easeOut(age / kSlideInSeconds);
    const float out = easeOut((kShownSeconds - age) / kFadeOutSeconds);
    const float alpha = std::min(in, out);
    const float width = kWidth * s;
    const float height = kHeight * s;
    const float left = std::round((size.x - width) / 2.0f);
    // It comes down from above the screen's edge, then fades where it stands.
    const float hidden = (kTopMargin + kHeight) * s;
    const float bottom = std::round(size.y - kTopMargin * s - height + hidden * (1.0f - in));

    OverlayQuad panel;
    panel.rect = {left, bottom, width, height};
    panel.color = faded(kPanelColor, alpha);
    overlay.add(panel);

    const Vec2 iconCentre{left + (kPadding + kIcon / 2.0f) * s, bottom + height / 2.0f};
    OverlayQuad icon;
    icon.rect = {iconCentre.x - kIcon * s / 2.0f, iconCentre.y - kIcon * s / 2.0f, kIcon * s, kIcon * s};
    icon.color = faded(kAccent, alpha);
    icon.texture = TextureSource::disc();
    overlay.add(icon);

    OverlayText mark;
    mark.text = "!";
    mark.position = iconCentre;
    mark.fontSize = static_cast<int>(std::lround(40.0f * s));
    mark.color = faded(kPanelColor, alpha);
    mark.color.a = alpha;
    overlay.add(mark);

    const float textLeft = left + (2.0f * kPadding + kIcon) * s;
    const float middle = bottom + height / 2.0f;
    OverlayText title;
    title.text = "Progress cannot be saved";
    title.position = {textLeft, middle + 17.0f * s};
    title.fontSize = static_cast<int>(std::lround(30.0f * s));
    title.color = faded(kTitleColor, alpha);
    title.anchor = TextAnchor::middleLeft;
    title.alignment = TextAlignment::left;
    overlay.add(title);

    OverlayText detail = title;
    detail.text = detailOf(problem_);
    detail.position = {textLeft, middle - 20.0f * s};
    detail.fontSize = static_cast<int>(std::lround(24.0f * s));
    detail.color = faded(kDetailColor, alpha);
    overlay.add(detail);
}

}  // namespace mv
