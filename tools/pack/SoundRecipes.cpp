/*
 * Reads text recipes for effects and songs and has them synthesized into clips. RenderSoundRecipes
 * joins the file's lines and parses each inside `attempt`, which turns a thrown Fail into an error
 * with its line number. An effect line becomes a Score of its own, while the lines of a song
 * gather in a Song that ToScore turns into a single Score at the end. Both notations build their
 * strikes through AddChord, and Synthesize renders the Score with the cache folder at hand.
 */
#include "tools/pack/SoundRecipes.h"

#include "tools/pack/Synthesizer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace kivra {
namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

constexpr double kMusicVolume = 0.6;
constexpr double kRingOn = 1.15; // A note sounds a little into the next one.

/// A recipe line, `head: body`, with the indented lines that continue it.
struct Line {
    int number;
    std::string text;

    Words Head() const;
    // Without a colon this would return the whole text; Head is what checks for one, so call it
    // first.
    std::string Body() const { return text.substr(text.find(':') + 1); }
};

[[noreturn]] void Fail(const std::string& reason)
{
    throw std::runtime_error(reason);
}

Words Split(const std::string& text, char separator = ' ')
{
    Words words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) {
        // Blank pieces are dropped, so repeated separators do no harm. A silent bar therefore has
        // to be written as ".", or it vanishes.
        if (word.find_first_not_of(' ') != std::string::npos)
            words.push_back(word);
    }
    return words;
}

Words Line::Head() const
{
    const Words head = Split(text.substr(0, text.find(':')));
    if (head.empty() || text.find(':') == std::string::npos)
        Fail("expected 'name: recipe'");
    return head;
}

std::vector<Line> ReadLines(const fs::path& file)
{
    std::vector<Line> lines;
    std::ifstream stream(file);
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        ++number;
        const size_t first = text.find_first_not_of(' ');
        if (first == std::string::npos || text[first] == '#')
            continue;
        // The added bar separates layers in an effect and bars in a track. Errors in a
        // continuation carry the number of the line it continues.
        if (first > 0 && !lines.empty())
            lines.back().text += " |" + text;
        else
            lines.push_back({number, text});
    }
    return lines;
}

double Number(const std::string& word)
{
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be read, so "3x" fails. Zero fails too, which makes it impossible to
    // write an option's default of 0 explicitly.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value) || value <= 0)
        Fail(fmt::format("'{}' is not a positive number", word));
    return value;
}

/// Hertz, or a note such as C4, F#5 or Bb3.
double Pitch(const std::string& word)
{
    // A letter's position is its semitone above C: D is 2, F is 5, B is 11. The dots stand for the
    // semitones between, and a word that starts with one is read as a number.
    const size_t letter = word.empty() ? std::string::npos : std::string_view("C.D.EF.G.A.B").find(word[0]);
    if (letter == std::string::npos || word[0] == '.')
        return Number(word);
    // What lies between the letter and the last digit, so octaves have one digit: "C10" fails on
    // the accidental "1".
    const std::string accidental = word.substr(1, word.size() - 2);
    if (!std::isdigit(word.back()) || (!accidental.empty() && accidental != "#" && accidental != "b"))
        Fail(fmt::format("'{}' is not a note", word));
    const int semitone = static_cast<int>(letter) + (accidental == "#") - (accidental == "b");
    constexpr int kConcertA = 4 * 12 + 9;
    // F#5 is 5 * 12 + 6 - 57 = 9 semitones above A4, about 740 Hz; C4 is 9 below, about 261.6 Hz.
    return 440 * std::exp2(((word.back() - '0') * 12 + semitone - kConcertA) / 12.0);
}

const std::string& Voice(const std::string& word)
{
    if (!IsVoice(word))
        Fail(fmt::format("unknown voice '{}'", word));
    return word;
}

/// Removes `name N` from the words.
double TakeOption(Words& words, const char* name, double fallback)
{
    const auto found = std::ranges::find(words, name);
    if (found == words.end())
        return fallback;
    // Throws when the name is the last word, so the erase below always has two words to remove.
    const double value = Number(found + 1 == words.end() ? "" : found[1]);
    words.erase(found, found + 2);
    return value;
}

/// Adds a pitch, a glide (`a/b`) or a chord (`a+b+c`).
void AddChord(Score& score, Strike strike, const std::string& chord)
{
    // "C4/C5+E4" adds two strikes at the same time, one gliding from C4 to C5 and one steady on
    // E4. `strike` is a copy, so the caller's stays as it was.
    for (const std::string& note : Split(chord, '+')) {
        const size_t slash = note.find('/');
        strike.pitch = Pitch(note.substr(0, slash));
        strike.endPitch = slash == std::string::npos ? strike.pitch : Pitch(note.substr(slash + 1));
        score.strikes.push_back(strike);
    }
}

void AddEffectLayer(Score& score, Words words)
{
    Strike strike;
    // Options are taken out first, wherever they stand, so that the fixed positions below hold:
    // voice, pitch, seconds, then effects.
    strike.start = TakeOption(words, "at", 0);
    strike.gain = TakeOption(words, "level", 1);
    const double step = TakeOption(words, "step", 0.07);
    if (words.size() < 3)
        Fail("a layer is 'voice pitch seconds'");
    strike.voice = Voice(words[0]);
    strike.length = Number(words[2]);
    strike.effects = fmt::format("{}", fmt::join(words.begin() + 3, words.end(), " "));
    // Commas make a sequence: "C4,E4,G4" starts at 0, 0.07 and 0.14 s by default. Each chord keeps
    // the full length, so they may overlap.
    for (const std::string& chord : Split(words[1], ',')) {
        AddChord(score, strike, chord);
        strike.start += step;
    }
}

