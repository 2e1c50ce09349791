/*
 * Shares by saving to disk: Share records the request and queues Save, which copies the picture
 * and its text into the "shared" folder under a free name and shows a toast with the outcome.
 * Every failure in Save takes one path that records, logs and shows the reason. The sheet
 * remembers its latest toast, so that a new one replaces it and Reset can remove it.
 */
#include "engine/services/ShareSheet.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/Clock.h"
#include "engine/services/OverlayParts.h"
#include "engine/services/ServiceQueue.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/UIPanel.h"

namespace engine {

namespace fs = std::filesystem;

// The toast of one share: fades in, holds, fades out and goes.
class ShareToast : public Component {
  public:
    static constexpr float FadeSeconds = 0.3f;
    Ref<UILabel> label;
    float seconds = LocalShareSheet::ToastSeconds;

    void Update() override {
        // Unscaled time, so the toast still fades and goes when the game's time is slowed or
        // stopped.
        elapsed_ += Time::unscaledDeltaTime();
        // The smallest of full, fade-in and fade-out wins. At 0.15 s the fade-in gives 0.15 / 0.3
        // = 0.5, and 0.15 s before the end the fade-out gives 0.5 again. Past the end the value is
        // negative, hence the clamp to 0 on the next step.
        const float shown = std::min({1.f, elapsed_ / FadeSeconds, (seconds - elapsed_) / FadeSeconds});
        if (auto* panel = gameObject()->GetComponent<UIPanel>()) panel->setAlpha(std::max(shown, 0.f));
        if (elapsed_ >= seconds) Destroy(gameObject());
    }

  private:
    float elapsed_ = 0.f;
};

namespace {

using namespace OverlayParts;

// "shared-20261230-161500.png", with "-2", "-3" ... when that name is taken; none once a thousand
// pictures of the same second are there.
std::optional<fs::path> FreeName(const fs::path& folder) {
    const DateTime now = Clock::LocalNow();
    char stem[48];
    std::snprintf(stem, sizeof stem, "shared-%04d%02d%02d-%02d%02d%02d", now.year(), now.month(), now.day(),
                  now.hour(), now.minute(), now.second());
    fs::path path = folder / (std::string(stem) + ".png");
    std::error_code ec;
    for (int n = 2; fs::exists(path, ec); ++n) {
        // The plain name and "-2" to "-1000" make the thousand names that are tried.
        if (n > 1000) return std::nullopt;
        path = folder / (std::string(stem) + "-" + std::to_string(n) + ".png");
    }
    return path;
}

}  // namespace

fs::path LocalShareSheet::Folder() {
    return DataFolder::Path() / "shared";
}

// Does not touch a Save that is still queued; Services::ResetStandIns clears the queue before it
// gets here.
void LocalShareSheet::Reset() {
    calls.Clear();
    lastSaved.clear();
    if (ShareToast* toast = toast_.get()) DestroyImmediate(toast->gameObject());
    toast_.reset();
}

std::string LocalShareSheet::ToastText() const {
    const ShareToast* toast = toast_.get();
    // A toast already marked for destruction counts as gone, so its text is not reported.
    if (!toast || toast->gameObject()->isBeingDestroyed()) return {};
    const UILabel* label = toast->label.get();
    return label ? label->text() : std::string();
}

void LocalShareSheet::Share(const std::string& text, const std::string& imagePath,
                            const std::string& subject) {
    calls.Add("Share", {text.substr(0, MaxTextBytes), imagePath, subject.substr(0, MaxTextBytes)});
    // The lambda holds its own copies of the text and path, since the caller's strings may be gone
    // by the next frame. The subject is only recorded, not saved.
    ServiceQueue::Post([this, text = text.substr(0, MaxTextBytes), imagePath] { Save(text, imagePath); });
}

void LocalShareSheet::Save(const std::string& text, const std::string& imagePath) {
    auto fail = [&](const std::string& why) {
        calls.Add("Failed", {why});
        Log::Warning("share: ", why);
        ShowToast("Nothing was shared: " + why);
    };
    std::error_code ec;
    const auto size = fs::file_size(imagePath, ec);
    // The size comes from the file system, so a missing or oversized picture is refused before its
    // bytes are read.
    if (ec) return fail("there is no picture to share");
    if (size > MaxPictureBytes) return fail("the picture is too large");
    std::optional<std::string> picture = AtomicFile::Read(imagePath);
    if (!picture) return fail("the picture could not be read");
    const fs::path folder = Folder();
    // The error is not looked at here: if the folder could not be made, the write below fails and
    // reports it.
    fs::create_directories(folder, ec);
    const std::optional<fs::path> free = FreeName(folder);
    if (!free) return fail("the shared pictures folder has no free name left");
    const fs::path& target = *free;
    fs::path textFile = target;
    // The text takes the picture's name: "shared-20261230-161500-2.png" goes with
    // "shared-20261230-161500-2.txt". Only the picture's name was tested for being free.
    textFile.replace_extension(".txt");
    if (!AtomicFile::Write(target, *picture) || !AtomicFile::Write(textFile, text + "\n"))
        return fail("the shared pictures folder cannot be written");
    // Set only after both files are written, so a failed share leaves the previous path in place.
    lastSaved = target;
    calls.Add("Saved", {target.string()});
    Log::Info("share: saved ", target.string());
    ShowToast("Shared! Saved as\nshared/" + target.filename().string());
}

void LocalShareSheet::ShowToast(const std::string& text) {
    if (ShareToast* old = toast_.get()) Destroy(old->gameObject());
    // A Layer and not a Root: the toast has no backdrop and the game stays playable under it.
    SceneObject* root = Layer("ShareToast");
    auto* toast = root->AddComponent<ShareToast>();
    // Starts invisible, so it cannot flash at full strength before the first Update sets the fade.
    root->GetComponent<UIPanel>()->setAlpha(0.f);
    SceneObject* card = Child(root, "Card", 0.f, -470.f);
    Sprite(card, "panel", 660, 150, 1, Color::White());
    Sprite(Child(card, "Icon", -250.f, 4.f), "mascot_4", 96, 106, 2, Color::White());
    UILabel* label = Label(Child(card, "Text", 50.f, 0.f), text, 24, 500, 110, 3, Color::White());
    label->setOverflow(UILabel::Overflow::ShrinkContent);
    toast->label = label;
    toast_ = toast;
}

}  // namespace engine
