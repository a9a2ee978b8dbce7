/*
 * Renders a score of strikes into an Ogg clip with the sox program and keeps the result in a cache
 * directory. Synthesize expands the strikes into layers, hashes them into a file name and returns
 * the cached file if there is one. Otherwise Mix has sox generate each distinct wave, shapes and
 * sums the layers in memory and levels the sum, and Encode sends it through the final effects into
 * the clip. One Sox object serves the whole run with the same scratch files, so its calls must
 * follow one another.
 */
#include "tools/pack/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <md5.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kivra {
namespace {

namespace fs = std::filesystem;
using Samples = std::vector<float>;

constexpr int kRate = 44100;
constexpr int kMixerVersion = 1; // Part of the cache key: raise it when the mixing below changes.
constexpr double kLoudness = 0.17;
constexpr double kLoudnessWindow = 0.08;
constexpr double kCeiling = 0.85;
constexpr double kRelease = 0.02;
constexpr double kEffectTail = 0.4;

/// One layer of a voice. In `source`, {0} is the pitch or glide and {1} the pitch alone.
struct Partial {
    const char* voice;
    const char* source;
    double ratio; ///< Of the note's pitch.
    double gain;
    double attack; ///< Share of the note's length.
    double decay;  ///< Exponent of the fall to silence; 0 holds the level.
};

// clang-format off
constexpr Partial kPartials[] = {
    {"sine",    "sine {0}",                                1,    1,    0.01, 1},
    {"soft",    "triangle {0} lowpass 3500",               1,    1,    0.02, 1},
    {"chip",    "square {0} gain -6 lowpass 2600",         1,    0.55, 0.01, 0.7},
    {"saw",     "sawtooth {0} gain -6 lowpass 2200",       1,    0.7,  0.03, 0.7},
    {"hum",     "sawtooth {0} gain -6 lowpass 700",        1,    0.8,  0,    0},
    {"bell",    "sine {0}",                                1,    1,    0,    3},
    {"bell",    "sine {0}",                                2,    0.3,  0,    6},
    {"bell",    "sine {0}",                                4.01, 0.1,  0,    12},
    {"marimba", "sine {0}",                                1,    1,    0,    2.5},
    {"marimba", "sine {0}",                                4,    0.25, 0,    14},
    {"metal",   "sine {0}",                                1,    0.8,  0,    4},
    {"metal",   "sine {0}",                                2.76, 0.5,  0,    6},
    {"metal",   "sine {0}",                                5.4,  0.25, 0,    10},
    {"pluck",   "triangle {0}",                            1,    1,    0,    2},
    {"pluck",   "sawtooth {0} gain -6 lowpass 2800",       1,    0.45, 0,    7},
    {"flute",   "sine {0} tremolo 5 18",                   1,    1,    0.1,  0.35},
    {"flute",   "triangle {0} lowpass 3000",               2,    0.14, 0.15, 0.6},
    {"brass",   "sawtooth {0} gain -6 lowpass 1700",       1,    0.7,  0.07, 0.35},
    {"brass",   "sawtooth {0} gain -6 lowpass 1100",       1.005, 0.4, 0.1,  0.4},
    {"pad",     "triangle {0} lowpass 1200",               1,    0.6,  0.25, 0.5},
    {"pad",     "sawtooth {0} gain -6 lowpass 700",        1.004, 0.3, 0.35, 0.6},
    {"bass",    "triangle {0}",                            1,    1,    0.01, 0.6},
    {"bass",    "sawtooth {0} gain -6 lowpass 600",        1,    0.4,  0.01, 2},
    {"growl",   "sawtooth {0} gain -9 tremolo 31 75 overdrive 14 lowpass 1300", 1, 0.9, 0.12, 0.6},
    {"growl",   "sawtooth {0} gain -9 tremolo 23 60 lowpass 800",            1.48, 0.4, 0.2,  0.8},
    {"thump",   "sine {0}",                                1,    1,    0,    2},
    {"noise",   "whitenoise gain -9 bandpass {1} 0.9q",    1,    1,    0,    3},
    {"whoosh",  "pinknoise gain -6 bandpass {1} 1.4q",     1,    1,    0.4,  1.6},
    {"rumble",  "pinknoise gain -9 lowpass {1}",           1,    1,    0.01, 2},
    {"wind",    "pinknoise gain -6 bandpass {1} 0.8q",     1,    1,    0.45, 0.7},
    {"kick",    "sine 140/42",                             1,    1,    0,    2.5},
    {"snare",   "whitenoise gain -9 bandpass 2200 0.6q",   1,    0.8,  0,    4},
    {"snare",   "sine 220/150",                            1,    0.5,  0,    7},
    {"hat",     "whitenoise gain -9 bandpass 8000 1.2q",   1,    0.6,  0,    9},
};
// clang-format on

std::string ReadFile(const fs::path& file)
{
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

size_t SampleCount(double seconds)
{
    return static_cast<size_t>(std::lround(seconds * kRate));
}

/// Runs sox on scratch files of its own, with no shell in between.
class Sox {
public:
    explicit Sox(const fs::path& stem) : m_raw(stem.string() + ".f32"), m_log(stem.string() + ".log") {}
    ~Sox()
    {
        std::error_code ignored;
        fs::remove(m_raw, ignored);
        fs::remove(m_log, ignored);
    }

    Samples Generate(const std::string& effects) const
    {
        Run({"-r", std::to_string(kRate), "-c", "1", "-n", m_raw}, effects);
        // The .f32 extension makes sox write bare 32-bit floats without a header, so the bytes are
        // the samples.
        const std::string bytes = ReadFile(m_raw);
        Samples samples(bytes.size() / sizeof(float));
        std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
        return samples;
    }

    void Encode(const Samples& samples, const std::string& effects, const fs::path& file) const
    {
        // The temporary stream closes at the end of this statement, so the samples are written out
        // before sox reads them.
        std::ofstream(m_raw, std::ios::binary)
            .write(reinterpret_cast<const char*>(samples.data()), std::ssize(samples) * sizeof(float));
        // Raw input does not describe itself, so rate and channels are given. The output type is
        // named because the scratch file's name ends in a process id, not in .ogg.
        Run({"-r", std::to_string(kRate), "-c", "1", m_raw, "-t", "ogg", "-C", "3", file}, effects);
    }

private:
    void Run(std::vector<std::string> arguments, const std::string& effects) const
    {
        // -R makes sox's random numbers repeatable, so a score with noise gives the same clip
        // again.
        arguments.insert(arguments.begin(), {"sox", "-R", "-V1"});
        std::istringstream words(effects);
        for (std::string word; words >> word;)
            arguments.push_back(word);
        // The pointers refer to the strings in arguments, which must be complete by now and stay
        // unchanged until sox has started.
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, m_log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t child = 0;
        const int error = posix_spawnp(&child, "sox", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0)
            throw std::runtime_error(fmt::format("cannot run sox: {}", std::strerror(error)));
        if (int status = 0; waitpid(child, &status, 0) < 0 || status != 0) {
            const std::string log = ReadFile(m_log);
            throw std::runtime_error(fmt::format("sox refused '{}': {}", effects, log.substr(0, log.find('\n'))));
        }
    }

    fs::path m_raw;
    fs::path m_log;
};

/// One partial of one strike, ready for sox.
struct Layer {
    std::string command;
    double start, gain, attack, decay;
};

// A strike gives one layer for each row with its voice: a bell at 440 becomes layers at 440.00,
// 880.00 and 1764.40. A voice found in no row adds nothing.
std::vector<Layer> LayersOf(const Score& score)
{
    std::vector<Layer> layers;
    for (const Strike& strike : score.strikes) {
        for (const Partial& partial : kPartials) {
            if (strike.voice != partial.voice)
                continue;
            const std::string pitch = fmt::format("{:.2f}", strike.pitch * partial.ratio);
            const std::string glide = strike.pitch == strike.endPitch
                                          ? pitch
                                          : fmt::format("{}-{:.2f}", pitch, strike.endPitch * partial.ratio);
            // Rows without a placeholder, such as the kick, ignore the strike's pitch. Filters use
            // {1}, as they take one frequency and not a glide.
            const std::string source = fmt::format(fmt::runtime(partial.source), glide, pitch);
            layers.push_back({fmt::format("synth {:.4f} {} {}", strike.length, source, strike.effects), strike.start,
                              strike.gain * partial.gain, partial.attack, partial.decay});
        }
    }
    return layers;
}

double Peak(const Samples& samples)
{
    // The lower limit keeps a silent wave from causing a division by zero in the callers.
    double peak = 1e-6;
    for (float sample : samples)
        peak = std::max<double>(peak, std::abs(sample));
    return peak;
}

/// The root mean square of the loudest stretch.
double Loudness(const Samples& samples)
{
    // 0.08 * 44100 = 3528 samples. energy is a running sum: each step adds the newest square and
    // drops the one that leaves the window. A sound shorter than the window is still divided by
    // all of it and counts as quieter.
    const size_t window = SampleCount(kLoudnessWindow);
    double energy = 0, most = 1e-9;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window)
            energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / window);
}

