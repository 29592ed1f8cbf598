// Writes the client's bundled sounds into a folder: chimes.wav (connected),
// ding.wav (disconnected), dz.wav (message) and ringin.wav (ringing).
// They are synthesised here so the sources hold no recordings.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

Samples silence(double seconds)
{
    return Samples(static_cast<size_t>(seconds * kRate), 0.0);
}

// A struck bell: a fundamental with two inharmonic partials, each dying away.
void addBell(Samples &out, double at, double frequency, double length, double gain)
{
    // Times become sample indexes by truncation. The buffer grows when the bell runs past its end
    // and is never shortened.
    const size_t start = static_cast<size_t>(at * kRate);
    const size_t count = static_cast<size_t>(length * kRate);
    if (out.size() < start + count)
        out.resize(start + count, 0.0);
    // Each row holds a frequency ratio, a relative loudness and a decay rate. Decay is scaled by
    // the bell's length, so the fundamental ends at exp(-3), about 5% of its start, and the higher
    // partials fade sooner.
    const double partials[][3] = {{1.0, 1.0, 3.0}, {2.76, 0.35, 6.0}, {5.40, 0.12, 9.0}};
    for (size_t i = 0; i < count; ++i) {
        const double t = double(i) / kRate;
        double value = 0.0;
        for (const auto &p : partials)
            value += p[1] * std::exp(-p[2] * t / length) * std::sin(2 * kPi * frequency * p[0] * t);
        // A 4 ms ramp from zero keeps the strike from starting with a click.
        const double attack = std::min(1.0, t / 0.004);
        // Adding instead of assigning lets a bell ring on under the next one.
        out[start + i] += gain * attack * value;
    }
}

// The bell of a desk telephone: 440 and 480 Hz together, trilled 25 times a second.
void addRingBurst(Samples &out, double at, double length)
{
    const size_t start = static_cast<size_t>(at * kRate);
    const size_t count = static_cast<size_t>(length * kRate);
    if (out.size() < start + count)
        out.resize(start + count, 0.0);
    for (size_t i = 0; i < count; ++i) {
        const double t = double(i) / kRate;
        // The trill swings the loudness between 0.2 and 1.0, so the tone never falls fully silent
        // within a burst.
        const double trill = 0.6 + 0.4 * std::sin(2 * kPi * 25 * t);
        // Fades over 10 ms at both ends; the smallest of the three terms wins, so the middle of
        // the burst stays at 1.
        const double edge = std::min({1.0, t / 0.01, (length - t) / 0.01});
        out[start + i] += 0.22 * edge * trill * (std::sin(2 * kPi * 440 * t) + std::sin(2 * kPi * 480 * t));
    }
}

void put16(std::ofstream &file, uint16_t value)
{
    // WAVE files are little-endian, so the low byte goes first whatever the host's byte order.
    const char bytes[2] = {char(value & 0xff), char(value >> 8)};
    file.write(bytes, 2);
}

void put32(std::ofstream &file, uint32_t value)
{
    put16(file, uint16_t(value & 0xffff));
    put16(file, uint16_t(value >> 16));
}

bool writeWave(const std::string &path, const Samples &samples)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    file.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk
    // and 8 for the data header make 36. Two seconds of sound hold 88200 data bytes, giving 88236.
    put32(file, 36 + dataBytes);
    file.write("WAVEfmt ", 8);
    put32(file, 16);
    put16(file, 1); // PCM
    put16(file, 1); // mono
    put32(file, kRate);
    // Bytes per second, then bytes per sample frame and bits per sample; all three must agree with
    // 16-bit mono.
    put32(file, kRate * 2);
    put16(file, 2);
    put16(file, 16);
    file.write("data", 4);
    put32(file, dataBytes);
    for (double sample : samples) {
        // Overlapping bells can add up beyond 1.0, and without the clamp the 16-bit conversion
        // could wrap into loud noise.
        const double clipped = std::max(-1.0, std::min(1.0, sample));
        put16(file, uint16_t(int16_t(std::lround(clipped * 32767))));
    }
    return bool(file);
}

Samples chimes()
{
    Samples out = silence(1.2);
    addBell(out, 0.00, 523.25, 0.9, 0.30);
    addBell(out, 0.16, 659.25, 0.9, 0.30);
    // This bell ends at 0.32 + 0.9 = 1.22 s, so it stretches the 1.2 s buffer slightly.
    addBell(out, 0.32, 783.99, 0.9, 0.30);
    return out;
}

Samples ding()
{
    Samples out = silence(0.9);
    addBell(out, 0.0, 659.25, 0.45, 0.35);
    addBell(out, 0.18, 440.0, 0.7, 0.35);
    return out;
}

Samples messageChime()
{
    Samples out = silence(0.9);
    addBell(out, 0.0, 987.77, 0.5, 0.35);
    addBell(out, 0.22, 783.99, 0.65, 0.35);
    return out;
}

// One ring cadence; the player repeats the file while the telephone rings.
Samples ring()
{
    // The bursts end at 1.0 s; the silent second half is the pause between rings when the file
    // repeats.
    Samples out = silence(2.0);
    addRingBurst(out, 0.0, 0.4);
    addRingBurst(out, 0.6, 0.4);
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const struct
    {
        const char *name;
        Samples samples;
    } sounds[] = {{"chimes.wav", chimes()}, {"ding.wav", ding()}, {"dz.wav", messageChime()}, {"ringin.wav", ring()}};
    for (const auto &sound : sounds) {
        // The folder must already exist, as opening a file does not create it. The first failure
        // stops the run and leaves earlier files in place.
        if (!writeWave(folder + "/" + sound.name, sound.samples)) {
            std::fprintf(stderr, "soundgen: cannot write %s/%s\n", folder.c_str(), sound.name);
            return 1;
        }
    }
    return 0;
}
