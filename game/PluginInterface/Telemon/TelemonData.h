/*
 * Groups the bridge's settings, with initialisers that stand wherever the asset has no usable
 * value.
 */
#pragma once
// Settings asset "TelemonSettings" of the metrics and recording bridge.
#include <string>

namespace Telemon::Data {

class TelemonData {
public:
    // The asset stores these numbers. A new mode also needs the range check in Instance widened,
    // or it would be ignored.
    enum class RecordingStopMode { AtMaxLength = 0, OnSurfaceDestroyed = 1, OnFocusLost = 2 };

    bool verboseLogging() const { return verboseLogging_; }
    bool enableConsentForm() const { return enableConsentForm_; }
    const std::string& developerKey() const { return developerKey_; }
    const std::string& projectKey() const { return projectKey_; }
    const std::string& privacyPolicyUrl() const { return privacyPolicyUrl_; }
    RecordingStopMode recordingStopMode() const { return recordingStopMode_; }

    int bitRate = 512000;
    int frameRate = 15;
    int maxRecordingLength = 300;
    int chunkTime = 120;

    // Loads the asset on the first call; later changes to it are seen only after Reset.
    static const TelemonData& Instance();
    static void Reset();

private:
    bool verboseLogging_ = false;
    bool enableConsentForm_ = false;
    std::string developerKey_, projectKey_, privacyPolicyUrl_;
    RecordingStopMode recordingStopMode_ = RecordingStopMode::OnSurfaceDestroyed;
};

}  // namespace Telemon::Data