void AddLayer(Samples& mix, const Layer& layer, const Samples& wave, bool wraps)
{
    const size_t first = SampleCount(layer.start);
    // A loop has a fixed size, and layers that pass its end go on at its start; otherwise the mix
    // grows to fit.
    if (!wraps)
        mix.resize(std::max(mix.size(), first + wave.size()));
    const double count = wave.size();
    // At least 2 ms, about 88 samples, so that a layer does not start with a click.
    const double attack = std::max(layer.attack * count, kRate * 0.002);
    // Dividing by the wave's own peak makes the gains in kPartials comparable, whatever the
    // filters did to the level.
    const double gain = layer.gain / Peak(wave);
    for (size_t i = 0; i < wave.size(); ++i) {
        // Rises in a straight line, then falls as a power of the time left. Half-way down the
        // fall, decay 2 leaves 0.25, and decay 0 leaves 1.
        const double level = i < attack ? i / attack : std::pow((count - i) / (count - attack), layer.decay);
        // The last 0.02 * 44100 = 882 samples fade out even where decay is 0, so a held level does
        // not break off.
        const double release = std::min(1.0, (count - i) / (kRelease * kRate));
        mix[(first + i) % mix.size()] += static_cast<float>(wave[i] * gain * level * release);
    }
}

Samples Mix(const Score& score, const std::vector<Layer>& layers, const Sox& sox)
{
    Samples mix(SampleCount(score.loopLength));
    const bool wraps = !mix.empty();
    // Layers with the same command share one wave, so a repeated note runs sox once; start, gain
    // and envelope come later in AddLayer.
    std::map<std::string, Samples> waves;
    for (const Layer& layer : layers) {
        auto [wave, isNew] = waves.try_emplace(layer.command);
        if (isNew)
            wave->second = sox.Generate(layer.command);
        AddLayer(mix, layer, wave->second, wraps);
    }
    // A loudness of 0.34 at volume 1 asks for a gain of 0.17 / 0.34 = 0.5. A peak of 2 allows only
    // 0.85 / 2 = 0.425, and the smaller one wins.
    const double gain = std::min(score.volume * kLoudness / Loudness(mix), kCeiling / Peak(mix));
    for (float& sample : mix)
        sample *= static_cast<float>(gain);
    return mix;
}

