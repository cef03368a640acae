#pragma once
// Headless sound: accepts every call, makes no noise. Sources still keep their clocks, so a
// clip stops "playing" when it would have ended.
#include "engine/audio/AudioDevice.h"

namespace engine {

class NullAudioDevice : public AudioDevice {
public:
    bool isNull() const override { return true; }
    VoiceHandle play(std::shared_ptr<const AudioClip>, double, float, float, bool, const VoicePlacement&) override {
        return ++next_;
    }
    void stop(VoiceHandle) override {}
    void setPaused(VoiceHandle, bool) override {}
    void setVolume(VoiceHandle, float) override {}
    void setPitch(VoiceHandle, float) override {}
    void setLoop(VoiceHandle, bool) override {}
    void setPosition(VoiceHandle, const glm::vec3&) override {}
    void setListener(const glm::vec3&, const glm::quat&) override {}
    int activeVoices() const override { return 0; }

private:
    VoiceHandle next_ = 0;
};

}  // namespace engine
