// Synthesises the game's sound effects and loops and writes them as 16-bit mono WAV files.
// Everything is made from oscillators, seeded noise, envelopes and one-pole filters, so the
// same program always writes the same bytes. Loops are built to wrap without a click: every
// partial completes whole cycles over the loop and noise is filtered circularly.
//
// The table in main() is the game's one table of sound levels: each clip is scaled so that its
// loudest tenth of a second sits at its level (RMS), and never peaks over the ceiling. Effects
// and loops sit at -18 dBFS, quick interface blips a little under; music and ambience play at
// half volume on the camera's source, so their files sit higher and reach the mix a few dB
// under the effects. Placed loops (the buses, the helicopter) are at that level 4 m from the
// camera and fade from there.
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

// `count` samples of the seed's white noise, the raw stuff of every hiss, wind and rumble.
Signal whiteNoise(uint32_t seed, size_t count) {
    Noise n(seed);
    Signal s(count);
    for (double& x : s) x = n.next();
    return s;
}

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

double fromDb(double db) { return std::pow(10.0, db / 20.0); }

// The loudest 100 ms at levelDb RMS, the peak at most ceilingDb.
void setLevel(Signal& s, int rate, double levelDb, double ceilingDb) {
    const size_t window = std::max<size_t>(1, std::min(s.size(), size_t(rate / 10)));
    double sum = 0, loudest = 0, peak = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        sum += s[i] * s[i];
        if (i >= window) sum -= s[i - window] * s[i - window];
        if (i + 1 >= window) loudest = std::max(loudest, sum / double(window));
        peak = std::max(peak, std::abs(s[i]));
    }
    if (loudest <= 0) return;
    double gain = fromDb(levelDb) / std::sqrt(loudest);
    gain = std::min(gain, fromDb(ceilingDb) / peak);
    for (double& x : s) x *= gain;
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
    Signal hiss = whiteNoise(7, size_t(len * kShortLoopRate));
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
    Signal s = whiteNoise(seed, size_t(seconds * kShortLoopRate));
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
    Signal s = whiteNoise(2024, size_t(len * kLoopRate));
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

// Two-tone bell: a struck metal note with one inharmonic partial, for pings and dings.
Signal bell(double f, double seconds, double decay) {
    return make(seconds, kEffectRate, [=](double t) {
        double e = envelope(t, 0.002, decay);
        return (std::sin(2 * kPi * f * t) + 0.5 * std::sin(2 * kPi * f * 2.76 * t) * std::exp(-t / (decay * 0.4))) * e;
    });
}

// A struck body: inharmonic partials (a bus panel, a road sign) over a short noise hit.
Signal clang(uint32_t seed, double seconds, std::initializer_list<double> partials, double decay, double noise) {
    Noise n(seed);
    std::vector<double> fs(partials);
    Signal s = make(seconds, kEffectRate, [&](double t) {
        double v = 0;
        for (size_t i = 0; i < fs.size(); ++i) v += std::sin(2 * kPi * fs[i] * t) * std::exp(-t / (decay / (1 + 0.4 * double(i))));
        return v / double(fs.size()) + n.next() * noise * envelope(t, 0.001, 0.015);
    });
    return s;
}

Signal knock(uint32_t seed) {
    Noise n(seed);
    Signal s = make(0.25, kEffectRate, [&](double t) {
        double body = std::sin(2 * kPi * (170 + 60 * std::exp(-t / 0.01)) * t) * envelope(t, 0.001, 0.05);
        return body + n.next() * 0.6 * envelope(t, 0.001, 0.02);
    });
    lowPass(s, kEffectRate, 2500);
    return s;
}

Signal crunch(uint32_t seed, double low) {
    Noise n(seed);
    Signal s = make(0.45, kEffectRate, [&](double t) {
        double bursts = 0.5 + 0.5 * std::abs(std::sin(2 * kPi * 29 * t));
        return n.next() * bursts * envelope(t, 0.001, 0.1) + std::sin(2 * kPi * (low + 50 * std::exp(-t / 0.04)) * t) * envelope(t, 0.002, 0.09);
    });
    lowPass(s, kEffectRate, 3000);
    return s;
}

