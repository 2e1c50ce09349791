/*
 * Text formatting, object-tree helpers and the actions that scene events call. The static helpers
 * keep no state apart from the screen size, which Start measures and which is shared by all
 * instances. Button locking is a pair: LockButtons turns the buttons off and may schedule
 * UnlockUIButton, which turns them on again and removes the surplus colour tweens that locking
 * added. StartAction, CompleteAction and Disable share this instance's list of busy objects, which
 * lets a running action hold off a deactivation.
 */
#include "frame/Utilities.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/services/Clock.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIRoot.h"

namespace hexfeast {

// Both sizes stay zero until a Start has found an interface root and a screen with a height.
float Utilities::screenWidth = 0.f;
float Utilities::screenHeight = 0.f;

namespace {
// Groups of three with ',' (the culture-neutral separator); the magnitude is taken unsigned so the
// most negative values format too.
std::string Grouped(uint64_t magnitude, bool negative) {
    std::string digits = std::to_string(magnitude);
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        out += digits[i];
        // Counts the digits still to come: in 1234567 six follow the 1 and three follow the 4,
        // which gives "1,234,567". The last digit has none left and gets no comma.
        const size_t left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return negative ? "-" + out : out;
}
}  // namespace

std::string Utilities::AddCommaToInt(int32_t value) {
    const bool negative = value < 0;
    // Widened before the sign is turned, because the lowest int32_t has no positive counterpart in
    // 32 bits.
    const uint64_t magnitude =
        negative ? static_cast<uint64_t>(-static_cast<int64_t>(value)) : static_cast<uint64_t>(value);
    return Grouped(magnitude, negative);
}

std::string Utilities::AddCommaToLong(int64_t value) {
    const bool negative = value < 0;
    // Negates in unsigned arithmetic, where nothing overflows: the lowest int64_t becomes
    // 9223372036854775808.
    const uint64_t magnitude = negative ? ~static_cast<uint64_t>(value) + 1u : static_cast<uint64_t>(value);
    return Grouped(magnitude, negative);
}

std::string Utilities::FormatText(const std::string& pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size();) {
        const size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string::npos;
        // Accepts one or two digits between the braces, which also keeps stoul in range. "{}" and
        // "{123}" are copied as they stand.
        if (close != std::string::npos && close > i + 1 && close - i <= 3) {
            const std::string digits = pattern.substr(i + 1, close - i - 1);
            if (digits.find_first_not_of("0123456789") == std::string::npos) {
                const size_t index = std::stoul(digits);
                // A number without an argument leaves its placeholder in the text.
                if (index < args.size()) {
                    out += args[index];
                    // Jumps past the placeholder, so braces inside an inserted argument are not
                    // expanded in turn.
                    i = close + 1;
                    continue;
                }
            }
        }
        out += pattern[i++];
    }
    return out;
}

// The time must be local, since it is taken from the local clock. Units are whole and rounded
// down: 400 days give 1 year, 45 days give 1 month, and anything under a minute reads as 0
// minutes.
std::string Utilities::PrintLastUpdateTimeMessage(const engine::DateTime& time) {
    const engine::TimeSpan span = engine::Clock::LocalNow() - time;
    const int64_t d = span.Days();
    if (d > 364) return std::to_string(d / 365) + "年前";
    if (d >= 30) return std::to_string(d / 30) + "個月前";
    if (d >= 1) return std::to_string(d) + "日前";
    if (span.Hours() >= 1) return std::to_string(span.Hours()) + "小時前";
    if (span.Minutes() >= 1) return std::to_string(span.Minutes()) + "分鐘前";
    return "0分鐘前";
}

void Utilities::sendOnClickToTarget(engine::SceneObject* target) {
    if (target) target->SendMessage("OnClick");
}

void Utilities::destroyAllChildByGameObject(engine::SceneObject* object) {
    if (!object) return;
    auto kids = object->children();
    // Goes from last to first over a list taken beforehand, because immediate destruction changes
    // the object's children during the loop.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) engine::DestroyImmediate(*it);
}

void Utilities::disableAllChildByGameObject(engine::SceneObject* object) {
    if (!object) return;
    // Clears the flag of direct children only; deeper objects keep their own.
    for (auto* child : object->children()) child->SetActive(false);
}

// Appends depth first, each parent ahead of its children. The starting object is not included, so
// the searches and the layer change built on this leave the root out. The object must not be null.
void detail::CollectDescendants(engine::SceneObject* object, std::vector<engine::SceneObject*>& out) {
    for (auto* child : object->children()) {
        out.push_back(child);
        CollectDescendants(child, out);
    }
}

std::vector<engine::SceneObject*> Utilities::GetGameObjectsByTagWithInactive(engine::Transform& root,
                                                                             const std::string& tag) {
    std::vector<engine::SceneObject*> all, out;
    detail::CollectDescendants(root.gameObject(), all);
    std::copy_if(all.begin(), all.end(), std::back_inserter(out),
                 [&](engine::SceneObject* o) { return o->tag() == tag; });
    return out;
}

void Utilities::changeLayersRecursively(engine::Transform& root, const std::string& layerName) {
    const int layer = engine::Layers::NameToLayer(layerName);
    if (layer < 0) {
        engine::Log::Warning("changeLayersRecursively: no layer named '", layerName, "'");
        return;
    }
    std::vector<engine::SceneObject*> all;
    detail::CollectDescendants(root.gameObject(), all);
    for (auto* o : all) o->setLayer(layer);
}