/// The mix's effects, with room for their tail; a loop is played twice so that its start hears its end.
std::string FinalEffects(const Score& score)
{
    if (score.effects.empty())
        return "";
    // trim skips the first pass and keeps the second: for 2 seconds, 'trim 88200s 88200s'.
    // Counting in samples matches the length of the mix.
    if (score.loopLength > 0)
        return fmt::format("repeat 1 {0} channels 1 trim {1}s {1}s", score.effects, SampleCount(score.loopLength));
    // Fading in the reversed sound fades out its end without having to know its length.
    return fmt::format("pad 0 {0} {1} channels 1 reverse fade t {0} reverse", kEffectTail, score.effects);
}

// Edits to kPartials change the layer text and with it the key. kLoudness, kLoudnessWindow,
// kCeiling and kRelease are not in the text, so changing them needs a new kMixerVersion.
std::string CacheKey(const Score& score, const std::vector<Layer>& layers)
{
    std::string text = fmt::format("{} {} {} {}", kMixerVersion, score.volume, score.loopLength, FinalEffects(score));
    for (const Layer& layer : layers)
        text += fmt::format("|{} {} {} {} {}", layer.command, layer.start, layer.gain, layer.attack, layer.decay);
    char digest[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const uint8_t*>(text.data()), text.size(), digest);
}

} // namespace

bool IsVoice(const std::string& name)
{
    return std::ranges::any_of(kPartials, [&](const Partial& partial) { return name == partial.voice; });
}

std::string Synthesize(const Score& score, const fs::path& cacheDir)
{
    const std::vector<Layer> layers = LayersOf(score);
    const fs::path file = cacheDir / (CacheKey(score, layers) + ".ogg");
    if (!fs::exists(file)) {
        fs::create_directories(cacheDir);
        // Written aside and renamed, so that an interrupted run leaves no half a clip in the cache.
        const fs::path scratch = fmt::format("{}.{}", file.string(), getpid());
        const Sox sox(scratch);
        sox.Encode(Mix(score, layers, sox), FinalEffects(score), scratch);
        fs::rename(scratch, file);
    }
    return ReadFile(file);
}

} // namespace kivra
