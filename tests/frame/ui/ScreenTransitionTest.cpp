// The two transition processors on their own, 0.05 s frames: which preset part plays for a
// forward and a back switch, when each end is announced, what the durations and the flags change,
// and which waiting announcements a later switch cancels.
#include <sstream>

#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "frame/ui/ScreenFader.h"
#include "frame/ui/ScreenRedirectTweener.h"
#include "tests/frame/ui/FaderFixture.h"
#include "tests/frame/ui/PopupTestScene.h"

namespace hexfeast::testing {
namespace {

using engine::SceneObject;

class TransitionTest : public PopupTest {
  protected:
    // Runs the frames and returns the announcements with the time they came at, e.g. "out@0.15".
    std::string Run(ScreenRedirectProcesser* p, float seconds) {
        std::vector<std::string> events;
        auto* probe = SceneObject::New("Probe")->AddComponent<engine::Component>();
        float t = 0.f;
        auto note = [&](const char* what) {
            std::ostringstream s;
            s << what << "@" << t;
            events.push_back(s.str());
        };
        p->OnFadeOutCompletedDelegate += engine::Callback<>::Function(probe, [&] { note("out"); });
        p->OnFadeInCompletedDelegate += engine::Callback<>::Function(probe, [&] { note("in"); });
        for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i) {
            t = 0.05f * static_cast<float>(i + 1);
            Step(1, 0.05f);
        }
        engine::DestroyImmediate(probe->gameObject());
        std::string out;
        for (const auto& e : events) out += (out.empty() ? "" : " ") + e;
        return out;
    }
};

// The fader's cover comes up in 0.1 s with the show preset; with a hide preset it clears in 0.2 s.
class FaderTest : public TransitionTest {
  protected:
    ScreenFader* MakeFader(bool withHide) {
        ScreenFader* fader = AddTestFader(uiRoot, [withHide](TweenComponents& preset) {
            preset.ease = engine::Ease::Linear;
            if (!withHide) return;
            preset.haveFadeOutTween = true;
            preset.fadeOutDuration = 0.2f;
            preset.fadeOutAlphaTarget = preset.alphaTarget;
            preset.fadeOutAlphaFrom = 1.f;
            preset.fadeOutAlphaTo = 0.f;
            preset.fadeOutAlphaDuration = 0.2f;
            preset.fadeOutEase = engine::Ease::Linear;
        });
        cover = fader->blackSpriteComponent();
        return fader;
    }
    bool Blocking(ScreenFader* f) const { return f->touchBlocker()->enabled(); }
    engine::UISprite* cover = nullptr;
};

TEST_F(FaderTest, WithAHidePresetAForwardSwitchClearsWithItAndABackSwitchRunsItBackwards) {
    ScreenFader* fader = MakeFader(true);
    // Forward: the show preset darkens (0.1 s), the hide preset clears (0.2 s).
    fader->ScreenFadeOut(false, -1.f);
    EXPECT_TRUE(Blocking(fader));
    EXPECT_EQ(Run(fader, 0.3f), "out@0.15");
    EXPECT_FLOAT_EQ(cover->alpha(), 1.f);
    fader->ScreenFadeIn(false, -1.f);
    EXPECT_FALSE(Blocking(fader)) << "no block while the cover clears, by default";
    EXPECT_EQ(Run(fader, 0.4f), "in@0.25");
    EXPECT_FLOAT_EQ(cover->alpha(), 0.f);
    // Back: the hide preset runs backwards to darken (0.2 s), the show preset backwards to clear.
    fader->ScreenFadeOut(true, -1.f);
    Step(2, 0.05f);
    EXPECT_GT(cover->alpha(), 0.f) << "on its way back up the 0.2 s hide preset";
    EXPECT_LT(cover->alpha(), 1.f);
    EXPECT_EQ(Run(fader, 0.3f), "out@0.15");
    EXPECT_FLOAT_EQ(cover->alpha(), 1.f);
    fader->ScreenFadeIn(true, -1.f);
    EXPECT_EQ(Run(fader, 0.3f), "in@0.15");
    EXPECT_FLOAT_EQ(cover->alpha(), 0.f);
    EXPECT_FALSE(Blocking(fader));
}

TEST_F(FaderTest, WithoutAHidePresetTheShowPresetClearsBackwardsAndABackSwitchDarkensForward) {
    ScreenFader* fader = MakeFader(false);
    fader->ScreenFadeOut(true, -1.f);  // back, but there is no hide preset to run backwards
    EXPECT_EQ(Run(fader, 0.3f), "out@0.15");
    EXPECT_FLOAT_EQ(cover->alpha(), 1.f);
    fader->ScreenFadeIn(false, -1.f);
    Step(1, 0.05f);
    EXPECT_GT(cover->alpha(), 0.f) << "the show preset runs backwards";
    EXPECT_LT(cover->alpha(), 1.f);
    EXPECT_EQ(Run(fader, 0.3f), "in@0.1");
    EXPECT_FLOAT_EQ(cover->alpha(), 0.f);
}

// A fade-out cancels, by name, the waiting announcement of an earlier fade-in that has not ended;
// left waiting, it would announce a second end when the next fade-in ends.
TEST_F(FaderTest, AFadeOutCancelsTheAnnouncementOfAFadeInStillRunning) {
    for (bool withHide : {false, true}) {
        ScreenFader* fader = MakeFader(withHide);
        fader->ScreenFadeOut(false, -1.f);
        Run(fader, 0.3f);
        fader->ScreenFadeIn(false, -1.f);
        Step(1, 0.05f);
        // Forward without a hide preset, back with one: each cancels the fade-in's wait.
        fader->ScreenFadeOut(withHide, -1.f);
        EXPECT_EQ(Run(fader, 0.4f), "out@0.1") << withHide;
        fader->ScreenFadeIn(false, -1.f);
        EXPECT_EQ(Run(fader, 0.4f), withHide ? "in@0.25" : "in@0.15") << withHide;
    }
}

TEST_F(FaderTest, ADurationOtherThanMinusOneIsHandedToThePresetBeforeItPlays) {
    ScreenFader* fader = MakeFader(true);
    auto* preset = fader->m_tweenComponents.get();
    fader->ScreenFadeOut(false, -1.f);
    EXPECT_FLOAT_EQ(preset->duration, 0.1f) << "-1 keeps the durations";
    Run(fader, 0.3f);
    fader->ScreenFadeIn(false, 2.f);
    EXPECT_FLOAT_EQ(preset->duration, 2.f);
    EXPECT_FLOAT_EQ(preset->alphaDuration, 2.f);
    EXPECT_FLOAT_EQ(preset->fadeOutDuration, 2.f);
    // Built tweens keep their own durations: the cover still clears in 0.2 s.
    EXPECT_EQ(Run(fader, 0.4f), "in@0.25");
}

// The screen tweener. Its template moves a screen in from 200 below (0.1 s) and out 200 upwards.
class TweenerTest : public TransitionTest {
  protected:
    void SetUp() override {
        TransitionTest::SetUp();
        SceneObject* o = SceneObject::New("Tweener", uiRoot);
        auto preset = std::make_unique<TweenComponents>();
        preset->isDefaultPositionRelative = true;
        preset->defaultPosition = {0.f, -200.f, 0.f};
        preset->moveTo = {0.f, 200.f, 0.f};
        preset->duration = 0.1f;
        preset->ease = engine::Ease::Linear;
        preset->haveFadeOutTween = true;
        preset->fadeOutMoveTo = {0.f, 200.f, 0.f};
        preset->fadeOutIsRelative = true;
        preset->fadeOutDuration = 0.1f;
        preset->fadeOutEase = engine::Ease::Linear;
        templateRect = o->AddComponent<engine::UIWidget>();
        preset->setEnabled(false);
        o->AddComponent(std::move(preset));
        o->AddComponent<engine::UIBoxCollider>();
        tweener = o->AddComponent<ScreenRedirectTweener>();
        screen = SceneObject::New("Screen", uiRoot);
        screenRect = screen->AddComponent<engine::UIWidget>();
    }
    float Y() const { return screen->transform().localPosition().y; }

