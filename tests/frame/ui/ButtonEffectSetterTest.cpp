// Button decoration: what is added, what is copied from the templates, what is left alone, and
// the shared instance.
#include "frame/ui/ButtonEffectSetter.h"

#include <gtest/gtest.h>

#include "frame/NotificationCenter.h"
#include "frame/ui/PopupManager.h"
#include "tests/EngineFixture.h"

namespace hexfeast {
namespace {

using engine::SceneObject;

// Checks that tagged objects below a root receive four components: a press scale, a clip
// animation, the component that plays it, and a click sound. Set-up puts one template of each on a
// separate object and hands them to the setter; the tests then build small object trees, ask for
// decoration directly or let the setter's start do it in the first frame, and count or inspect
// what was added. The tests also cover how the shared instance is replaced and found again.
class ButtonEffectSetterTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        NotificationCenter::defaultCenter().Clear();
        // The templates live on an object of their own, as a scene sets them up.
        templates = SceneObject::New("Templates");
        scaleTemplate = templates->AddComponent<engine::UIButtonScale>();
        scaleTemplate->pressed = {1.2f, 1.2f, 1.f};
        scaleTemplate->duration = 0.1f;
        animationTemplate = templates->AddComponent<engine::ClipAnimation>();
        engine::AnimationClip click;
        click.name = "press";
        click.length = 0.3f;
        animationTemplate->clips.push_back(click);
        // Set on the template so that the test can tell whether a decorated button has it emptied.
        animationTemplate->playAutomatically = "press";
        playTemplate = templates->AddComponent<engine::UIPlayAnimation>();
        playTemplate->clipName = "Button";
        playTemplate->trigger = engine::UIPlayAnimation::Trigger::OnPress;
        soundTemplate = templates->AddComponent<UIButtonPlaySfx>();
        soundTemplate->sfxPath = "Sound/sfx/fx_eat";

        // The fields can be filled after the component is added because its start waits for the
        // first frame, and no frame has run yet.
        setter = SceneObject::New("Setter")->AddComponent<ButtonEffectSetter>();
        setter->buttonScaleTemplate = scaleTemplate;
        setter->clickAnimationTemplate = animationTemplate;
        setter->defaultClip.name = "idle";
        setter->playAnimationTemplate = playTemplate;
        setter->clickSoundTemplate = soundTemplate;
    }
    void TearDown() override {
        // The engine goes down first and the bus is cleared last, so registrations still held
        // while the objects go do not reach the next test.
        EngineTest::TearDown();
        NotificationCenter::defaultCenter().Clear();
    }
    // A null parent makes a root object. Passing another tag, such as "Untagged", gives an object
    // that should be passed over.
    static SceneObject* Tagged(const std::string& name, SceneObject* parent,
                               const std::string& tag = "Button") {
        SceneObject* o = SceneObject::New(name, parent);
        o->setTag(tag);
        return o;
    }
    template <typename T>
    static size_t Count(SceneObject* o) {
        // Counts instead of looking for one, so a component added twice shows as 2.
        return o->GetComponents<T>().size();
    }
    // A fully decorated object gives 4, one of each kind, and an untouched one gives 0.
    static size_t Decorations(SceneObject* o) {
        return Count<engine::UIButtonScale>(o) + Count<engine::ClipAnimation>(o) +
               Count<engine::UIPlayAnimation>(o) + Count<UIButtonPlaySfx>(o);
    }

    // Plain pointers to objects the engine owns; they are valid only until the engine is torn
    // down.
    SceneObject* templates = nullptr;
    engine::UIButtonScale* scaleTemplate = nullptr;
    engine::ClipAnimation* animationTemplate = nullptr;
    engine::UIPlayAnimation* playTemplate = nullptr;
    UIButtonPlaySfx* soundTemplate = nullptr;
    ButtonEffectSetter* setter = nullptr;
};

TEST_F(ButtonEffectSetterTest, TaggedDescendantsGetEveryDecorationSetUpFromTheTemplates) {
    SceneObject* root = Tagged("Root", nullptr);
    // The button sits below an untagged row, so the search has to go on through objects it does
    // not decorate.
    SceneObject* button = Tagged("Ok", Tagged("Row", root, "Untagged"));
    SceneObject* hidden = Tagged("Hidden", root);
    hidden->SetActive(false);
    SceneObject* label = SceneObject::New("Label", root);

    setter->AddButtonEffectByTag(root);
    EXPECT_EQ(Decorations(root), 0u);  // the root itself is not decorated, even when tagged
    EXPECT_EQ(Decorations(label), 0u);
    // Inactive objects are decorated too, so a button hidden at this moment is ready when it is
    // shown.
    EXPECT_EQ(Decorations(hidden), 4u);

    auto* scale = button->GetComponent<engine::UIButtonScale>();
    ASSERT_TRUE(scale);
    // The target is the button itself and is not taken over from the template.
    EXPECT_EQ(scale->tweenTarget.get(), button);
    EXPECT_FLOAT_EQ(scale->pressed.x, 1.2f);
    EXPECT_FLOAT_EQ(scale->duration, 0.1f);
    auto* animation = button->GetComponent<engine::ClipAnimation>();
    ASSERT_TRUE(animation);
    // The setter's default clip comes first, then the template's clip under the new name "Button",
    // which is the name the play component asks for. Its length of 0.3 shows that it is the former
    // "press" clip.
    ASSERT_EQ(animation->clips.size(), 2u);
    EXPECT_EQ(animation->clips[0].name, "idle");
    EXPECT_EQ(animation->clips[1].name, "Button");
    EXPECT_FLOAT_EQ(animation->clips[1].length, 0.3f);
    // Emptied on the copy, so the button does not play a clip by itself when it appears.
    EXPECT_EQ(animation->playAutomatically, "");
    EXPECT_EQ(animationTemplate->clips[0].name, "press");  // the template keeps its own clip
    auto* play = button->GetComponent<engine::UIPlayAnimation>();
    ASSERT_TRUE(play);
    // The play component drives the animation on the same button, not the one on the template
    // object.
    EXPECT_EQ(play->target.get(), animation);
    EXPECT_EQ(play->clipName, "Button");
    EXPECT_EQ(play->trigger, engine::UIPlayAnimation::Trigger::OnPress);
    auto* sound = button->GetComponent<UIButtonPlaySfx>();
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->sfxPath, "Sound/sfx/fx_eat");

    // Copied by value: a later change of a template reaches no decorated button.
    scaleTemplate->duration = 0.5f;
    soundTemplate->sfxPath = "Sound/sfx/btn_all";
    EXPECT_FLOAT_EQ(scale->duration, 0.1f);
    EXPECT_EQ(sound->sfxPath, "Sound/sfx/fx_eat");
}

