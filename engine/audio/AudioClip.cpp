/*
 * Handles are asked for at each call, not stored, so after a back end switch the new one loads the
 * file itself.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Audio.h"

namespace engine {

AudioClipHandle AudioClip::handle() const {
    return Audio::backend().LoadClip(file_);
}

double AudioClip::length() const {
    return Audio::backend().ClipLength(handle());
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    Audio::Install();
    return Resources::Load<AudioClip>(path);
}

}  // namespace engine