// A frequency sweep; vibrato in Hz, tremolo depth 0..1.
Signal sweep(double seconds, double from, double to, double vibrato, double tremolo, double brightness) {
    double phase = 0;
    return make(seconds, kEffectRate, [&, seconds](double t) {
        double p = t / seconds;
        double f = from * std::pow(to / from, p) + vibrato * std::sin(2 * kPi * 6 * t);
        phase += 2 * kPi * f / kEffectRate;
        double trem = 1 - tremolo * 0.5 * (1 + std::sin(2 * kPi * 18 * t));
        double wave = std::sin(phase) + brightness * (std::sin(2 * phase) / 2 + std::sin(3 * phase) / 3);
        return wave * trem * std::sin(kPi * std::min(1.0, p * 4 + 0.0) / 2) * std::exp(-p * 1.5);
    });
}

// A voice-like whoop: a buzzy rising tone through one vowel formant.
Signal whoop(double from, double to, double formant) {
    double phase = 0;
    Signal s = make(0.45, kEffectRate, [&](double t) {
        double p = t / 0.45;
        double f = from + (to - from) * std::sin(kPi * p * 0.5) + 4 * std::sin(2 * kPi * 5.5 * t);
        phase += 2 * kPi * f / kEffectRate;
        double buzz = 0;
        for (int h = 1; h <= 12; ++h) {
            double fh = f * h;
            double w = std::exp(-std::pow((fh - formant) / 500.0, 2)) + 0.3 / h;
            buzz += std::sin(phase * h) * w;
        }
        return buzz * envelope(t, 0.03, 0.25);
    });
    return s;
}

Signal noiseBurst(uint32_t seed, double seconds, double cutoff, double decay) {
    Noise n(seed);
    Signal s = make(seconds, kEffectRate, [&](double t) { return n.next() * envelope(t, 0.004, decay); });
    lowPass(s, kEffectRate, cutoff);
    lowPass(s, kEffectRate, cutoff);
    return s;
}

// A tyre screech: a wavering squeal over band noise.
Signal screech(uint32_t seed) {
    Noise n(seed);
    Signal hiss = make(0.5, kEffectRate, [&](double) { return n.next(); });
    highPass(hiss, kEffectRate, 1500);
    lowPass(hiss, kEffectRate, 4000);
    double phase = 0;
    Signal s = make(0.5, kEffectRate, [&](double t) {
        double f = 1650 + 120 * std::sin(2 * kPi * 11 * t) - 300 * t;
        phase += 2 * kPi * f / kEffectRate;
        return (std::sin(phase) * 0.6) * std::sin(kPi * t / 0.5);
    });
    for (size_t i = 0; i < s.size(); ++i) s[i] += hiss[i] * 0.5 * std::sin(kPi * double(i) / double(s.size()));
    return s;
}

// A falling zip down a rope: band noise whose pitch drops, ending in a click.
Signal zip(uint32_t seed) {
    Noise n(seed);
    Signal s(size_t(0.4 * kEffectRate));
    double y = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / kEffectRate;
        double cutoff = 5000 - 9000 * t;
        double a = 1.0 - std::exp(-2.0 * kPi * std::max(400.0, cutoff) / kEffectRate);
        y += a * (n.next() - y);
        double rasp = 0.6 + 0.4 * std::sin(2 * kPi * (90 - 120 * t) * t);
        s[i] = y * rasp * std::min(1.0, t / 0.02);
        if (t > 0.36) s[i] += std::sin(2 * kPi * 900 * t) * std::exp(-(t - 0.36) / 0.008);
    }
    return s;
}

Signal ticks(double seconds, double rate, double f) {
    return make(seconds, kEffectRate, [=](double t) {
        double local = std::fmod(t, 1.0 / rate);
        return std::sin(2 * kPi * f * local) * std::exp(-local / 0.006);
    });
}

// A chord stab: the notes together, decaying.
Signal chord(std::initializer_list<double> notes, double seconds) {
    std::vector<double> fs(notes);
    return make(seconds, kEffectRate, [&, seconds](double t) {
        double v = 0;
        for (double f : fs) v += std::sin(2 * kPi * f * t) + 0.2 * std::sin(4 * kPi * f * t);
        return v * envelope(t, 0.004, seconds / 3);
    });
}