Score ReadEffect(const Line& line)
{
    Score score;
    Words head = line.Head();
    // The first word is the effect's name; whatever is left once the options are taken is an
    // error.
    head.erase(head.begin());
    score.volume = TakeOption(head, "volume", 1);
    score.loopLength = TakeOption(head, "loop", 0);
    if (!head.empty())
        Fail(fmt::format("unknown option '{}'", head.front()));

    const std::string body = line.Body();
    const size_t arrow = body.find('>');
    // Effects after '>' apply to the whole score, while those at the end of a layer stay with its
    // strikes.
    if (arrow != std::string::npos)
        score.effects = body.substr(arrow + 1);
    for (const std::string& layer : Split(body.substr(0, arrow), '|'))
        AddEffectLayer(score, Split(layer));
    if (score.strikes.empty())
        Fail("the recipe is empty");
    return score;
}

/// Collects a song's lines. Each bar lasts four beats, shared evenly among its steps.
class Song {
public:
    void Read(const Line& line)
    {
        const Words head = line.Head();
        const Words body = Split(line.Body());
        if (head[0] == "tempo")
            m_barLength = 4 * 60 / Number(body.empty() ? "" : body[0]);
        else if (head[0] == "effects")
            m_effects = line.Body();
        else
            ReadTrack(Voice(head[0]), head.size() > 1 ? Number(head[1]) : 1, Split(line.Body(), '|'));
    }

    Score ToScore() const
    {
        if (m_tracks.empty())
            Fail("the song has no track");
        const size_t bars = std::ranges::max(m_tracks, {}, &Track::bars).bars;
        Score score{{}, kMusicVolume, bars * m_barLength, m_effects};
        for (const Track& track : m_tracks) {
            // The longest track sets the length and shorter ones repeat to fill it: 2 bars fit 8
            // four times, 3 do not fit. No track has 0 bars, as ReadTrack refuses that.
            if (bars % track.bars != 0)
                Fail(fmt::format("a track of {} bars does not repeat evenly in {}", track.bars, bars));
            for (size_t first = 0; first < bars; first += track.bars) {
                for (Strike strike : track.notes.strikes) {
                    // Bars become seconds only here, so `tempo` may come after the tracks. At
                    // tempo 120 a bar lasts 2 s: a note at 0.5 in a repeat from bar 2 starts at 5
                    // s, and a length of 0.25 sounds for 0.575 s.
                    strike.start = (first + strike.start) * m_barLength;
                    strike.length *= m_barLength * kRingOn;
                    score.strikes.push_back(strike);
                }
            }
        }
        return score;
    }

private:
    struct Track {
        size_t bars;
        Score notes; ///< Timed in bars.
    };

    void ReadTrack(const std::string& voice, double gain, const Words& bars)
    {
        if (bars.empty())
            Fail("the track is empty");
        Track track{bars.size(), {}};
        std::vector<Strike>& strikes = track.notes.strikes;
        // Where the strikes of the latest step begin; a "-" lengthens everything from here on.
        size_t held = 0;
        for (size_t bar = 0; bar < bars.size(); ++bar) {
            const Words steps = Split(bars[bar]);
            const double length = 1.0 / steps.size();
            for (size_t i = 0; i < steps.size(); ++i) {
                if (steps[i] == "-") {
                    // Holds may cross bars: in "C4 | - D4" the C4 lasts 1 + 0.5 bars. After a rest
                    // there is nothing from `held` on, so the rest simply goes on.
                    std::for_each(strikes.begin() + held, strikes.end(), [&](Strike& note) { note.length += length; });
                    continue;
                }
                held = strikes.size();
                if (steps[i] != ".")
                    AddChord(track.notes, {voice, 0, 0, bar + i * length, length, gain, ""},
                             steps[i] == "x" ? "A4" : steps[i]);
            }
        }
        m_tracks.push_back(std::move(track));
    }

    double m_barLength = 2;
    std::string m_effects;
    std::vector<Track> m_tracks;
};

} // namespace

bool IsSoundRecipe(const fs::path& file)
{
    return file.extension() == ".sounds" || file.extension() == ".song";
}

std::vector<RenderedSound> RenderSoundRecipes(const fs::path& file, const fs::path& cacheDir,
                                              std::vector<std::string>& errors)
{
    // The caller may pass a list that already has errors from other files; only new ones must stop
    // this song.
    const size_t earlierErrors = errors.size();
    const auto attempt = [&](int line, auto work) {
        try {
            work();
        } catch (const std::exception& error) {
            errors.push_back(fmt::format("{}:{}: {}", file.string(), line, error.what()));
        }
    };

    std::vector<RenderedSound> sounds;
    if (file.extension() == ".song") {
        Song song;
        for (const Line& line : ReadLines(file))
            attempt(line.number, [&] { song.Read(line); });
        if (errors.size() == earlierErrors)
            attempt(1, [&] { sounds.push_back({file.stem(), 1, Synthesize(song.ToScore(), cacheDir)}); });
        return sounds;
    }
    for (const Line& line : ReadLines(file)) {
        // Effects stand alone, so a bad one is reported and left out while the others are still
        // rendered.
        attempt(line.number, [&] {
            sounds.push_back({line.Head()[0], line.number, Synthesize(ReadEffect(line), cacheDir)});
        });
    }
    return sounds;
}

} // namespace kivra
