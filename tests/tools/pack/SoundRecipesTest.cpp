/*
 * Writes recipe files into a temporary folder, renders them and checks clip lengths, the reuse of
 * cached sounds and the error messages. Renders within one test share the folder, the cache and
 * the error list, so a later render meets what an earlier one left.
 */
#include "tools/pack/SoundRecipes.h"

#include "engine/audio/SoundClip.h"

#include <fstream>
#include <gmock/gmock.h>
#include <unistd.h>

namespace kivra {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class SoundRecipesTest : public testing::Test {
protected:
    SoundRecipesTest() { fs::create_directories(m_folder); }
    ~SoundRecipesTest() override { fs::remove_all(m_folder); }

    std::vector<RenderedSound> Render(const char* file, const char* text)
    {
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the renderer reads it.
        std::ofstream(m_folder / file) << text;
        return RenderSoundRecipes(m_folder / file, m_folder / "cache", m_errors);
    }

    static float LengthOf(const RenderedSound& sound) { return SoundClip(sound.bytes).Length(); }

    // The process id keeps parallel runs apart. Tests in one process reuse the path, so the
    // destructor has to remove the folder.
    fs::path m_folder = fs::temp_directory_path() / fmt::format("kivra-recipes-{}", getpid());
    std::vector<std::string> m_errors;
};

TEST_F(SoundRecipesTest, ClipsLastAsLongAsTheirRecipes)
{
    const auto effects = Render("a.sounds", "run: bell C5,E5,G5 0.2 step 0.1\n"
                                            "late: thump 200/80 0.1\n  noise 900 0.1 at 0.5 > reverb\n"
                                            "hum loop 0.25: hum 110 1 > reverb\n");
    const auto song = Render("tune.song", "tempo: 240\nflute: C5 - . E5 | C4+G4\nkick 0.5: x .\n");

    ASSERT_THAT(m_errors, ElementsAre());
    // The three notes start at 0, 0.1 and 0.2 and last 0.2 each, so the run ends at 0.4.
    EXPECT_NEAR(LengthOf(effects.at(0)), 0.4, 0.001);
    EXPECT_NEAR(LengthOf(effects.at(1)), 1.0, 0.001) << "with room for the reverberation";
    EXPECT_NEAR(LengthOf(effects.at(2)), 0.25, 0.001);
    EXPECT_EQ(song.at(0).name, "tune");
    // At tempo 240 a beat is 0.25 s and a bar of four beats 1 s, so two bars last 2 s. The kick's
    // single bar does not shorten the song.
    EXPECT_NEAR(LengthOf(song.at(0)), 2.0, 0.001);
}

TEST_F(SoundRecipesTest, OnlyAChangedRecipeIsRenderedAgain)
{
    Render("a.sounds", "beep: sine 440 0.1");
    // Overwrites the sound that the first render left in the cache, which shows whether a later
    // render read it back or made it anew.
    std::ofstream(fs::directory_iterator(m_folder / "cache")->path()) << "cached";

    EXPECT_EQ(Render("a.sounds", "renamed: sine 440 0.1").at(0).bytes, "cached");
    EXPECT_NE(Render("a.sounds", "beep: sine 441 0.1").at(0).bytes, "cached");
}

TEST_F(SoundRecipesTest, EveryMistakeIsReportedWithItsLine)
{
    const auto sounds = Render("a.sounds", "# comment\na: kazoo 440 1\nb: sine Cx4 1\nc: sine 440\ngood: sine 440 0.1\n"
                                           "d: sine 440 0.1 wobble\nno colon\n");
    Render("b.song", "flute: C4 | D4 | E4\nkick: x | .\n");

    // Only 'good' comes out; a faulty recipe does not stop the ones after it.
    EXPECT_EQ(sounds.size(), 1u);
    EXPECT_THAT(m_errors,
                ElementsAre(HasSubstr("a.sounds:2: unknown voice 'kazoo'"), HasSubstr(":3: 'Cx4' is not a note"),
                            HasSubstr(":4: a layer is"), HasSubstr(":6: sox refused"), HasSubstr(":7: expected"),
                            HasSubstr("b.song:1: a track of 2 bars")));
}

} // namespace
} // namespace kivra
