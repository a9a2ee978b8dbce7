/*
 * Holds a sound file as it was packed, works out its length from the headers alone, and decodes it
 * on demand. Length chooses the Ogg or WAV parser by the first four bytes, and both read fields
 * through NumberAt. Samples needs an open device, but Length does not, so timing works in silence
 * too.
 */
#include "engine/audio/SoundClip.h"

#include "engine/audio/AudioOutput.h"

namespace kivra {
namespace {

/// A little-endian number; 0 when it lies beyond the file.
uint64_t NumberAt(std::string_view file, size_t offset, size_t bytes)
{
    uint64_t number = 0;
    // The offset is tested first so that the subtraction cannot wrap. The loop starts at the
    // highest byte: 44 AC 00 00 gives 0xAC44, or 44100.
    if (offset <= file.size() && bytes <= file.size() - offset) {
        for (size_t i = bytes; i-- > 0;)
            number = number << 8 | static_cast<uint8_t>(file[offset + i]);
    }
    return number;
}

double Ratio(uint64_t amount, uint64_t perSecond)
{
    return perSecond > 0 ? static_cast<double>(amount) / perSecond : 0;
}

/// The last page counts the samples; the identification header holds their rate.
double OggLength(std::string_view file)
{
    const size_t header = file.find("\x01vorbis");
    if (header == file.npos)
        return 0;
    // The explicit 5 keeps the zero byte in the search text. With a count of 88200 and a rate of
    // 44100 the result is 2 seconds.
    return Ratio(NumberAt(file, file.rfind(std::string_view("OggS\0", 5)) + 6, 8), NumberAt(file, header + 12, 4));
}

double WavLength(std::string_view file)
{
    uint64_t bytesPerSecond = 0;
    // Chunks start after the 12-byte RIFF header, each with a four-byte name and a four-byte size.
    for (size_t chunk = 12; chunk + 8 <= file.size();) {
        const uint64_t size = NumberAt(file, chunk + 4, 4);
        if (file.substr(chunk, 4) == "fmt ")
            bytesPerSecond = NumberAt(file, chunk + 16, 4);
        if (file.substr(chunk, 4) == "data")
            return Ratio(std::min<uint64_t>(size, file.size() - chunk - 8), bytesPerSecond);
        // Chunks are padded to an even size: one of 5 bytes takes 8 + 5 + 1 = 14.
        chunk += 8 + size + size % 2;
    }
    return 0;
}

} // namespace

REGISTER_ASSET(SoundClip);

void SoundClip::Describe(Schema<SoundClip>& schema)
{
    schema.Required("bytes", &SoundClip::m_file);
    // Length doubles as the format test, so a file with no samples gets the message too.
    schema.Check([](const SoundClip& clip) { return clip.Length() > 0 ? "" : "not a WAV or Ogg Vorbis sound"; });
}

std::string SoundClip::Name() const
{
    // Without a slash, npos + 1 wraps to 0 and the whole key is the name.
    return Key().substr(Key().rfind('/') + 1);
}

float SoundClip::Length() const
{
    if (m_file.starts_with("OggS"))
        return static_cast<float>(OggLength(m_file));
    return m_file.starts_with("RIFF") ? static_cast<float>(WavLength(m_file)) : 0;
}

std::shared_ptr<Mix_Chunk> SoundClip::Samples()
{
    // The result is kept for later calls; a failed decode is tried again next time.
    if (!m_samples && AudioOutput::IsOpen())
        m_samples = AudioOutput::Decode(m_file);
    return m_samples;
}

} // namespace kivra
