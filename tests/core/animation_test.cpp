// Animator states, legacy clips and the keyframed tracks they play, driven by real frames.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/animation.h"
#include "core/animator.h"
#include "core/canvas_group.h"
#include "core/clip_library.h"
#include "core/mesh_renderer.h"
#include "core/ui_image.h"
#include "platform/headless.h"

namespace mv {
namespace {

// Clip time is added up from frames of a sixtieth of a second, so times and the poses taken from
// them are compared with a little room for rounding.
constexpr float kTol = 1e-3f;

// An empty path means the animator's own object; otherwise it names a descendant by its place
// below that object, as in "Panel/Title".
AnimationTrack track(std::string path, AnimatedProperty property, std::vector<Keyframe> keys) {
    return {std::move(path), property, std::move(keys)};
}

// A clip moving the object 10 along x in its first second and 20 up y in the next.
AnimationClip slide() {
    AnimationClip clip;
    // The keys are whole positions, so each one repeats the axis that rests. At 0.5 s the object
    // is at (5, 0) and at 1.5 s at (10, 10).
    clip.tracks.push_back(
        track("", AnimatedProperty::position, {{0, {0, 0, 0, 0}}, {1, {10, 0, 0, 0}}, {2, {10, 20, 0, 0}}}));
    return clip;
}

// Builds the object before waking it, as a scene recipe would, so the fields are set for OnEnable.
template <class Build>
Object& spawn(World& world, Build build) {
    // The object is placed at the origin without rotation, so the local positions read later are
    // the clip's own values.
    return world.instantiate(
        [&](World& w) -> Object& {
            Object& o = w.createObject("Dialog");
            build(o);
            return o;
        },
        Vec3(0), identityQuat());
}

float seconds(int frames) {
    return static_cast<float>(frames) / 60.0f;
}

TEST(AnimationTrack, SamplesLinearlyBetweenKeysAndHoldsOutside) {
    // Vec4(0.2f) fills all four components, and single-valued properties such as alpha are read
    // from x. At 2.5 s, three quarters of the way from 1 to 3, the value is 0.2 + 0.75 * 0.4 =
    // 0.5.
    const AnimationTrack moving = track("", AnimatedProperty::alpha, {{1, Vec4(0.2f)}, {3, Vec4(0.6f)}});
    const AnimationTrack flag = track("", AnimatedProperty::active, {{0, Vec4(1)}, {1, Vec4(0)}});
    struct Case {
        float time;
        float alpha, active;
    };
    // The flag changes exactly at its key: 0.99 s still gives 1, and 1 s gives 0. Times before the
    // first key or after the last take that key's value, as alpha does at 0 and 9.
    const Case cases[] = {{0, 0.2f, 1},    {1, 0.2f, 0}, {2, 0.4f, 0},
                          {2.5f, 0.5f, 0}, {9, 0.6f, 0}, {0.99f, 0.2f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_NEAR(moving.sample(c.time).x, c.alpha, 1e-6f);
        EXPECT_EQ(flag.sample(c.time).x, c.active) << "the active flag steps, it does not blend";
    }
    // A track without keys gives zero in place of reading a key that is not there.
    EXPECT_EQ(AnimationTrack{}.sample(1), Vec4(0));
}

TEST(AnimatorStates, EnablingPlaysTheDefaultAndTheSameStateDoesNotRestart) {
    auto world = makeHeadlessWorld();
    Animator* animator = nullptr;
    Object& o = spawn(*world, [&](Object& obj) {
        animator = &obj.addComponent<Animator>();
        animator->addState("Idle", slide());
        animator->addState("Spin", slide());
        animator->defaultState = "Idle";
    });
    EXPECT_EQ(animator->currentState(), "Idle");

    animator->Play("Spin");
    runFrames(*world, 30);
    // Sixty frames in total make one second of Spin. Had this second call restarted the state, the
    // time below would be 0.5.
    animator->Play("Spin");
    runFrames(*world, 30);
    EXPECT_EQ(animator->currentState(), "Spin");
    EXPECT_NEAR(animator->stateTime(), 1.0f, kTol) << "asking again did not start it over";

    // An unknown name is written to the log and the state already playing goes on, so a misspelt
    // state does not stop the figure.
    animator->Play("Missing");
    EXPECT_EQ(animator->currentState(), "Spin");
    EXPECT_TRUE(world->log().contains("Missing"));

    // The unary plus turns each lambda into a plain function pointer. Two lambdas have different
    // types and could not share one braced list without it. The pair covers both ways of enabling
    // again, by the component and by its object.
    for (auto toggle : {+[](Object&, Animator&a) { a.setEnabled(false), a.setEnabled(true); },
                        +[](Object&obj, Animator&) { obj.setActive(false), obj.setActive(true); }}) {
        animator->Play("Spin");
        runFrames(*world, 10);
        toggle(o, *animator);
        EXPECT_EQ(animator->currentState(), "Idle");
        EXPECT_EQ(animator->stateTime(), 0.0f);
        // Idle again from the start even though Idle was playing before Spin.
        animator->Play("Idle");
        EXPECT_EQ(animator->stateTime(), 0.0f);
    }
}

TEST(AnimatorStates, ClipTracksReachTheirTargetsAtTheGivenTimes) {
    auto world = makeHeadlessWorld();
    Image* title = nullptr;
    CanvasGroup* group = nullptr;
    MeshRenderer* mesh = nullptr;
    MeshRenderer* other = nullptr;
    Object* panel = nullptr;
    Object& root = spawn(*world, [&](Object& o) {
        group = &o.addComponent<CanvasGroup>();
        panel = &world->createObject("Panel", &o.transform());
        title = &world->createObject("Title", &panel->transform()).addComponent<Image>();
        mesh = &world->createObject("Gem", &o.transform()).addComponent<MeshRenderer>();
        other = &world->createObject("Other").addComponent<MeshRenderer>();
        // One material is shared on purpose between Gem, which the clip fades, and Other, which
        // stands outside the animated tree. The fade has to work on a copy belonging to Gem, or
        // Other would fade with it.
        mesh->material = other->material = makeMaterial({1, 1, 1, 1});

        AnimationClip clip = slide();
        clip.tracks.push_back(track("", AnimatedProperty::alpha, {{0, Vec4(0)}, {1, Vec4(1)}}));
        clip.tracks.push_back(track("Panel", AnimatedProperty::scale, {{0, Vec4(1)}, {2, Vec4(3)}}));
        // Rotation keys are angles in degrees, so the panel turns 45 degrees a second about z and
        // stands at 22.5 after half a second.
        clip.tracks.push_back(
            track("Panel", AnimatedProperty::rotation, {{0, {0, 0, 0, 0}}, {2, {0, 0, 90, 0}}}));
        clip.tracks.push_back(
            track("Panel/Title", AnimatedProperty::color, {{0, {1, 0, 0, 1}}, {2, {0, 0, 1, 0}}}));
        clip.tracks.push_back(track("Gem", AnimatedProperty::alpha, {{0, Vec4(1)}, {2, Vec4(0)}}));
        // No child answers to this path. The track must be passed over without disturbing the
        // others in the clip.
        clip.tracks.push_back(track("No/Such", AnimatedProperty::scale, {{0, Vec4(5)}}));
        Animator& a = o.addComponent<Animator>();
        a.addState("Show", std::move(clip));
        a.defaultState = "Show";
    });
    EXPECT_EQ(group->alpha, 0.0f) << "the first pose shows at once";

    struct Case {
        int frames;  // since the last case
        float x, y, alpha, scale, turn, red, gemAlpha;
    };
    // The rows fall at 0.5, 1.5 and 3.5 s. At 1.5 s the scale is 1 + 0.75 * 2 = 2.5, while the
    // group's alpha has rested at 1 since its last key at 1 s. At 3.5 s the two-second clip is
    // over and each target keeps its final value.
    const Case cases[] = {
        {30, 5, 0, 0.5f, 1.5f, 22.5f, 0.75f, 0.75f},
        {60, 10, 10, 1, 2.5f, 67.5f, 0.25f, 0.25f},
        {120, 10, 20, 1, 3, 90, 0, 0},
    };
    int elapsed = 0;
    for (const Case& c : cases) {
        elapsed += c.frames;
        SCOPED_TRACE(testing::Message() << seconds(elapsed) << " s");
        runFrames(*world, c.frames);
        EXPECT_NEAR(root.transform().localPosition().x, c.x, kTol);
        EXPECT_NEAR(root.transform().localPosition().y, c.y, kTol);
        EXPECT_NEAR(group->alpha, c.alpha, kTol);
        EXPECT_NEAR(panel->transform().localScale().y, c.scale, kTol);
        EXPECT_NEAR(panel->transform().localEulerAngles().z, c.turn, 0.05f);
        EXPECT_NEAR(title->color.r, c.red, kTol);
        // The title's red and alpha both run from 1 to 0 over the same two seconds, so one column
        // of the table serves for both.
        EXPECT_NEAR(title->color.a, c.red, kTol);
        EXPECT_NEAR(mesh->material->color.a, c.gemAlpha, kTol);
        EXPECT_EQ(other->material->color.a, 1.0f) << "the shared material is left alone";
    }
}

TEST(AnimatorStates, ActiveFlagTracksShowAndHideAChild) {
    auto world = makeHeadlessWorld();
    Object* dialog = nullptr;
    Animator* animator = nullptr;
    spawn(*world, [&](Object& o) {
        dialog = &world->createObject("Popup", &o.transform());
        dialog->addComponent<CanvasGroup>();
        AnimationClip blink;
        blink.tracks.push_back(
            track("Popup", AnimatedProperty::active, {{0, Vec4(1)}, {0.5f, Vec4(0)}, {1, Vec4(1)}}));
        // The Animator sits on the parent of Popup. Hiding Popup therefore does not switch off the
        // component that has to show it again.
        animator = &o.addComponent<Animator>();
        animator->addState("Blink", std::move(blink));
        // The last argument asks for an active flag track beside the alpha track; without it the
        // clip fades but hides nothing.
        animator->addState(std::string(clips::kFadeOut), clips::fadeOut(0.5f, "Popup", true));
        animator->addState(std::string(clips::kFadeIn), clips::fadeIn(0.5f, "Popup", true));
        animator->defaultState = "Blink";
    });
    // The checks fall at 0.25, 0.75 and 1.25 s: before the key that hides Popup, between the two
    // changes, and after the key that shows it again.
    const std::pair<int, bool> blinking[] = {{15, true}, {30, false}, {30, true}};
    for (auto [frames, active] : blinking) {
        runFrames(*world, frames);
        EXPECT_EQ(dialog->activeSelf(), active);
    }

    animator->Play(std::string(clips::kFadeOut));
    // Fifteen frames are half of the 0.5 s fade. The twenty after them bring it to about 0.58 s,
    // past the end, where the flag goes off.
    runFrames(*world, 15);
    EXPECT_TRUE(dialog->activeSelf()) << "still fading";
    runFrames(*world, 20);
    EXPECT_FALSE(dialog->activeSelf()) << "hidden once faded, so it takes no input";
    EXPECT_EQ(dialog->getComponent<CanvasGroup>()->alpha, 0.0f);
    EXPECT_TRUE(animator->stateFinished());

    // No frame runs between this call and the checks, so Play itself must apply the first pose.
    // Otherwise Popup would stay hidden until the next frame.
    animator->Play(std::string(clips::kFadeIn));
    EXPECT_TRUE(dialog->activeSelf()) << "shown from the first moment of the fade";
    EXPECT_EQ(dialog->getComponent<CanvasGroup>()->alpha, 0.0f);
}

TEST(AnimatorStates, AFinishedClipLeavesItsTargetsToTheGame) {
    auto world = makeHeadlessWorld();
    CanvasGroup* group = nullptr;
    Animator* animator = nullptr;
    spawn(*world, [&](Object& o) {
        group = &o.addComponent<CanvasGroup>();
        animator = &o.addComponent<Animator>();
        animator->addState("FadeIn", clips::fadeIn(0.25f));
        animator->defaultState = "FadeIn";
    });
    // A third of a second, past the end of the 0.25 s fade. A clip that went on writing its last
    // pose would put alpha back to 1 and undo the 0.3 set by hand below.
    runFrames(*world, 20);
    EXPECT_EQ(group->alpha, 1.0f);
    group->alpha = 0.3f;
    runFrames(*world, 5);
    EXPECT_EQ(group->alpha, 0.3f);
}

TEST(AnimatorStates, TimeScaleZeroFreezesScaledClipsOnly) {
    auto world = makeHeadlessWorld();
    Animator* scaled = nullptr;
    Animator* unscaled = nullptr;
    Object& a = spawn(*world, [&](Object& o) {
        scaled = &o.addComponent<Animator>();
        scaled->addState("Slide", slide());
        scaled->defaultState = "Slide";
    });
    Object& b = spawn(*world, [&](Object& o) {
        unscaled = &o.addComponent<Animator>();
        unscaled->useUnscaledTime = true;
        unscaled->addState("Slide", slide());
        unscaled->defaultState = "Slide";
    });
    runFrames(*world, 30);
    // Frames go on running at time scale zero, but scaled time stands still in them: the first
    // animator stays at 0.5 s while the second reaches 1 s.
    world->setTimeScale(0);
    runFrames(*world, 30);
    EXPECT_NEAR(scaled->stateTime(), 0.5f, kTol);
    EXPECT_NEAR(a.transform().localPosition().x, 5, kTol);
    EXPECT_NEAR(unscaled->stateTime(), 1.0f, kTol) << "a pause menu keeps moving";
    EXPECT_NEAR(b.transform().localPosition().x, 10, kTol);
    // Thirty frames at half speed add 0.25 s to the 0.5 s reached before the freeze, so the clip
    // carries on from where it stood.
    world->setTimeScale(0.5f);
    runFrames(*world, 30);
    EXPECT_NEAR(scaled->stateTime(), 0.75f, kTol);
}

TEST(AnimatorStates, LoopingClipsWrap) {
    auto world = makeHeadlessWorld();
    Object& o = spawn(*world, [&](Object& obj) {
        Animator& a = obj.addComponent<Animator>();
        a.addState(std::string(clips::kPulse), clips::pulse(1.0f, 0.2f));
        a.defaultState = std::string(clips::kPulse);
    });
    // At 1.5 s the one-second clip has wrapped round to 0.5 s, the top of its swell at 1 + 0.2.
    // Without the wrap it would be past its end and report itself finished.
    runFrames(*world, 90);  // half way through the second beat
    EXPECT_NEAR(o.transform().localScale().x, 1.2f, kTol);
    EXPECT_FALSE(o.getComponent<Animator>()->stateFinished());
}

TEST(LegacyAnimation, EachClipPlaysAtItsOwnSpeed) {
    auto world = makeHeadlessWorld();
    Animation* anim = nullptr;
    Object& o = spawn(*world, [&](Object& obj) {
        anim = &obj.addComponent<Animation>();
        anim->addClip("Slide", slide());
        anim->addClip("Pop", clips::popIn(0.3f));
        // Speed belongs to the clip and not to the component. Thirty frames, half a second of
        // play, therefore move Slide on by a full second.
        anim->clip("Slide").speed = 2;
        anim->clipName = "Slide";
    });
    EXPECT_TRUE(anim->isPlaying("Slide")) << "played automatically";
    runFrames(*world, 30);
    EXPECT_NEAR(o.transform().localPosition().x, 10, kTol) << "a second of clip in half a second";
    EXPECT_TRUE(anim->Play("Slide"));
    EXPECT_NEAR(anim->time(), 1.0f, kTol) << "already playing: it carries on";
    // The second of clip that remains takes thirty frames at double speed; one more makes sure the
    // end is passed despite rounding.
    runFrames(*world, 31);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_NEAR(o.transform().localPosition().y, 20, kTol);

    EXPECT_TRUE(anim->Play("Pop"));
    EXPECT_EQ(o.transform().localScale(), Vec3(0)) << "popping starts from nothing";
    runFrames(*world, 30);
    EXPECT_NEAR(o.transform().localScale().x, 1, kTol);

    // Play answers false and logs an unknown name, so a caller may try one. clip(), which is used
    // above to change a clip in place, throws instead.
    EXPECT_FALSE(anim->Play("Missing"));
    EXPECT_TRUE(world->log().contains("Missing"));
    EXPECT_THROW(anim->clip("Missing"), std::out_of_range);
}

TEST(ClipLibrary, SharedClipsHaveTheirShapes) {
    struct Case {
        const char* what;
        AnimationClip clip;
        float time;
        AnimatedProperty property;
        float value;
    };
    // Each time picks a telling point of the shape. The fade is half done at 0.2 of 0.4 s, pop-in
    // peaks at 0.7 of its length before settling at 1, and a two-second pulse stands at 1 + 0.1
    // after one second.
    const Case cases[] = {
        {"fade in half way", clips::fadeIn(0.4f), 0.2f, AnimatedProperty::alpha, 0.5f},
        {"fade out at the end", clips::fadeOut(0.4f), 0.4f, AnimatedProperty::alpha, 0},
        {"pop-in overshoots", clips::popIn(1.0f, "", 1.2f), 0.7f, AnimatedProperty::scale, 1.2f},
        {"pop-in settles", clips::popIn(1.0f), 1.0f, AnimatedProperty::scale, 1},
        {"pulse swells", clips::pulse(2.0f, 0.1f), 1.0f, AnimatedProperty::scale, 1.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AnimationTrack* found = nullptr;
        for (const AnimationTrack& t : c.clip.tracks)
            if (t.property == c.property) found = &t;
        // Stops here if the clip has no track for the property, since found is followed on the
        // next line.
        ASSERT_TRUE(found);
        EXPECT_NEAR(found->sample(c.time).x, c.value, 1e-5f);
    }
    EXPECT_TRUE(clips::pulse(1).loop);
    EXPECT_FALSE(clips::fadeIn(1).loop);
    EXPECT_EQ(clips::fadeIn(1).tracks.size(), 1u) << "no active flag unless asked";
}

}  // namespace
}  // namespace mv
