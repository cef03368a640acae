// Synthesises the game's sound effects and loops and writes them as 16-bit mono WAV files.
// Everything is made from oscillators, seeded noise, envelopes and one-pole filters, so the
// same program always writes the same bytes. Effects peak near -6 dBFS; music and ambience sit
// well below so effects stay readable. Loops are built to wrap without a click: every partial
// completes whole cycles over the loop and noise is filtered circularly.
//
// Usage: generate_sounds OUTPUT_DIR
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kEffectRate = 22050;
// Short loops are written at the game's own rate: resampling on load cannot know a clip wraps
// and would put a step at the seam.
constexpr int kShortLoopRate = 44100;
constexpr int kLoopRate = 16000;

struct Noise {
    uint32_t state;
    explicit Noise(uint32_t seed) : state(seed) {}
    double next() {  // -1..1
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1 << 23) - 1.0;
    }
};

using Signal = std::vector<double>;

Signal make(double seconds, int rate, const std::function<double(double t)>& f) {
    Signal s(size_t(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = f(double(i) / rate);
    return s;
}

// Attack then exponential decay; seconds.
double envelope(double t, double attack, double decay) {
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

void lowPass(Signal& s, int rate, double cutoff, bool circular = false) {
    double a = 1.0 - std::exp(-2.0 * kPi * cutoff / rate);
    double y = 0;
    // A circular pass starts from the state the end of the signal leaves, so a loop wraps.
    if (circular)
        for (double x : s) y += a * (x - y);
    for (double& x : s) {
        y += a * (x - y);
        x = y;
    }
}

void highPass(Signal& s, int rate, double cutoff, bool circular = false) {
    Signal low = s;
    lowPass(low, rate, cutoff, circular);
    for (size_t i = 0; i < s.size(); ++i) s[i] -= low[i];
}

void normalise(Signal& s, double peak) {
    double m = 0;
    for (double x : s) m = std::max(m, std::abs(x));
    if (m > 0)
        for (double& x : s) x *= peak / m;
}

// Short fades so one-shots start and end on zero.
void fadeEnds(Signal& s, int rate, double seconds = 0.004) {
    size_t n = std::min(s.size() / 2, size_t(seconds * rate));
    for (size_t i = 0; i < n; ++i) {
        double g = double(i) / double(n);
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
}

bool writeWav(const std::string& file, const Signal& s, int rate) {
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.put(char((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&](uint16_t v) { out.put(char(v & 0xFF)); out.put(char(v >> 8)); };
    uint32_t bytes = uint32_t(s.size() * 2);
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(uint32_t(rate));
    u32(uint32_t(rate * 2));
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (double x : s) u16(uint16_t(int16_t(std::lround(std::clamp(x, -1.0, 1.0) * 32767.0))));
    return bool(out);
}

constexpr double kEffectPeak = 0.5;  // -6 dBFS

Signal coin() {
    // Two bell partials, the second a fifth up and entering a moment later: a rising chime.
    return make(0.3, kEffectRate, [](double t) {
        double a = std::sin(2 * kPi * 1318.5 * t) * envelope(t, 0.002, 0.08);
        double b = t < 0.05 ? 0 : std::sin(2 * kPi * 1975.5 * (t - 0.05)) * envelope(t - 0.05, 0.002, 0.12);
        return a * 0.6 + b * 0.8;
    });
}

Signal whoosh(uint32_t seed, double seconds, double from, double to) {
    Noise n(seed);
    Signal s(size_t(seconds * kEffectRate));
    double y = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / kEffectRate, p = t / seconds;
        double cutoff = from + (to - from) * p;
        double a = 1.0 - std::exp(-2.0 * kPi * cutoff / kEffectRate);
        y += a * (n.next() - y);
        s[i] = y * std::sin(kPi * p);  // swells and fades
    }
    return s;
}

Signal thump(uint32_t seed, double seconds, double noiseAmount) {
    Noise n(seed);
    Signal s = make(seconds, kEffectRate, [&](double t) {
        double f = 55 + 90 * std::exp(-t / 0.03);  // pitch drops fast: a body hitting ground
        return std::sin(2 * kPi * f * t) * envelope(t, 0.002, 0.07) + n.next() * noiseAmount * envelope(t, 0.001, 0.02);
    });
    return s;
}

Signal boing() {
    double phase = 0;
    return make(0.45, kEffectRate, [&](double t) {
        double f = 180 + 260 * (1 - std::exp(-t / 0.08)) + 25 * std::sin(2 * kPi * 14 * t);
        phase += 2 * kPi * f / kEffectRate;
        return std::sin(phase) * envelope(t, 0.003, 0.16);
    });
}

Signal crash() {
    Noise n(99);
    Signal s = make(0.5, kEffectRate, [&](double t) {
        // Crunch: noise in bursts (pieces breaking) over a low hit.
        double bursts = 0.6 + 0.4 * std::sin(2 * kPi * 37 * t) * std::sin(2 * kPi * 23 * t);
        return n.next() * bursts * envelope(t, 0.001, 0.12) + std::sin(2 * kPi * (50 + 60 * std::exp(-t / 0.05)) * t) * envelope(t, 0.002, 0.1);
    });
    lowPass(s, kEffectRate, 3500);
    return s;
}

Signal blip(double f1, double f2, double seconds) {
    return make(seconds, kEffectRate, [&](double t) {
        double f = t < seconds / 2 ? f1 : f2;
        return std::sin(2 * kPi * f * t) * envelope(t, 0.001, seconds / 3);
    });
}

Signal tone(double f, double seconds) {
    return make(seconds, kEffectRate, [&](double t) {
        return (std::sin(2 * kPi * f * t) + 0.3 * std::sin(4 * kPi * f * t)) * envelope(t, 0.003, seconds / 2.5);
    });
}

Signal arpeggio(std::initializer_list<double> notes, double step) {
    std::vector<double> fs(notes);
    return make(step * double(fs.size()) + 0.15, kEffectRate, [&](double t) {
        double v = 0;
        for (size_t i = 0; i < fs.size(); ++i) {
            double s = t - step * double(i);
            if (s >= 0) v += std::sin(2 * kPi * fs[i] * s) * envelope(s, 0.002, 0.07);
        }
        return v;
    });
}

// Whole cycles over the loop so it wraps without a click.
double loopFrequency(double f, double seconds) { return std::round(f * seconds) / seconds; }

Signal grindLoop() {
    const double len = 1.0;
    Noise n(7);
    Signal hiss(size_t(len * kShortLoopRate));
    for (double& x : hiss) x = n.next();
    highPass(hiss, kShortLoopRate, 2500, true);
    lowPass(hiss, kShortLoopRate, 7000, true);
    const double partials[] = {1130, 1587, 2411, 3190};
    Signal s = make(len, kShortLoopRate, [&](double t) {
        double ring = 0;
        for (size_t i = 0; i < 4; ++i) ring += std::sin(2 * kPi * loopFrequency(partials[i], len) * t) / double(i + 1);
        double flutter = 0.8 + 0.2 * std::sin(2 * kPi * loopFrequency(9, len) * t);
        return ring * 0.35 * flutter;
    });
    for (size_t i = 0; i < s.size(); ++i) s[i] += hiss[i] * 0.8;
    return s;
}

Signal windLoop(double seconds, double cutoff, uint32_t seed) {
    Noise n(seed);
    Signal s(size_t(seconds * kShortLoopRate));
    for (double& x : s) x = n.next();
    lowPass(s, kShortLoopRate, cutoff, true);
    lowPass(s, kShortLoopRate, cutoff, true);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / kShortLoopRate;
        s[i] *= 0.75 + 0.25 * std::sin(2 * kPi * loopFrequency(0.7, seconds) * t);
    }
    return s;
}

double midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// 20 s at 120 bpm: ten bars, a four-chord turn played two and a half times, bass on the beat
// and an arpeggio on eighths. Note envelopes end inside their step, so the loop wraps clean.
Signal music() {
    const double len = 20.0, beat = 0.5;
    const int chords[4][3] = {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}};  // Am F C G
    Signal s(size_t(len * kLoopRate), 0.0);
    auto add = [&](double start, double f, double dur, double gain, double decay) {
        size_t a = size_t(start * kLoopRate), b = std::min(s.size(), size_t((start + dur) * kLoopRate));
        for (size_t i = a; i < b; ++i) {
            double t = double(i - a) / kLoopRate;
            double fade = std::min(1.0, (dur - t) / 0.01);
            double wave = std::sin(2 * kPi * f * t) + 0.25 * std::sin(2 * kPi * 2 * f * t);
            s[i] += wave * gain * envelope(t, 0.005, decay) * fade;
        }
    };
    for (int bar = 0; bar < 10; ++bar) {
        const int* c = chords[bar % 4];
        for (int b = 0; b < 4; ++b) add(bar * 4 * beat + b * beat, midi(c[0] - 24), beat, 0.5, 0.25);
        for (int e = 0; e < 8; ++e) add(bar * 4 * beat + e * beat / 2, midi(c[e % 3] + 12), beat / 2, 0.22, 0.12);
        add(bar * 4 * beat, midi(c[1]), 4 * beat, 0.12, 1.2);
    }
    return s;
}

// 20 s of distant traffic: low rumble, a passing car swell and two soft horns.
Signal ambience() {
    const double len = 20.0;
    Noise n(2024);
    Signal s(size_t(len * kLoopRate));
    for (double& x : s) x = n.next();
    lowPass(s, kLoopRate, 300, true);
    lowPass(s, kLoopRate, 300, true);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / kLoopRate;
        double swell = 0.7 + 0.3 * std::sin(2 * kPi * t / len) * std::sin(2 * kPi * 3 * t / len);
        double horn = 0;
        for (double at : {6.0, 14.5}) {
            double h = t - at;
            if (h > 0 && h < 0.6) horn += (std::sin(2 * kPi * 392 * h) + std::sin(2 * kPi * 494 * h)) * std::sin(kPi * h / 0.6) * 0.05;
        }
        s[i] = s[i] * swell + horn;
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: generate_sounds OUTPUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    struct Clip {
        const char* name;
        Signal signal;
        int rate;
        double peak;
        bool loop;
    };
    std::vector<Clip> clips = {
        {"Coin", coin(), kEffectRate, kEffectPeak, false},
        {"Jump", whoosh(1, 0.25, 600, 3000), kEffectRate, kEffectPeak, false},
        {"Dodge", whoosh(2, 0.22, 2500, 700), kEffectRate, kEffectPeak, false},
        {"Slide", whoosh(3, 0.35, 400, 900), kEffectRate, kEffectPeak * 0.8, false},
        {"Land", thump(4, 0.22, 0.3), kEffectRate, kEffectPeak, false},
        {"SkidLand", thump(5, 0.4, 0.9), kEffectRate, kEffectPeak, false},
        {"Spring", boing(), kEffectRate, kEffectPeak, false},
        {"Crash", crash(), kEffectRate, kEffectPeak, false},
        {"ClickStandard", blip(1200, 1200, 0.05), kEffectRate, kEffectPeak * 0.7, false},
        {"ClickBack", blip(900, 600, 0.07), kEffectRate, kEffectPeak * 0.7, false},
        {"MenuForward", blip(660, 990, 0.12), kEffectRate, kEffectPeak * 0.7, false},
        {"MenuBack", blip(990, 660, 0.12), kEffectRate, kEffectPeak * 0.7, false},
        {"Countdown", tone(880, 0.18), kEffectRate, kEffectPeak, false},
        {"CountdownGo", tone(1320, 0.35), kEffectRate, kEffectPeak, false},
        {"PowerUp", arpeggio({523.3, 659.3, 784.0, 1046.5}, 0.06), kEffectRate, kEffectPeak, false},
        {"Reward", arpeggio({784.0, 1046.5, 1318.5}, 0.08), kEffectRate, kEffectPeak, false},
        {"GameOverTick", tone(1000, 0.06), kEffectRate, kEffectPeak * 0.6, false},
        {"Grind", grindLoop(), kShortLoopRate, 0.35, true},
        {"Flying", windLoop(2.0, 900, 11), kShortLoopRate, 0.3, true},
        {"WoodRamp", windLoop(1.0, 180, 12), kShortLoopRate, 0.35, true},
        {"MainMusic", music(), kLoopRate, 0.2, true},
        {"AmbientStreet", ambience(), kLoopRate, 0.15, true},
    };
    for (Clip& c : clips) {
        normalise(c.signal, c.peak);
        if (!c.loop) fadeEnds(c.signal, c.rate);
        const std::string file = dir + "/" + c.name + ".wav";
        if (!writeWav(file, c.signal, c.rate)) {
            std::fprintf(stderr, "generate_sounds: cannot write %s\n", file.c_str());
            return 1;
        }
        std::printf("%s  %.2f s%s\n", file.c_str(), double(c.signal.size()) / c.rate, c.loop ? "  loop" : "");
    }
    return 0;
}