    ScreenRedirectTweener* tweener = nullptr;
    SceneObject* screen = nullptr;
    engine::UIWidget* templateRect = nullptr;
    engine::UIWidget* screenRect = nullptr;
};

struct ReverseCase {
    const char* name;
    bool ignoreReverse;
    float leavingY;    // of the screen that leaves, half way through a back switch
    float returningY;  // of the screen that comes back
};

void PrintTo(const ReverseCase& c, std::ostream* os) {
    *os << c.name;
}

class TweenerReverseTest : public TweenerTest, public ::testing::WithParamInterface<ReverseCase> {};

TEST_P(TweenerReverseTest, ABackSwitchRunsThePresetsBackwardsUnlessReverseIsIgnored) {
    tweener->ignoreReverse = GetParam().ignoreReverse;
    SceneObject* next = SceneObject::New("Next", uiRoot);
    next->AddComponent<engine::UIWidget>();
    // Forward from the screen to the next one: it leaves upwards, the next comes in from below.
    tweener->ScreenFadeIn(screen, false, -1.f);
    Run(tweener, 0.2f);
    tweener->ScreenFadeOut(screen, false, -1.f);
    tweener->ScreenFadeIn(next, false, -1.f);
    Run(tweener, 0.2f);
    ASSERT_FLOAT_EQ(Y(), 200.f);
    ASSERT_FLOAT_EQ(next->transform().localPosition().y, 0.f);
    // And back.
    tweener->ScreenFadeOut(next, true, -1.f);
    tweener->ScreenFadeIn(screen, true, -1.f);
    Step(1, 0.05f);
    EXPECT_FLOAT_EQ(next->transform().localPosition().y, GetParam().leavingY) << "leaving";
    EXPECT_FLOAT_EQ(Y(), GetParam().returningY) << "returning";
    Run(tweener, 0.2f);
    EXPECT_FLOAT_EQ(Y(), 0.f);
}

const ReverseCase kReverseCases[] = {
    // The leaving screen runs its show preset back down, the returning one its hide preset back
    // down from above.
    {"Reversed", false, -100.f, 100.f},
    // As forward: the leaving screen goes up with its hide preset, the returning one comes up with
    // its show preset from below.
    {"Ignored", true, 100.f, -100.f},
};
INSTANTIATE_TEST_SUITE_P(Tweener, TweenerReverseTest, ::testing::ValuesIn(kReverseCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct CopyCase {
    const char* name;
    bool tweenAlpha, tweenScale;
};

void PrintTo(const CopyCase& c, std::ostream* os) {
    *os << c.name;
}

class TweenerCopyTest : public TweenerTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(TweenerCopyTest, ACopiedPresetTargetsTheScreenOnlyWhereAsked) {
    // The template's own targets: the tweener's rect and transform.
    TweenComponents* templatePreset = tweener->m_tweenComponents.get();
    templatePreset->alphaTarget = engine::AlphaTargetRef(templateRect);
    templatePreset->scaleTarget = tweener->gameObject();
    tweener->tweenAlpha = GetParam().tweenAlpha;
    tweener->tweenScale = GetParam().tweenScale;
    tweener->ScreenFadeIn(screen, false, -1.f);
    auto* copy = screen->GetComponent<TweenComponents>();
    ASSERT_NE(copy, nullptr);
    const engine::Object* alphaOwner = GetParam().tweenAlpha ? screenRect : templateRect;
    SceneObject* scaleOwner = GetParam().tweenScale ? screen : tweener->gameObject();
    EXPECT_EQ(copy->alphaTarget.object(), alphaOwner);
    EXPECT_EQ(copy->fadeOutAlphaTarget.object(), GetParam().tweenAlpha ? alphaOwner : nullptr);
    EXPECT_EQ(copy->scaleTarget.get(), scaleOwner);
    EXPECT_EQ(copy->fadeOutScaleTarget.get(), GetParam().tweenScale ? scaleOwner : nullptr);
    // Played on what it targets: the screen's own rect fades in when asked, else it stays.
    screenRect->setAlpha(0.25f);
    Step(1, 0.05f);
    if (GetParam().tweenAlpha) {
        EXPECT_GT(screenRect->alpha(), 0.25f);
    } else {
        EXPECT_FLOAT_EQ(screenRect->alpha(), 0.25f);
    }
}

const CopyCase kCopyCases[] = {
    {"TemplateTargets", false, false},
    {"OwnRect", true, false},
    {"OwnTransform", false, true},
    {"Both", true, true},
};
INSTANTIATE_TEST_SUITE_P(Tweener, TweenerCopyTest, ::testing::ValuesIn(kCopyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenerTest, AScreenWithItsOwnPresetIsAnimatedWithItAndGetsNoCopy) {
    auto own = std::make_unique<TweenComponents>();
    own->defaultPosition = {-300.f, 0.f, 0.f};
    own->moveTo = {0.f, 0.f, 0.f};
    own->duration = 0.3f;
    own->ease = engine::Ease::Linear;
    own->setEnabled(false);
    screen->AddComponent(std::move(own));
    tweener->ScreenFadeIn(screen, false, -1.f);
    Step(1, 0.05f);
    EXPECT_FLOAT_EQ(screen->transform().localPosition().x, -250.f) << "its own 0.3 s slide from the left";
    EXPECT_EQ(Run(tweener, 0.4f), "in@0.3");
    EXPECT_EQ(screen->GetComponents<TweenComponents>().size(), 1u);
}

// 2 reaches the copy before it plays: the relative show move is rebuilt with it at Restart.
TEST_F(TweenerTest, ADurationOtherThanMinusOneIsHandedToTheScreensPresetBeforeItPlays) {
    tweener->ScreenFadeIn(screen, false, 2.f);
    EXPECT_FLOAT_EQ(screen->GetComponent<TweenComponents>()->duration, 2.f);
    Step(20, 0.05f);
    EXPECT_FLOAT_EQ(Y(), -100.f) << "half way after 1 s";
    EXPECT_EQ(Run(tweener, 1.2f), "in@1.05");
    EXPECT_FLOAT_EQ(Y(), 0.f);
}

}  // namespace
}  // namespace hexfeast::testing
