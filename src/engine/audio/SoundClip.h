#pragma once

#include "engine/scene/Schema.h"

struct Mix_Chunk;

namespace kivra {

/// A recording: a WAV or Ogg Vorbis file, decoded when it is first heard.
class SoundClip final : public Asset {
public:
    static void Describe(Schema<SoundClip>& schema);

    SoundClip() = default;
    explicit SoundClip(std::string file) : m_file(std::move(file)) {}

    /// The last word of its key.
    std::string Name() const;
    /// In seconds; 0 for a file that cannot be read.
    float Length() const;
    /// Empty without an audio device.
    std::shared_ptr<Mix_Chunk> Samples();

private:
    std::string m_file;
    std::shared_ptr<Mix_Chunk> m_samples;
};

/// A field that names a clip. An empty one is silence.
using Sound = std::shared_ptr<SoundClip>;

} // namespace kivra