void Utilities::UnloadUnusedAssets() {
    engine::Resources::UnloadUnusedAssets();
}

namespace {
// A button without a tween target of its own colours the object it sits on.
engine::SceneObject* TweenTargetOf(engine::UIButton* button, engine::SceneObject* object) {
    engine::SceneObject* t = button->tweenTarget.get();
    return t ? t : object;
}
}  // namespace

void Utilities::LockButtons(engine::SceneObject* object, float seconds) {
    if (!object) return;
    auto* colour = object->GetComponent<engine::TweenColor>();
    for (engine::UIButton* button : object->GetComponents<engine::UIButton>()) {
        engine::SceneObject* target = TweenTargetOf(button, object);
        // A button that colours its own object is locked through setIsEnabled. One that colours
        // another object has just its component switched off, and the look is carried over by a
        // tween added to that object.
        if (target == object) {
            button->setIsEnabled(false);
            continue;
        }
        button->setEnabled(false);
        // The other object's look follows the object's colour tween; without one there is nothing to copy.
        if (colour) target->AddComponent<engine::TweenColor>()->CopySettingsFrom(*colour);
    }
    // A negative delay schedules nothing, so the lock stays until UnlockUIButton is called.
    if (seconds < 0.f) return;
    // Targeted at the object, so a destroyed object never gets its unlock.
    auto unlock = engine::Sequence::Create();
    engine::Ref<engine::SceneObject> ref(object);
    unlock->AppendInterval(seconds).AppendCallback([ref] {
        if (ref) UnlockUIButton(ref.get());
    });
    unlock->SetTarget(object);
}

void Utilities::disableUIButton(engine::SceneObject* object) {
    if (!object || !object->GetComponent<engine::TweenColor>()) return;
    LockButtons(object, -1.f);
}

void Utilities::UnlockUIButton(engine::SceneObject* object) {
    if (!object) return;
    auto buttons = object->GetComponents<engine::UIButton>();
    if (buttons.empty()) return;
    buttons.front()->setIsEnabled(true);
    auto* colour = object->GetComponent<engine::TweenColor>();
    for (size_t i = 1; i < buttons.size(); ++i) {
        buttons[i]->setEnabled(true);
        auto tweens = TweenTargetOf(buttons[i], object)->GetComponents<engine::TweenColor>();
        if (tweens.empty()) continue;
        if (colour) tweens.front()->CopySettingsFrom(*colour);
        tweens.front()->setEnabled(true);
        // Each lock adds another tween to a separate target, so all but the first are removed
        // here. The empty check above matters: with no tweens, size() - 1 would wrap to a huge
        // index.
        for (size_t k = tweens.size() - 1; k >= 1; --k) engine::DestroyImmediate(tweens[k]);
    }
}

// Marks are not merged: an object started twice needs two CompleteAction calls, as each removes
// one entry.
void Utilities::StartAction(engine::SceneObject* object) {
    busyObjects.emplace_back(object);
}

void Utilities::CompleteAction(engine::SceneObject* object) {
    auto it = std::find_if(busyObjects.begin(), busyObjects.end(),
                           [&](const auto& r) { return r.address() == object; });
    if (it != busyObjects.end()) busyObjects.erase(it);
}

// A busy object survives one call: after StartAction the first Disable just drops the marks, and a
// second one deactivates the object.
void Utilities::Disable(engine::SceneObject* object) {
    if (!object) return;
    const bool busy = std::any_of(busyObjects.begin(), busyObjects.end(),
                                  [&](const auto& r) { return r.address() == object; });
    if (busy) {
        // Every pending mark goes, not only this object's, and nothing is deactivated.
        busyObjects.clear();
        return;
    }
    object->SetActive(false);
}

void Utilities::Start() {
    engine::UIRoot* root = engine::FindObjectOfType<engine::UIRoot>();
    if (!root) {
        engine::Log::Warning("Utilities: no interface root in the scene; the screen size stays unmeasured");
        return;
    }
    const engine::Vec2 pixels = engine::UIRoot::screenSize();
    // Guards the division below; the earlier sizes are kept.
    if (pixels.y <= 0.f) return;
    // Interface units per pixel: an active height of 1080 on a 1280 by 720 screen gives 1.5, so
    // 1920 by 1080.
    const float ratio = static_cast<float>(root->activeHeight()) / pixels.y;
    screenWidth = std::ceil(ratio * pixels.x);
    screenHeight = std::ceil(ratio * pixels.y);
}

void Utilities::DisalbeWhenPlayForward(engine::InterfaceTween* tween) {
    if (tween && tween->direction() == engine::TweenDirection::Forward) tween->gameObject()->SetActive(false);
}

void Utilities::DisalbeWhenPlayRreverse(engine::InterfaceTween* tween) {
    if (tween && tween->direction() == engine::TweenDirection::Reverse) tween->gameObject()->SetActive(false);
}

// The tween belongs to the object being destroyed, so callers must not rely on it afterwards.
void Utilities::DestroyWhenPlayReverse(engine::InterfaceTween* tween) {
    if (tween && tween->direction() == engine::TweenDirection::Reverse) engine::Destroy(tween->gameObject());
}

void Utilities::UnloadUnusedAssetsForUi() {
    engine::Resources::UnloadUnusedAssets();
}

void Utilities::printTest() {
    engine::Log::Info("Utilities: printTest");
}

}  // namespace hexfeast
