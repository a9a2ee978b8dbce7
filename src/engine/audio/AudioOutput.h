#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;

namespace kivra {

/// The sound card, open while this object lives. Without one, or without a device, the game plays silently.
class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    static bool IsOpen();

    /// Decodes a WAV or Ogg Vorbis file for the open device; empty when that fails.
    static std::shared_ptr<Mix_Chunk> Decode(const std::string& bytes);
};

/// One mixer channel playing one clip, until it is destroyed. Does nothing when no channel could be had.
class Voice {
public:
    Voice(std::shared_ptr<Mix_Chunk> samples, bool loop, float gain, float pan);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// `gain` is 0 to 1, `pan` -1 (left) to 1 (right).
    void SetLevel(float gain, float pan);
    void SetPaused(bool paused);

private:
    bool IsLive() const;

    std::shared_ptr<Mix_Chunk> m_samples;
    int m_channel = -1;
};

} // namespace kivra