Signal splash(uint32_t seed) {
    Noise n(seed);
    Signal s = make(0.5, kEffectRate, [&](double t) {
        double bubbles = 0;
        for (int k = 0; k < 4; ++k) {
            double at = 0.08 + 0.07 * k, b = t - at;
            if (b > 0) bubbles += std::sin(2 * kPi * (500 + 180 * k + 2000 * b) * b) * std::exp(-b / 0.03) * 0.3;
        }
        return n.next() * envelope(t, 0.005, 0.12) + bubbles;
    });
    lowPass(s, kEffectRate, 4500);
    return s;
}

// Diesel idle: harmonics of a low firing rate, whole cycles over the loop.
Signal engineLoop(double firing, double noise, uint32_t seed) {
    const double len = 1.0;
    Signal rumble = whiteNoise(seed, size_t(len * kShortLoopRate));
    lowPass(rumble, kShortLoopRate, 500, true);
    lowPass(rumble, kShortLoopRate, 500, true);
    const double f = loopFrequency(firing, len);
    Signal s = make(len, kShortLoopRate, [&](double t) {
        double v = 0;
        for (int h = 1; h <= 6; ++h) v += std::sin(2 * kPi * f * h * t + h) / h;
        double chug = 0.75 + 0.25 * std::sin(2 * kPi * loopFrequency(firing / 2, len) * t);
        return v * chug;
    });
    for (size_t i = 0; i < s.size(); ++i) s[i] = s[i] * 0.5 + rumble[i] * noise;
    return s;
}

// Helicopter: blade slaps eighteen times a second over a turbine whine and a low thrum, all
// whole cycles over the second so the loop wraps.
Signal rotorLoop() {
    const double len = 1.0;
    Signal air = whiteNoise(52, size_t(len * kShortLoopRate));
    lowPass(air, kShortLoopRate, 900, true);
    lowPass(air, kShortLoopRate, 900, true);
    const double blades = loopFrequency(18, len);
    Signal s(air.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kShortLoopRate;
        const double phase = std::fmod(t * blades, 1.0);
        const double slap = phase < 0.03 ? phase / 0.03 : std::exp(-(phase - 0.03) / 0.12);
        const double thrum = std::sin(2 * kPi * blades * 2 * t) * 0.5 * slap;
        const double whine = std::sin(2 * kPi * loopFrequency(1210, len) * t) * 0.04 +
                             std::sin(2 * kPi * loopFrequency(2420, len) * t) * 0.015;
        s[i] = thrum + whine + air[i] * 1.2 * slap;
    }
    return s;
}

Signal grindLoop2() {
    const double len = 1.0;
    Signal hiss = whiteNoise(17, size_t(len * kShortLoopRate));
    highPass(hiss, kShortLoopRate, 3500, true);
    const double partials[] = {890, 1410, 2050, 2870};
    Signal s = make(len, kShortLoopRate, [&](double t) {
        double ring = 0;
        for (size_t i = 0; i < 4; ++i) ring += std::sin(2 * kPi * loopFrequency(partials[i], len) * t) / double(i + 1);
        double chatter = 0.7 + 0.3 * std::sin(2 * kPi * loopFrequency(13, len) * t);
        return ring * 0.3 * chatter;
    });
    for (size_t i = 0; i < s.size(); ++i) s[i] += hiss[i] * 0.7;
    return s;
}

