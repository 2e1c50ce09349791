/*
 * Smooths the unscaled frame time and rewrites the label's size, font, place and text from it on
 * each update. The layout is worked out anew every time, so a changed screen size shows at the
 * next update.
 */
#include "frame/ui/FPSDisplay.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/FrameDrawer.h"
#include "engine/ui/UIRoot.h"

namespace hexfeast {

namespace {
// One decimal and whole numbers, halves rounded away from zero.
std::string Fixed(double value, int decimals) {
    // Serves 0 or 1 decimals: 16.6667 with 1 becomes 166.667, rounds to 167 and gives "16.7".
    const double scale = decimals ? 10.0 : 1.0;
    char text[64];
    std::snprintf(text, sizeof(text), "%.*f", decimals, std::round(value * scale) / scale);
    return text;
}
}  // namespace

std::string FPSDisplay::FormatReadout(float deltaTime) {
    const double ms = static_cast<double>(deltaTime) * 1000.0;
    const double fps = 1.0 / static_cast<double>(deltaTime);
    // A frame time of 0 makes the rate infinite, which is shown as a sign.
    return Fixed(ms, 1) + " ms (" + (std::isinf(fps) ? std::string("\u221e") : Fixed(fps, 0)) + " fps)";
}

void FPSDisplay::Awake() {
    engine::Engine::Get().targetFrameRate = 60;
    label_ = GetComponent<engine::UILabel>();
    if (!label_) label_ = gameObject()->AddComponent<engine::UILabel>();
    gameObject()->SetActive(false);
}

void FPSDisplay::Update() {
    // Moves a tenth of the way to the new frame time. Starting from 0 with steady 16.7 ms frames,
    // the first readout is about 1.7 ms, and some 22 frames bring it to 90 percent.
    smoothedDeltaTime += (engine::Time::unscaledDeltaTime() - smoothedDeltaTime) * 0.1f;
    engine::UILabel* label = label_.get();
    if (!label) return;
    // The readout's rectangle in screen pixels: x 0, y 250, the screen's width, 1/50 of its height.
    const engine::Vec2 screen = engine::FrameDrawer::ScreenSize();
    // Whole-number division: a height of 1080 gives 21 pixels.
    const int rowHeight = static_cast<int>(screen.y) / 50;
    const engine::UIScreenMap map = engine::UIRoot::MapFor(gameObject());
    const float unitsPerPixel = map.pixelsPerUnit > 0.f ? 1.f / map.pixelsPerUnit : 1.f;
    label->setPivot(engine::UIPivot::TopLeft);
    label->setOverflow(engine::UILabel::Overflow::ClampContent);
    label->SetDimensions(static_cast<int>(screen.x * unitsPerPixel),
                         static_cast<int>(rowHeight * unitsPerPixel));
    label->setFontSize(static_cast<int>(rowHeight * unitsPerPixel));
    label->alignment = engine::HorizontalAlign::Left;
    label->verticalAlignment = engine::VerticalAlign::Top;
    label->setColor({0.f, 0.f, 0.5f, 1.f});
    transform().setPosition(map.ToWorld({0.f, 250.f}));
    label->setText(FormatReadout(smoothedDeltaTime));
}

}  // namespace hexfeast
