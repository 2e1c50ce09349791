#pragma once
// A developer check of the content-pack downloader: announces a fixed version of two mascot packs
// from the game server's pack host, logs the progress every frame until the download completes,
// then shows a mascot from the downloaded pack under its own object.
#include "engine/core/Component.h"
#include "frame/Notification.h"

namespace hexfeast {

class TestLoadBundle : public engine::Component {
  public:
    static constexpr const char* kSceneName = "TestLoadBundle";

    bool downloadDone = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnDownloadComplete(const Notification& notification);

    // The developer scene: a downloader and this check.
    static void RegisterScene();
};

}  // namespace hexfeast
