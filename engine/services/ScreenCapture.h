#pragma once
// The engine's screen capture: what a camera sees, with the interface over it, rendered once into
// a picture of the screen's size and encoded as a PNG (24-bit colour, no alpha). On the desktop,
// with an SDL renderer attached (window or offscreen), the frame is drawn again into an offscreen
// SDL surface through a copy of the given camera; headless there are no pixels, and the picture is
// a known card (the whole picture in KnownColour), so the road behind it can still be followed.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/geometry/Color.h"
#include "engine/render/Camera.h"
#include "engine/services/ServiceCalls.h"

namespace engine {

class SdlRenderer;

class ScreenCapture {
  public:
    virtual ~ScreenCapture() = default;
    // The PNG's bytes, or nothing when the picture could not be made.
    virtual std::optional<std::string> RenderPng(const Camera& camera, int width, int height) = 0;
};

class LocalScreenCapture : public ScreenCapture {
  public:
    static constexpr int MaxSide = 4096;
    static constexpr uint8_t KnownColour[3] = {255, 214, 102};

    LocalScreenCapture();
    ~LocalScreenCapture() override;

    std::optional<std::string> RenderPng(const Camera& camera, int width, int height) override;

    // Back to answering; nothing recorded.
    void Reset();
    // Tests: the next `count` captures fail.
    void FailNext(int count = 1) { failures_ = count; }

    // "RenderPng" with the size, then "Rendered" (with "window" or "known") or "Failed" with why.
    ServiceCalls calls;

  private:
    std::optional<std::string> Fail(const std::string& why);
    int failures_ = 0;
    std::unique_ptr<SdlRenderer> offscreen_;
};

}  // namespace engine
