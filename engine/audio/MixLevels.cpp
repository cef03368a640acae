/*
 * Turns 16-bit samples into loudness figures: measure() takes one pass for peak and clipping, then
 * slides a window over running sums of squares, and both it and rmsDbfs() convert amplitudes
 * through dbfs().
 */
#include "engine/audio/MixLevels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
// Half scale, 16384, gives about -6.02; zero is caught first because its logarithm is minus
// infinity.
double dbfs(double amplitude) { return amplitude > 0 ? 20.0 * std::log10(amplitude / 32768.0) : -200.0; }
}  // namespace

double MixLevels::rmsDbfs(const int16_t* interleaved, size_t samples) {
    if (samples == 0) return -200;
    double sum = 0;
    for (size_t i = 0; i < samples; ++i) sum += double(interleaved[i]) * double(interleaved[i]);
    return dbfs(std::sqrt(sum / double(samples)));
}

MixLevels MixLevels::measure(const std::vector<int16_t>& s) {
    MixLevels m;
    m.seconds = double(s.size() / 2) / kSampleRate;
    int peak = 0;
    for (int16_t v : s) {
        // Widened to int first, since 32768, the magnitude of -32768, does not fit int16_t.
        peak = std::max(peak, std::abs(int(v)));
        m.fullScaleSamples += v == 32767 || v == -32768;
    }
    m.peakDbfs = dbfs(peak);
    // Running sums of squares make every window cost the same whatever the mix's length.
    const size_t window = size_t(kSampleRate) * 2, hop = size_t(kSampleRate / 10) * 2;
    std::vector<double> prefix(s.size() + 1, 0.0);
    for (size_t i = 0; i < s.size(); ++i) prefix[i + 1] = prefix[i] + double(s[i]) * double(s[i]);
    // A mix under one second is measured as a single window over its whole length; an empty one
    // has span 0, skips the loop and keeps -200.
    const size_t span = std::min(window, s.size());
    for (size_t at = 0; at + span <= s.size() && span > 0; at += hop) {
        m.loudestSecondDbfs = std::max(m.loudestSecondDbfs, dbfs(std::sqrt((prefix[at + span] - prefix[at]) / double(span))));
        if (span < window) break;
    }
    return m;
}

std::string MixLevels::json() const {
    char text[200];
    std::snprintf(text, sizeof text,
                  "{\"seconds\":%.2f,\"peakDbfs\":%.2f,\"fullScaleSamples\":%ld,\"loudestSecondDbfs\":%.2f}", seconds,
                  peakDbfs, fullScaleSamples, loudestSecondDbfs);
    return text;
}

}  // namespace engine
