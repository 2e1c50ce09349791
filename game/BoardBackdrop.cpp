#include "game/BoardBackdrop.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/FrameDrawer.h"
#include "frame/NotificationCenter.h"
#include "game/BoardCamera.h"
#include "game/HexGridLayout.h"
#include "game/JewelController.h"

namespace hexfeast {

namespace {
std::string ArtPath(const char* path) {
    return (engine::Resources::root() / path).string();
}

// The tray's bands: art, size and the offset of their centres above the board's centre.
struct TrayBand {
    const char* art;
    engine::Vec2 size;
    float offset;
};
constexpr TrayBand kTrayBands[] = {{"Art/Board/tray_top.svg", {576.f, 80.f}, 248.f},
                                   {"Art/Board/tray_middle.svg", {576.f, 400.f}, 8.f},
                                   {"Art/Board/tray_bottom.svg", {576.f, 96.f}, -240.f}};

// Sparks over the hot backdrop: how many, how fast they rise (logical pixels a second), their size.
constexpr int kSparkCount = 10;
constexpr float kSparkSpeed = 90.f;
constexpr float kSparkSize = 28.f;
}  // namespace

void BoardBackdrop::OnEnable() {
    auto& center = NotificationCenter::defaultCenter();
    center.RegisterObserver(JewelController::FEVER_START_NOTIFICATION,
                            notificationDelegate(this, &BoardBackdrop::OnFeverStart));
    center.RegisterObserver(JewelController::FEVER_END_NOTIFICATION,
                            notificationDelegate(this, &BoardBackdrop::OnFeverEnd));
    engine::Ref<BoardBackdrop> self(this);
    drawerId_ = engine::FrameDrawer::AddWorldDrawer(drawOrder, [self](engine::Renderer& renderer) {
        if (BoardBackdrop* b = self.get()) b->Draw(renderer);
    });
}

void BoardBackdrop::OnDisable() {
    auto& center = NotificationCenter::defaultCenter();
    center.RemoveObserver(JewelController::FEVER_START_NOTIFICATION,
                          notificationDelegate(this, &BoardBackdrop::OnFeverStart));
    center.RemoveObserver(JewelController::FEVER_END_NOTIFICATION,
                          notificationDelegate(this, &BoardBackdrop::OnFeverEnd));
    engine::FrameDrawer::RemoveWorldDrawer(drawerId_);
    drawerId_ = 0;
}

void BoardBackdrop::OnFeverStart(const Notification&) {
    fever_ = true;
}

void BoardBackdrop::OnFeverEnd(const Notification&) {
    fever_ = false;
}

void BoardBackdrop::Update() {
    const float dt = engine::Time::deltaTime();
    const float step = dt / kFeverFade;
    feverBlend_ = std::clamp(feverBlend_ + (fever_ ? step : -step), 0.f, 1.f);
    if (feverBlend_ > 0.f) sparkClock_ += dt;
}

void BoardBackdrop::Draw(engine::Renderer& renderer) const {
    // The hot backdrop covers the calm one once it has faded in.
    // It keeps its proportions and covers the screen, centred; the sides it has to spare are cut.
    const engine::Vec2 screen = renderer.LogicalSize();
    const float cover = std::max(screen.x / kBackgroundSize.x, screen.y / kBackgroundSize.y);
    auto backdrop = [&](const char* art, float alpha) {
        engine::DrawCommand c =
            engine::DrawCommand::Sprite(ArtPath(art), screen * 0.5f, kBackgroundSize * cover);
        c.color = c.color.WithAlpha(alpha);
        renderer.Submit(c);
    };
    if (feverBlend_ < 1.f) backdrop(kBackground, 1.f);
    if (feverBlend_ > 0.f) {
        backdrop(kFeverBackground, feverBlend_);
        DrawSparks(renderer);
    }

    // The tray, cells and all, centred on the board.
    const HexGridLayout* grid = m_grid.get();
    const BoardCamera* camera = m_camera.get();
    if (!grid || !camera) return;
    camera->ApplyView(renderer);
    const engine::Vec3 first = grid->HerringboneUpToWorld({0.f, 0.f, 0.f});
    const engine::Vec3 last = grid->HerringboneUpToWorld({kColumns - 1.f, kRows - 1.f, 0.f});
    // Odd columns reach half a cell higher than the last (even) column's top cell.
    const engine::Vec2 centre{(first.x + last.x) * 0.5f,
                              (first.y + last.y + grid->grid.cellSize() * 0.5f) * 0.5f};
    // Its three bands, top to bottom: each drawn at its own size, the opaque middle copied.
    for (const TrayBand& band : kTrayBands) {
        engine::DrawCommand c = engine::DrawCommand::Sprite(
            ArtPath(band.art), centre + engine::Vec2{0.f, band.offset}, band.size);
        c.space = engine::DrawSpace::World;
        renderer.Submit(c);
    }
}

void BoardBackdrop::DrawSparks(engine::Renderer& renderer) const {
    // Sparks rise from below the screen in columns spread across it, each on its own phase.
    const engine::Vec2 screen = renderer.LogicalSize();
    const float travel = screen.y + 2.f * kSparkSize;
    for (int i = 0; i < kSparkCount; ++i) {
        const float phase = std::fmod(
            sparkClock_ * kSparkSpeed + travel * static_cast<float>(i * 7 % kSparkCount) / kSparkCount,
            travel);
        const float x = screen.x * (static_cast<float>(i) + 0.5f) / kSparkCount +
                        12.f * std::sin(sparkClock_ * 2.f + static_cast<float>(i));
        const float size = kSparkSize * (0.6f + 0.4f * static_cast<float>(i % 3) / 2.f);
        engine::DrawCommand c =
            engine::DrawCommand::Sprite(ArtPath(kSpark), {x, screen.y + kSparkSize - phase}, {size, size});
        c.color = c.color.WithAlpha(feverBlend_ * 0.9f);
        renderer.Submit(c);
    }
}

}  // namespace hexfeast
