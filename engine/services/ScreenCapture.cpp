/*
 * RenderPng checks the request, then gets a surface either from a plain card (no SDL renderer
 * attached) or from a frame drawn into an offscreen renderer, and EncodeRgb turns that surface
 * into PNG bytes by way of a temporary file. Refusals and errors go through Fail, which records
 * and logs the reason. The offscreen renderer is kept between captures and rebuilt only when a
 * size changes.
 */
#include "engine/services/ScreenCapture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/AtomicFile.h"
#include "engine/ui/FrameDrawer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file of this process's own in the temporary folder, removed when it goes.
class TemporaryFile {
  public:
    explicit TemporaryFile(const char* what) {
        static std::atomic<int> next{0};
        std::error_code ec;
        // The process id keeps two running processes apart and the counter keeps two files of one
        // process apart.
        path_ = fs::temp_directory_path(ec) / ("hexfeast-" + std::to_string(::getpid()) + "-" +
                                               std::to_string(next++) + "-" + what + ".png");
    }
    ~TemporaryFile() {
        std::error_code ec;
        // The error code overload is used because a destructor must not throw; a file that was
        // never written is no problem either.
        fs::remove(path_, ec);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// The surface as a PNG of 24-bit colour: converted, written and read back.
std::optional<std::string> EncodeRgb(SDL_Surface* surface) {
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
    if (!rgb) return std::nullopt;
    TemporaryFile file("rgb");
    const bool saved = IMG_SavePNG(rgb, file.path().c_str()) == 0;
    // Freed before the result is looked at, so a failed save does not leak the converted copy.
    SDL_FreeSurface(rgb);
    if (!saved) return std::nullopt;
    // The bytes are read into the return value before `file` goes out of scope and deletes the
    // picture.
    return AtomicFile::Read(file.path());
}

}  // namespace

LocalScreenCapture::LocalScreenCapture() = default;
// Defined here, where SdlRenderer is a complete type, because the header only declares it and the
// unique_ptr must be able to delete it.
LocalScreenCapture::~LocalScreenCapture() = default;

void LocalScreenCapture::Reset() {
    calls.Clear();
    failures_ = 0;
}

std::optional<std::string> LocalScreenCapture::Fail(const std::string& why) {
    calls.Add("Failed", {why});
    Log::Warning("screen capture: ", why);
    return std::nullopt;
}

std::optional<std::string> LocalScreenCapture::RenderPng(const Camera& camera, int width, int height) {
    calls.Add("RenderPng", {std::to_string(width), std::to_string(height)});
    // A capture made to fail uses up one count before the size is checked: after FailNext(2) the
    // next two calls fail whatever size they ask for.
    if (failures_ > 0) {
        --failures_;
        return Fail("the capture was made to fail");
    }
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide)
        return Fail("no picture of that size");

    // The cast gives null both when no renderer is attached and when it is of another kind.
    auto* shown = dynamic_cast<SdlRenderer*>(FrameDrawer::renderer());
    if (!shown) {
        // Headless: no pixels to read, the known card instead.
        SDL_Surface* card = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
        if (!card) return Fail(std::string("no surface: ") + SDL_GetError());
        SDL_FillRect(card, nullptr, SDL_MapRGB(card->format, KnownColour[0], KnownColour[1], KnownColour[2]));
        std::optional<std::string> png = EncodeRgb(card);
        SDL_FreeSurface(card);
        if (!png) return Fail("the known picture could not be encoded");
        calls.Add("Rendered", {"known"});
        return png;
    }

    // The same logical screen the game lays out for, drawn at the picture's own size.
    const Vec2 logical = shown->LogicalSize();
    if (!offscreen_ || offscreen_->ScreenSize().x != static_cast<float>(width) ||
        offscreen_->ScreenSize().y != static_cast<float>(height) || offscreen_->LogicalSize() != logical) {
        std::string error;
        // If creation fails the pointer is left null, so the next capture tries again.
        offscreen_ = SdlRenderer::CreateOffscreen(width, height, static_cast<int>(logical.x),
                                                  static_cast<int>(logical.y), &error);
        if (!offscreen_) return Fail("no offscreen renderer: " + error);
    }
    // A copy, so the caller's camera keeps its own viewport size.
    Camera view = camera;
    view.SetViewportSize(logical);
    offscreen_->camera() = view;
    FrameDrawer::DrawFrameInto(*offscreen_);
    SDL_Surface* pixels = offscreen_->ReadPixels(SDL_PIXELFORMAT_RGB24);
    // The frame is ended after the pixels are read but before the null check, so a failed read
    // does not leave it open.
    offscreen_->EndFrame();
    if (!pixels) return Fail("the frame could not be read");
    std::optional<std::string> png = EncodeRgb(pixels);
    SDL_FreeSurface(pixels);
    if (!png) return Fail("the frame could not be encoded");
    calls.Add("Rendered", {"window"});
    return png;
}

}  // namespace engine
