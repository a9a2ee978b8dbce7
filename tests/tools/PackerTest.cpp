/*
 * Packs small YAML sources into bundles, loads them back through Assets and checks what comes out,
 * which mistakes are reported and how damaged files are met. The fixture writes a valid bakery
 * into one temporary folder; a test may add sources before it calls Pack, which fills the other
 * folder and returns the problems. Tests of loading then need a World and a call to Assets::Mount
 * on the packed folder. The asset and components declared here are registered like any others, so
 * the packer checks their fields too.
 */
#include "tools/pack/Packer.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "game/core/boot/EncryptedBundleProvider.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace kivra {
namespace {

using testing::HasSubstr;

enum class Flavour { Sweet, Sour };

struct Recipe final : Asset {
    static void Describe(Schema<Recipe>& schema) { FIELD(eggs); }

    int eggs = 0;
};

struct Cake final : Component {
    static void Describe(Schema<Cake>& schema)
    {
        // Packing reports a Cake without a recipe. The fixture's cakes/base has none and passes
        // because it is abstract.
        REQUIRED(recipe);
        FIELD(flavour);
        FIELD(next);
    }

    std::shared_ptr<Recipe> recipe;
    Flavour flavour = Flavour::Sweet;
    Ref<SceneObject> next;
};

/// Known by its name.
struct Candle final : Component {
    // The packer holds every object with a Candle to this rule, using the name the object ends up
    // with.
    static void Describe(Schema<Candle>& schema) { schema.NameContains("candle"); }
};

REGISTER_ASSET(Recipe);
REGISTER_COMPONENT(Cake);
REGISTER_COMPONENT(Candle);

/// Packs a small bakery: two templates that refer to each other, a level and the asset they share.
class PackerTest : public testing::Test {
protected:
    PackerTest()
    {
        // The key comes from the path when there is no define. In the next file it is the folder
        // and the define together, without "templates": "a" becomes cakes/a. There b inherits its
        // recipe from a and changes only next, which closes the circle.
        source.Write("config/sponge.yaml", "{asset: Recipe, eggs: 3}");
        source.Write("templates/cakes/all.yaml",
                     "{define: base, abstract: true, Cake: {}}\n---\n"
                     "{define: a, extends: cakes/base, Cake: {recipe: config/sponge, next: cakes/b}}\n---\n"
                     "{define: b, extends: cakes/a, Cake: {next: cakes/a}}");
        source.Write("levels/kitchen.yaml", "children: {cake: cakes/a}");
    }

    ~PackerTest() override { EncryptedBundleResource::ClearLevelBundle("level-kitchen"); }

    // Compiles and writes even when there are mistakes, and hands them back instead of throwing;
    // an empty list means success. The cache lies in the source folder and goes away with it.
    std::vector<std::string> Pack()
    {
        Problems problems;
        Content content(problems, source / "cache");
        content.AddFolder(source.Path());
        Packer packer(content, problems);
        packer.Compile();
        packer.Write(packed.Path());
        unused = packer.UnusedClasses();
        return problems.Messages();
    }

    /// The file cut short at every length, and with each of its bytes changed.
    std::vector<std::string> Damaged(std::string_view file) const
    {
        const std::string whole = ReadFile(packed / file).value();
        std::vector<std::string> versions;
        // Two versions per byte, so 100 bytes give 200. The first is an empty file, and XOR with a
        // value other than zero is sure to change the byte. The change is made to the new copy, so
        // whole stays intact.
        for (size_t i = 0; i < whole.size(); ++i) {
            versions.push_back(whole.substr(0, i));
            versions.emplace_back(whole)[i] ^= 0x55;
        }
        return versions;
    }

