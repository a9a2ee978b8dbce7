#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kivra {

/// One note of one voice.
struct Strike {
    std::string voice;
    double pitch = 440;    ///< Hz; for the noise voices, where the filter sits.
    double endPitch = 440; ///< Differs from `pitch` in a glide.
    double start = 0;
    double length = 0;
    double gain = 1;
    std::string effects; ///< sox effects, applied before the envelope.
};

/// Everything that decides how a clip sounds.
struct Score {
    std::vector<Strike> strikes;
    double volume = 1;
    double loopLength = 0; ///< When set, whatever rings past it wraps round to the start.
    std::string effects;   ///< sox effects for the whole mix.
};

bool IsVoice(const std::string& name);

/// The score as an Ogg Vorbis file, from the cache when it was rendered before. Throws when sox fails.
std::string Synthesize(const Score& score, const std::filesystem::path& cacheDir);

} // namespace kivra
