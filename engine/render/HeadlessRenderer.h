#pragma once
// Renderer for headless runs and tests: draws nothing, and keeps the commands of each frame
// in the order they came so tests can check what would be drawn and in which order. Texture
// and text sizes are real (read from the files and fonts), so layouts match a window run.
#include <map>
#include <memory>
#include <vector>

#include "engine/render/FontSet.h"
#include "engine/render/Renderer.h"

namespace engine {

class HeadlessRenderer : public Renderer {
  public:
    explicit HeadlessRenderer(Vec2 logicalSize = {720.f, 1280.f});

    void BeginFrame(Color clear) override;
    void Submit(const DrawCommand& command) override;
    using Renderer::Submit;
    void EndFrame() override;

    Vec2 LogicalSize() const override { return logicalSize_; }
    Vec2 ScreenSize() const override { return logicalSize_; }
    std::optional<Vec2> TextureSize(const std::string& path) override;
    Vec2 MeasureText(const TextStyle& style, std::string_view text) override;
    bool CapturePng(const std::string&) override { return false; }

    // The frame being built (since BeginFrame) and the last one that ended.
    const std::vector<DrawCommand>& commands() const { return current_; }
    const std::vector<DrawCommand>& lastFrame() const { return last_; }
    Color clearColor() const { return clear_; }
    int64_t frameCount() const { return frames_; }
    int64_t submitCount() const { return submits_; }

  private:
    Vec2 logicalSize_;
    std::vector<DrawCommand> current_;
    std::vector<DrawCommand> last_;
    Color clear_;
    int64_t frames_ = 0;
    int64_t submits_ = 0;
    std::map<std::string, std::optional<Vec2>> textureSizes_;
    std::unique_ptr<FontSet> fonts_;
};

}  // namespace engine
