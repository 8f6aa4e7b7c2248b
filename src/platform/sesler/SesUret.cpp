// Synthesises the program's five sounds as WAV files (16-bit mono PCM, 22050 Hz) into the folder
// given on the command line; the build compiles them in as resources.
//
//   basla     a bright rising arpeggio: a hand is dealt
//   masagir   a two-tone chime: somebody arrives
//   tas       a short knock of a tile on wood
//   titresim  a buzz that shakes: a nudge
//   yanatas   a tile slid across the table and set down
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

Samples silence(double seconds)
{
    return Samples(size_t(seconds * kRate), 0.0);
}

// Adds a decaying tone with a few harmonics (a small bell) starting at `at` seconds.
void bell(Samples &out, double at, double freq, double seconds, double level, double decay)
{
    const size_t start = size_t(at * kRate);
    const size_t n = size_t(seconds * kRate);
    for (size_t i = 0; i < n && start + i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double attack = std::min(1.0, t / 0.004);
        const double env = attack * std::exp(-t * decay);
        const double s = std::sin(2 * kPi * freq * t) + 0.35 * std::sin(2 * kPi * 2 * freq * t) * std::exp(-t * 4)
                         + 0.12 * std::sin(2 * kPi * 3 * freq * t) * std::exp(-t * 8);
        out[start + i] += level * env * s;
    }
}

// Deterministic noise, so that every build makes the same files.
struct Noise {
    uint32_t state = 0x1234567u;
    double operator()()
    {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 24) * 2.0 - 1.0;
    }
};

// A knock: a burst of filtered noise and two quickly damped resonances.
void knock(Samples &out, double at, double level, double body, double bright)
{
    Noise noise;
    const size_t start = size_t(at * kRate);
    double low = 0;
    for (size_t i = 0; i < size_t(0.09 * kRate) && start + i < out.size(); ++i) {
        const double t = double(i) / kRate;
        low += 0.35 * (noise() - low);
        const double click = low * std::exp(-t * 260);
        const double wood = std::sin(2 * kPi * body * t) * std::exp(-t * 70)
                            + 0.5 * std::sin(2 * kPi * bright * t) * std::exp(-t * 120);
        out[start + i] += level * (0.8 * click + 0.6 * wood);
    }
}

void buzz(Samples &out)
{
    const double f = 118;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        double s = 0;
        for (int h = 1; h <= 9; h += 2)
            s += std::sin(2 * kPi * f * h * t) / h;
        const double shake = 0.55 + 0.45 * std::sin(2 * kPi * 16 * t);
        const double total = double(out.size()) / kRate;
        const double fade = std::min({1.0, t / 0.02, (total - t) / 0.06});
        out[i] += 0.5 * s * shake * fade;
    }
}

void slide(Samples &out, double seconds)
{
    Noise noise;
    double low = 0;
    for (size_t i = 0; i < size_t(seconds * kRate) && i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double cut = 0.02 + 0.10 * t / seconds;
        low += cut * (noise() - low);
        const double env = std::sin(kPi * t / seconds);
        out[i] += 0.9 * low * env;
    }
}

// Scales to a comfortable peak and fades the ends so that nothing clicks.
std::vector<int16_t> finish(Samples s)
{
    double peak = 0;
    for (double v : s)
        peak = std::max(peak, std::abs(v));
    const double gain = peak > 0 ? 0.7 / peak : 0;
    std::vector<int16_t> pcm(s.size());
    const size_t fade = size_t(0.003 * kRate);
    for (size_t i = 0; i < s.size(); ++i) {
        double v = s[i] * gain;
        if (i < fade)
            v *= double(i) / double(fade);
        if (s.size() - i <= fade)
            v *= double(s.size() - i - 1) / double(fade);
        pcm[i] = int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
    }
    return pcm;
}

void put32(std::ofstream &f, uint32_t v)
{
    const char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char((v >> 24) & 0xFF)};
    f.write(b, 4);
}

void put16(std::ofstream &f, uint16_t v)
{
    const char b[2] = {char(v & 0xFF), char((v >> 8) & 0xFF)};
    f.write(b, 2);
}

bool writeWav(const std::string &path, const std::vector<int16_t> &pcm)
{
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f)
        return false;
    const uint32_t data = uint32_t(pcm.size() * 2);
    f.write("RIFF", 4);
    put32(f, 36 + data);
    f.write("WAVE", 4);
    f.write("fmt ", 4);
    put32(f, 16);
    put16(f, 1);          // PCM
    put16(f, 1);          // mono
    put32(f, kRate);
    put32(f, kRate * 2);  // bytes per second
    put16(f, 2);          // bytes per frame
    put16(f, 16);         // bits per sample
    f.write("data", 4);
    put32(f, data);
    for (int16_t v : pcm)
        put16(f, uint16_t(v));
    return bool(f);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const std::vector<std::pair<std::string, std::function<Samples()>>> sounds = {
        {"basla",
         [] {
             Samples s = silence(0.75);
             const double notes[] = {523.25, 659.25, 783.99, 1046.5};
             for (int i = 0; i < 4; ++i)
                 bell(s, 0.085 * i, notes[i], 0.75 - 0.085 * i, i == 3 ? 1.0 : 0.8, i == 3 ? 5.5 : 9.0);
             return s;
         }},
        {"masagir",
         [] {
             Samples s = silence(0.8);
             bell(s, 0.0, 783.99, 0.8, 1.0, 6.0);
             bell(s, 0.22, 659.25, 0.58, 0.9, 5.0);
             return s;
         }},
        {"tas",
         [] {
             Samples s = silence(0.1);
             knock(s, 0.0, 1.0, 620, 1900);
             return s;
         }},
        {"titresim",
         [] {
             Samples s = silence(0.45);
             buzz(s);
             return s;
         }},
        {"yanatas",
         [] {
             Samples s = silence(0.22);
             slide(s, 0.13);
             knock(s, 0.12, 0.9, 540, 1600);
             return s;
         }},
    };
    for (const auto &[name, make] : sounds) {
        if (!writeWav(folder + "/" + name + ".wav", finish(make()))) {
            std::fprintf(stderr, "cannot write %s/%s.wav\n", folder.c_str(), name.c_str());
            return 1;
        }
    }
    return 0;
}