TEST_F(ButtonEffectSetterTest, DecoratingAgainAddsNothingAndExistingComponentsAreKept) {
    SceneObject* root = SceneObject::New("Root");
    // Starts with an animation and a sound of its own, so only the scale and the play component
    // are missing.
    SceneObject* own = Tagged("OwnAnimation", root);
    auto* ownAnimation = own->AddComponent<engine::ClipAnimation>();
    ownAnimation->playAutomatically = "wiggle";
    auto* ownSound = own->AddComponent<UIButtonPlaySfx>();
    ownSound->sfxPath = "Sound/sfx/mascot_get";
    SceneObject* plain = Tagged("Plain", root);

    setter->AddButtonEffectByTag(root);
    setter->AddButtonEffectByTag(root);
    // The direct call for one object must be as repeatable as the search by tag.
    setter->AddButtonEffect(plain);
    for (SceneObject* o : {own, plain}) {
        EXPECT_EQ(Count<engine::UIButtonScale>(o), 1u) << o->name();
        EXPECT_EQ(Count<engine::ClipAnimation>(o), 1u) << o->name();
        EXPECT_EQ(Count<engine::UIPlayAnimation>(o), 1u) << o->name();
        EXPECT_EQ(Count<UIButtonPlaySfx>(o), 1u) << o->name();
    }
    EXPECT_EQ(own->GetComponent<engine::ClipAnimation>(), ownAnimation);
    EXPECT_TRUE(ownAnimation->clips.empty());  // no "Button" clip for an animation it did not add
    EXPECT_EQ(ownAnimation->playAutomatically, "wiggle");
    // The added play component is tied to the animation that was already there.
    EXPECT_EQ(own->GetComponent<engine::UIPlayAnimation>()->target.get(), ownAnimation);
    EXPECT_EQ(ownSound->sfxPath, "Sound/sfx/mascot_get");
}

TEST_F(ButtonEffectSetterTest, TheInstanceDecoratesItsRootWhenItStartsAndIsFoundAgainWhenGone) {
    SceneObject* root = SceneObject::New("Screen");
    SceneObject* button = Tagged("Ok", root);
    // Set before the first frame, because the setter's start reads it to know what to decorate.
    setter->buttonRoot = root;
    EXPECT_EQ(ButtonEffectSetter::Instance(), setter);
    EXPECT_EQ(Decorations(button), 0u);  // Start comes before the first frame, not inside the call
    Step();
    EXPECT_EQ(Decorations(button), 4u);

    auto* second = SceneObject::New("Second")->AddComponent<ButtonEffectSetter>();
    // The newest setter takes over the registration as soon as it is added, without a frame in
    // between.
    EXPECT_EQ(ButtonEffectSetter::Instance(), second);
    engine::DestroyImmediate(setter->gameObject());     // clears the registration although not its own
    EXPECT_EQ(ButtonEffectSetter::Instance(), second);  // found in the scene again
    second->gameObject()->SetActive(false);
    engine::DestroyImmediate(second->gameObject());
    // With no setter left the lookup gives null and does not create one.
    EXPECT_EQ(ButtonEffectSetter::Instance(), nullptr);
}

TEST_F(ButtonEffectSetterTest, PopupButtonsAreDecoratedUnderThePopupRoot) {
    // Without a popup manager the call does nothing.
    setter->AddButtonEffectToAllPopup();
    EXPECT_FALSE(PopupManager::AnyInstance());  // asking made no popup manager
    SceneObject* popupRoot = SceneObject::New("PopupRoot");
    SceneObject* yes = Tagged("Yes", Tagged("Dialog", popupRoot, "Untagged"));
    // The manager supplies the root to search, so the same call now reaches the button inside the
    // dialog.
    SceneObject::New("Popups")->AddComponent<PopupManager>()->setPopupRoot(popupRoot);
    setter->AddButtonEffectToAllPopup();
    EXPECT_EQ(Decorations(yes), 4u);
}

}  // namespace
}  // namespace hexfeast
