#pragma once
// The phone's share sheet: hands a picture and a text to whatever the player shares with. The
// game does not learn whether the share was completed. On the desktop the stand-in, at the next
// frame, saves a copy of the picture under the data folder's "shared" folder (named by the time,
// never overwriting an earlier one) with the text beside it in a ".txt" file of the same name,
// and shows a toast naming the file (or saying that nothing could be saved).
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Object.h"
#include "engine/services/ServiceCalls.h"

namespace engine {

class ShareToast;

class ShareSheet {
  public:
    virtual ~ShareSheet() = default;
    virtual void Share(const std::string& text, const std::string& imagePath, const std::string& subject) = 0;
};

class LocalShareSheet : public ShareSheet {
  public:
    static constexpr std::uintmax_t MaxPictureBytes = 64u << 20;
    static constexpr std::size_t MaxTextBytes = 4096;
    static constexpr float ToastSeconds = 3.f;

    void Share(const std::string& text, const std::string& imagePath, const std::string& subject) override;

    // Nothing recorded, no toast.
    void Reset();
    // The folder the shared pictures go to.
    static std::filesystem::path Folder();
    // The text the toast shows now; empty when none shows.
    std::string ToastText() const;

    // "Share" {text, image path, subject}, then "Saved" {picture path} or "Failed" {why}.
    ServiceCalls calls;
    std::filesystem::path lastSaved;

  private:
    void Save(const std::string& text, const std::string& imagePath);
    void ShowToast(const std::string& text);
    Ref<ShareToast> toast_;
};

}  // namespace engine