    TempFolder source;
    TempFolder packed;
    std::vector<std::string> unused;
};

TEST_F(PackerTest, PackedContentLoadsByKeyOnly)
{
    ASSERT_THAT(Pack(), testing::IsEmpty());
    EXPECT_THAT(unused, testing::AllOf(testing::Contains("Sprite"), testing::Not(testing::Contains("Cake"))));
    // The field's name cannot be read as plain text in the bundle.
    EXPECT_THAT(*ReadFile(packed / "config.bundle"), testing::Not(HasSubstr("eggs")));

    World world;
    Assets::Mount(packed.Path());
    const Ref<Cake> cake = Assets::Template("level-kitchen")->GetInChildren<Cake>();
    // One level, two keys: both lead to the same object, not to equal copies.
    EXPECT_EQ(Assets::Template("level-kitchen"), Assets::Template("levels/kitchen"));
    EXPECT_EQ(cake->recipe, Assets::Get<Recipe>("config/sponge"));
    EXPECT_EQ(cake->recipe->eggs, 3);
    // From a to b and back to the very same a, so a circle of templates is joined up and not built
    // again.
    EXPECT_EQ(cake->next->Get<Cake>()->next, Assets::Template("cakes/a"));
    // An abstract template, an asset that is no template, and two ways to write a file path. Each
    // gives an empty result without raising a fault.
    for (const std::string& key : {std::string("cakes/base"), std::string("config/sponge"), std::string("../catalogue"),
                                   packed / "cakes.bundle"})
        EXPECT_FALSE(Assets::Template(key)) << key;
    EXPECT_EQ(Faults::Count(), 0);
}

TEST_F(PackerTest, LoadingTakesAFrameAndAClearedLevelIsBuiltAfresh)
{
    Pack();
    World world;
    Assets::Mount(packed.Path());
    const Wait load = Assets::Load("level-kitchen");
    EXPECT_FALSE(load.condition());
    // An unknown key counts as finished at once, so that waiting for it cannot last forever.
    EXPECT_TRUE(Assets::Load("nothing").condition());
    world.Step();
    EXPECT_TRUE(load.condition());

    const Ref<SceneObject> level = Assets::Template("level-kitchen");
    const Ref<SceneObject> cake = Assets::Template("cakes/a");
    EncryptedBundleResource::ClearLevelBundle("level-kitchen");
    world.Step();
    // The old Ref reads as empty after the clear, while the cake, which the level only refers to,
    // lives on. Asking again builds a new level.
    EXPECT_FALSE(level);
    EXPECT_TRUE(cake);
    EXPECT_TRUE(Assets::Template("level-kitchen"));
}

TEST_F(PackerTest, OneRunReportsEveryMistakeWithItsLine)
{
    const std::pair<const char*, const char*> mistakes[] = {
        {"Pie: {}", "Pie"},
        {"extends: cakes/a, Cake: {icing: 1}", "icing"},
        {"extends: cakes/a, Cake: {flavour: Salty}", "Salty"},
        {"extends: cakes/a, Cake: {next: ./crumb}", "crumb"},
        {"Cake: {recipe: config/stone}", "config/stone"},
        {"Cake: {}", "recipe"},
        {"asset: Recipe, eggs: many", "number"},
        {"asset: Menu", "Menu"},
    };
    std::string text;
    for (size_t i = 0; i < std::size(mistakes); ++i)
        text += fmt::format("--- {{define: bad{}, {}}}\n", i, mistakes[i].first);
    source.Write("bad.yaml", text);
    source.Write("broken.yaml", "tag: a\n  b: [");
    // Yields the key cakes/a a second time, since "templates" is no part of the fixture's key.
    source.Write("cakes/a.yaml", "tag: twin");

    const std::vector<std::string> problems = Pack();
    for (size_t i = 0; i < std::size(mistakes); ++i)
        EXPECT_THAT(problems, testing::Contains(
                                  testing::ContainsRegex(fmt::format("bad.yaml:{}: .*{}", i + 1, mistakes[i].second))));
    EXPECT_THAT(problems, testing::Contains(HasSubstr("broken.yaml:2: ")));
    EXPECT_THAT(problems, testing::Contains(HasSubstr("'cakes/a' is already defined")));
}

TEST_F(PackerTest, ANameThatAClassNeedsIsCheckedWhereTheNameIsGiven)
{
    source.Write("templates/candles/all.yaml",
                 "{define: tall, name: tall-candle, Candle: {}}\n---\n{define: short, Candle: {}}");
    source.Write("levels/table.yaml", "children:\n"
                                      "  first: candles/tall\n"
                                      "  second: {extends: candles/tall, name: wick}\n"
                                      "  third-candle: {extends: candles/tall}\n"
                                      "  fourth: {extends: candles/tall, name: candle-4}\n"
                                      "  fifth: {extends: candles/tall, at: [1, 0]}\n");
    // The name that counts is the child's own or else its key, not the one inside the template:
    // "first" is refused although tall is named tall-candle. Both third-candle, by its key, and
    // candle-4, by its name, pass.
    const auto refused = [](std::string_view at, std::string_view name) {
        return HasSubstr(fmt::format(R"({}: Candle needs "candle" in its object's name, which is "{}")", at, name));
    };
    EXPECT_THAT(Pack(),
                testing::UnorderedElementsAre(refused("all.yaml:3", "short"), refused("table.yaml:2", "first"),
                                              refused("table.yaml:3", "wick"), refused("table.yaml:6", "fifth")));
}

TEST_F(PackerTest, ADamagedCatalogueIsRefusedByName)
{
    Pack();
    for (const std::string& bytes : Damaged("catalogue")) {
        // Every version replaces the one before, so a single fault is tested at a time.
        packed.Write("catalogue", bytes);
        EXPECT_THAT([&] { Catalogue::Read(packed.Path()); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(packed / "catalogue")));
    }
}

TEST_F(PackerTest, ADamagedBundleLoadsNothingAndIsNamed)
{
    Pack();
    // A capture still receives messages at this level, so the check below works while the many
    // expected errors stay out of the output.
    Log::SetLevel(Log::Level::Off);
    for (const std::string& bytes : Damaged("config.bundle")) {
        packed.Write("config.bundle", bytes);
        // A new World for each version, so nothing loaded in an earlier round can answer for this
        // one.
        World world;
        Log::Capture log;
        Assets::Mount(packed.Path());
        EXPECT_FALSE(Assets::Get("config/sponge"));
        EXPECT_TRUE(log.Contains(packed / "config.bundle"));
    }
    Log::SetLevel(Log::Level::Warning);
}

} // namespace
} // namespace kivra