Signal concat(Signal a, const Signal& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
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
        double levelDb;  // the loudest 100 ms, RMS
        bool loop;
    };
    // Effects and loops; interface blips a little under; music and ambience over, for the
    // half volume they play at.
    constexpr double kEffect = -18, kBlip = -20, kMusic = -12, kAmbience = -15;
    constexpr double kEffectCeiling = -6, kMusicCeiling = -3;
    std::vector<Clip> clips = {
        // Coins come in rows, several chimes overlapping: together they sit at the effects' level.
        {"Coin", coin(), kEffectRate, kEffect - 4, false},
        {"Jump", whoosh(1, 0.25, 600, 3000), kEffectRate, kEffect, false},
        {"Dodge", whoosh(2, 0.22, 2500, 700), kEffectRate, kEffect, false},
        {"Slide", whoosh(3, 0.35, 400, 900), kEffectRate, kEffect, false},
        {"Land", thump(4, 0.22, 0.3), kEffectRate, kEffect, false},
        {"SkidLand", thump(5, 0.4, 0.9), kEffectRate, kEffect, false},
        {"Spring", boing(), kEffectRate, kEffect, false},
        {"Crash", crash(), kEffectRate, kEffect, false},
        {"ClickStandard", blip(1200, 1200, 0.05), kEffectRate, kBlip, false},
        {"ClickBack", blip(900, 600, 0.07), kEffectRate, kBlip, false},
        {"MenuForward", blip(660, 990, 0.12), kEffectRate, kBlip, false},
        {"MenuBack", blip(990, 660, 0.12), kEffectRate, kBlip, false},
        {"Countdown", tone(880, 0.18), kEffectRate, kEffect, false},
        {"CountdownGo", tone(1320, 0.35), kEffectRate, kEffect, false},
        {"PowerUp", arpeggio({523.3, 659.3, 784.0, 1046.5}, 0.06), kEffectRate, kEffect, false},
        {"Reward", arpeggio({784.0, 1046.5, 1318.5}, 0.08), kEffectRate, kEffect, false},
        {"GameOverTick", tone(1000, 0.06), kEffectRate, kBlip, false},
        {"Jump2", whoosh(21, 0.22, 800, 3500), kEffectRate, kEffect, false},
        {"Slide2", whoosh(22, 0.32, 350, 1100), kEffectRate, kEffect, false},
        {"Land2", thump(23, 0.2, 0.45), kEffectRate, kEffect, false},
        {"Dodge2", whoosh(24, 0.2, 3000, 900), kEffectRate, kEffect, false},
        {"HitDefault2", crunch(25, 70), kEffectRate, kEffect, false},
        {"HitBus", clang(26, 0.5, {97, 233, 387, 611}, 0.25, 0.8), kEffectRate, kEffect, false},
        {"HitSign", clang(27, 0.4, {612, 1187, 1763, 2390}, 0.12, 0.5), kEffectRate, kEffect, false},
        {"HitWood", knock(28), kEffectRate, kEffect, false},
        {"MegaRamp", whoosh(29, 0.5, 300, 4000), kEffectRate, kEffect, false},
        {"MegaRampShoutLow", whoop(190, 310, 700), kEffectRate, kEffect, false},
        {"MegaRampShoutHigh", whoop(330, 560, 1100), kEffectRate, kEffect, false},
        {"GliderOpen", noiseBurst(30, 0.3, 2500, 0.08), kEffectRate, kEffect, false},
        {"GliderClose", whoosh(31, 0.28, 2200, 500), kEffectRate, kEffect, false},
        {"HelicopterRope", zip(32), kEffectRate, kEffect, false},
        {"HelmetLost", arpeggio({784.0, 587.3, 392.0}, 0.07), kEffectRate, kEffect, false},
        {"HelmetEquip", bell(1568, 0.35, 0.12), kEffectRate, kEffect, false},
        {"CarSkid", screech(33), kEffectRate, kEffect, false},
        {"MagnetOn", sweep(0.4, 300, 900, 0, 0.6, 0.4), kEffectRate, kEffect, false},
        {"MagnetOff", sweep(0.35, 900, 250, 0, 0.6, 0.4), kEffectRate, kEffect, false},
        {"PickupLetter", arpeggio({1046.5, 1568.0}, 0.07), kEffectRate, kEffect, false},
        {"RocketStart", whoosh(34, 0.5, 200, 2500), kEffectRate, kEffect, false},
        {"RocketLand", thump(35, 0.45, 1.0), kEffectRate, kEffect, false},
        {"CardFlip", noiseBurst(36, 0.12, 5000, 0.02), kEffectRate, kBlip, false},
        {"SpellPoof", noiseBurst(37, 0.35, 1200, 0.09), kEffectRate, kEffect, false},
        {"Whoosh", whoosh(38, 0.3, 500, 2500), kEffectRate, kEffect, false},
        {"FlipPop", blip(700, 1400, 0.08), kEffectRate, kBlip, false},
        {"Jackpot1", arpeggio({523.3, 659.3, 784.0, 1046.5, 1318.5, 1568.0}, 0.05), kEffectRate, kEffect, false},
        {"Jackpot2", arpeggio({587.3, 740.0, 880.0, 1174.7, 1480.0, 1760.0}, 0.05), kEffectRate, kEffect, false},
        {"ShopUpgrade", arpeggio({659.3, 880.0, 1318.5}, 0.07), kEffectRate, kEffect, false},
        {"PopupOpen", blip(520, 780, 0.1), kEffectRate, kBlip, false},
        {"MenuTry", concat(tone(660, 0.1), tone(990, 0.25)), kEffectRate, kEffect, false},
        {"Unlock", concat(bell(1175, 0.12, 0.05), bell(1760, 0.3, 0.1)), kEffectRate, kEffect, false},
        // Runs under the whole score count and is stopped when the count ends.
        {"ScoreTally", ticks(1.2, 24, 2400), kEffectRate, kBlip, false},
        {"ScoreTallyEnd", bell(1318.5, 0.4, 0.14), kEffectRate, kEffect, false},
        {"ScoreTallyEndLoud", bell(1318.5, 0.5, 0.2), kEffectRate, kEffect + 2, false},
        {"HighScore", arpeggio({523.3, 659.3, 784.0, 1046.5, 784.0, 1046.5}, 0.055), kEffectRate, kEffect, false},
        {"HighScoreSting", chord({523.3, 659.3, 784.0, 1046.5}, 0.5), kEffectRate, kEffect, false},
        {"Star", arpeggio({2093.0, 2637.0, 3136.0}, 0.04), kEffectRate, kBlip, false},
        {"WaterSplash", splash(39), kEffectRate, kEffect, false},
        {"RunStart", concat(whoosh(40, 0.2, 500, 3000), chord({659.3, 830.6, 987.8}, 0.25)), kEffectRate, kEffect, false},
        {"Reward1", arpeggio({784.0, 987.8}, 0.08), kEffectRate, kEffect, false},
        {"Reward2", arpeggio({784.0, 987.8, 1174.7}, 0.08), kEffectRate, kEffect, false},
        {"Reward3", arpeggio({784.0, 987.8, 1174.7, 1568.0}, 0.08), kEffectRate, kEffect, false},
        {"Card1", bell(880, 0.3, 0.1), kEffectRate, kEffect, false},
        {"Card2", bell(1108.7, 0.3, 0.1), kEffectRate, kEffect, false},
        {"Card3", bell(1318.5, 0.35, 0.12), kEffectRate, kEffect, false},
        {"MenuMove", blip(800, 800, 0.06), kEffectRate, kBlip, false},
        {"NewReward1", arpeggio({1046.5, 1318.5}, 0.06), kEffectRate, kEffect, false},
        {"NewReward2", arpeggio({1046.5, 1318.5, 1568.0}, 0.06), kEffectRate, kEffect, false},
        {"NewReward3", arpeggio({1046.5, 1318.5, 1568.0, 2093.0}, 0.06), kEffectRate, kEffect, false},
        {"Grind2", grindLoop2(), kShortLoopRate, kEffect, true},
        {"BusIdle", engineLoop(28, 0.4, 41), kShortLoopRate, kEffect, true},
        {"BusMoving", engineLoop(42, 0.9, 42), kShortLoopRate, kEffect, true},
        {"Grind", grindLoop(), kShortLoopRate, kEffect, true},
        {"Flying", windLoop(2.0, 900, 11), kShortLoopRate, kEffect, true},
        {"WoodRamp", windLoop(1.0, 180, 12), kShortLoopRate, kEffect, true},
        {"MainMusic", music(), kLoopRate, kMusic, true},
        {"AmbientStreet", ambience(), kLoopRate, kAmbience, true},
        {"HelicopterRotor", rotorLoop(), kShortLoopRate, kEffect, true},
    };
    for (Clip& c : clips) {
        // What is set over the effects plays at half volume: its peaks may stand higher.
        setLevel(c.signal, c.rate, c.levelDb, c.levelDb > kEffect ? kMusicCeiling : kEffectCeiling);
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
