#pragma once
// A developer check of the content-pack downloader: announces a fixed version of two mascot packs
// from the game server's pack host, logs the progress every frame until the download completes,
// then shows a mascot from the downloaded pack under its own object. The scene has no world camera,
// so the check stands on an interface panel and the mascot is drawn with the interface; the
// progress line shows on screen too.
#include "engine/core/Component.h"
#include "engine/ui/UILabel.h"
#include "frame/Notification.h"

namespace hexfeast {

class TestLoadBundle : public engine::Component {
  public:
    static constexpr const char* kSceneName = "TestLoadBundle";
    // The mascot's skeleton is a little over one unit tall; on the panel it stands 400 high.
    static constexpr float MascotScale = 300.f;

    bool downloadDone = false;
    // Shows the logged progress line; optional.
    engine::Ref<engine::UILabel> progressLabel;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnDownloadComplete(const Notification& notification);

    // The developer scene: a downloader and this check.
    static void RegisterScene();
};

}  // namespace hexfeast
