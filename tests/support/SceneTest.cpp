/*
 * Gives each test a world of its own, fed with the shipped content, the test content and documents
 * written in the test. YAML is parsed, resolved against the sources it extends, and then either
 * instantiated by Load or laid over the asset store by Define and DefineAs. Sources and overrides
 * are kept in the fixture rather than in the world, so they survive NewWorld. Mistakes in the YAML
 * throw at once, while faults that the engine records fail the test when the world ends.
 */
#include "tests/support/SceneTest.h"

#include "engine/assets/Application.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Files.h"
#include "engine/assets/PackedValue.h"
#include "tools/pack/Packer.h"
#include "tools/pack/Yaml.h"

#include <fmt/format.h>

namespace kivra {
namespace {

std::string TestContentFolder()
{
    return Application::Folder("test-content");
}

std::optional<Value> ShippedSource(std::string_view key)
{
    // Read on first use and then shared by all tests of the process; without the file, value()
    // throws.
    static const auto sources =
        Bundle::Load(ReadFile(fmt::format("{}/{}", TestContentFolder(), Packer::kSourcesFile)).value(), 0);
    const auto bytes = sources->Find(key);
    return bytes ? std::optional(UnpackValue(*bytes)) : std::nullopt;
}

void ThrowIfAny(const std::vector<std::string>& mistakes)
{
    if (!mistakes.empty())
        throw std::runtime_error(fmt::format("{}", fmt::join(mistakes, "\n")));
}

std::vector<Value> Parse(std::string_view yaml)
{
    Problems problems;
    std::vector<Value> documents = ParseYaml(yaml, "yaml", problems);
    ThrowIfAny(problems.Messages());
    return documents;
}

} // namespace

SceneTest::SceneTest()
{
    Journal::Enable(true);
    Clock::SetNow(kStartOfTest);
    NewWorld();
}

SceneTest::~SceneTest()
{
    EndWorld();
}

void SceneTest::NewWorld()
{
    EndWorld();
    m_world = std::make_unique<World>();
    Assets::Mount(Application::ContentFolder());
    Assets::Mount(TestContentFolder());
    // The asset store belongs to the world, so a new one has to be given the overrides again.
    for (const auto& [key, document] : m_overrides)
        World::Use<AssetStore>().Override(key, document);
}

void SceneTest::EndWorld()
{
    if (!m_world)
        return;
    // The world goes first, so that faults recorded while it is torn down are reported as well.
    m_world.reset();
    for (const std::string& fault : Faults::Messages())
        ADD_FAILURE() << "Fault: " << fault;
}

Ref<SceneObject> SceneTest::Load(std::string_view yaml, Ref<SceneObject> parent)
{
    const std::vector<Value> documents = Parse(yaml);
    // Written as i + 1 because size() - 1 would wrap around for an empty list; at() below then
    // throws for it.
    for (size_t i = 0; i + 1 < documents.size(); ++i)
        DefineDocument(documents[i]);
    Reader reader;
    const Ref<SceneObject> root = Templates::Load(Resolve(documents.at(documents.size() - 1), "scene"), reader);
    ThrowIfAny(reader.errors);
    return Instantiate(root, parent);
}

void SceneTest::Define(std::string_view yaml)
{
    for (const Value& source : Parse(yaml))
        DefineDocument(source);
}

void SceneTest::DefineAs(const std::string& key, std::string_view yaml)
{
    std::vector<Value> documents = Parse(yaml);
    documents.at(documents.size() - 1).Set("define", key);
    for (const Value& source : documents)
        DefineDocument(source);
}

void SceneTest::DefineDocument(const Value& source)
{
    const std::string key = source["define"].AsText();
    if (key.empty())
        throw std::runtime_error(source.Origin() + ": this document needs a 'define'");
    // An abstract document serves only as a base for others and is not laid over the store. A
    // level goes in under its address as well, so that both keys lead to the same document.
    if (!source["abstract"].AsBool()) {
        const Value document = Resolve(source, key);
        Override(key, document);
        if (const std::string address = Packer::LevelAddress(key); !address.empty())
            Override(address, document);
    }
    // A document that extends its own key is not kept as a source: it would become its own base,
    // and resolving anything built on it would go round in circles. Later documents extend the
    // earlier source instead.
    if (source["extends"].AsText() != key)
        m_sources[key] = source;
}

void SceneTest::Withhold(const std::string& key)
{
    // The empty override is remembered like the others, so it holds in later worlds too.
    Override(key, std::nullopt);
}

void SceneTest::Override(const std::string& key, std::optional<Value> document)
{
    World::Use<AssetStore>().Override(key, m_overrides[key] = std::move(document));
}

Value SceneTest::Resolve(const Value& source, std::string_view key)
{
    const auto findSource = [this](std::string_view base) -> const Value* {
        if (const auto known = m_sources.find(base); known != m_sources.end())
            return &known->second;
        // Moved into m_sources because the resolver gets a pointer, which must not refer to a
        // local of this call; the next lookup finds it there.
        std::optional<Value> shipped = ShippedSource(base);
        return shipped ? &m_sources.emplace(base, std::move(*shipped)).first->second : nullptr;
    };
    Problems problems;
    Value document = Resolver(findSource, problems).Resolve(source, key);
    ThrowIfAny(problems.Messages());
    return document;
}

Ref<SceneObject> SceneTest::Place(std::string_view key, Vec2 position, Ref<SceneObject> parent)
{
    const Ref<SceneObject> source = Assets::Template(key);
    if (!source)
        throw std::runtime_error(fmt::format("no template '{}'", key));
    // Only x and y come from the caller; the template keeps its depth.
    return Instantiate(source, Vec3(position, source->LocalPosition().z), parent);
}

SceneObject& SceneTest::Named(std::string_view path)
{
    // The first name is sought at any depth and the rest below it: for screen/controls/jump,
    // screen is found anywhere and then asked for controls/jump.
    const size_t slash = path.find('/');
    Ref<SceneObject> found = World::Current().Top().FindDescendant(path.substr(0, slash));
    if (found && slash != std::string_view::npos)
        found = found->Find(path.substr(slash + 1));
    if (!found)
        throw std::runtime_error(fmt::format("no object '{}' in the scene", path));
    return *found;
}

void SceneTest::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
        World::Current().Step();
}

void SceneTest::StepSeconds(float seconds)
{
    // Rounded to whole frames: at 60 a second, 0.33 seconds make 19.8 and so 20 frames.
    Step(int(std::lround(seconds * float(Clock::TargetFrameRate()))));
}

bool SceneTest::StepUntil(const std::function<bool()>& condition, float maxSeconds)
{
    // The condition is tested before the first frame and before each look at the deadline, so one
    // that already holds costs no frame and one that comes true on the last frame still counts.
    for (const double end = Clock::ExactRealTime() + maxSeconds; !condition(); Step())
        if (Clock::ExactRealTime() >= end)
            return false;
    return true;
}

void SceneTest::ExpectFault(std::string_view text)
{
    EXPECT_THAT(Faults::Messages(), testing::Contains(testing::HasSubstr(std::string(text))));
    // Drops all recorded faults, not just the expected one; left in place, it would fail the test
    // in EndWorld.
    Faults::Clear();
}

} // namespace kivra
