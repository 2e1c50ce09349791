#pragma once
// An audio clip resource: a WAV or Ogg Vorbis file under the resource folder, loaded by path
// ("Sound/sfx/btn_all" finds Sound/sfx/btn_all.wav or .ogg). Its name is the file's stem. The
// clip names its file; the back end in use holds the samples, so a clip stays valid when the
// back end is chosen after it was loaded.
#include <memory>
#include <string>

#include "engine/audio/IAudioBackend.h"
#include "engine/core/Resources.h"

namespace engine {

class AudioClip : public Asset {
  public:
    static constexpr const char* Kind = "AudioClip";
    explicit AudioClip(std::string file) : Asset(Kind), file_(std::move(file)) {}

    const std::string& file() const { return file_; }
    // The back end's handle (it loads the file the first time it is asked).
    AudioClipHandle handle() const;
    // Seconds; 0 when the back end cannot read the file.
    double length() const;

    // Null (logged by Resources) when there is no readable clip at the path.
    static std::shared_ptr<AudioClip> Load(const std::string& path);

  private:
    std::string file_;
};
using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
