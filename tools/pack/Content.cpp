/*
 * Gathers files into one map of documents by key, reading each according to its kind. Everything
 * ends up in Add, where the first holder of a key wins. SVG sheets take a detour: AddFile only
 * hands them to the cutter, and CutSheets adds their pictures and figures once all files are
 * known. Resolve then gives the final value, sending YAML through the resolver, which looks
 * documents up in the same map.
 */
#include "tools/pack/Content.h"

#include "engine/assets/Files.h"
#include "tools/pack/SoundRecipes.h"
#include "tools/pack/Yaml.h"

namespace kivra {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kTemplatesFolder = "templates/";

std::string Sibling(const std::string& key, std::string_view name)
{
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the name stands alone.
    // 'ui/menu' with 'button' gives 'ui/button'.
    return key.substr(0, key.rfind('/') + 1).append(name);
}

Value::Map PictureFields(std::string bytes, const SheetPicture& frame)
{
    return {{"bytes", std::move(bytes)},
            {"pixelSize", Value::List{frame.box.width, frame.box.height}},
            {"pivot", Value::List(frame.pivot.begin(), frame.pivot.end())},
            {"border", Value::List(frame.slice.begin(), frame.slice.end())}};
}

} // namespace

Content::Content(Problems& problems, fs::path soundCache)
    : m_problems(problems),
      m_soundCache(std::move(soundCache)),
      m_sheets(problems),
      m_resolver(
          [this](std::string_view key) {
              // The lookup happens at the time of the call, so documents added after construction
              // are found.
              const auto found = m_documents.find(key);
              return found == m_documents.end() ? nullptr : &found->second.source;
          },
          problems)
{
}

void Content::AddFolder(const fs::path& folder, bool isBase)
{
    // The directory iterator promises no order. With sorted paths, the same file wins a duplicate
    // key on every run.
    std::set<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.insert(entry.path());
    for (const fs::path& file : files) {
        const std::string key = file.lexically_relative(folder).replace_extension();
        // 'templates/monsters/pig.yaml' gets the key 'monsters/pig', the same as
        // 'monsters/pig.yaml' would.
        AddFile(file, key.starts_with(kTemplatesFolder) ? key.substr(kTemplatesFolder.size()) : key, isBase);
    }
}

void Content::AddFile(const fs::path& file, const std::string& key, bool isBase)
{
    if (IsSoundRecipe(file)) {
        std::vector<std::string> errors;
        for (RenderedSound& sound : RenderSoundRecipes(file, m_soundCache, errors))
            AddAsset(Sibling(key, sound.name), "SoundClip", {{"bytes", std::move(sound.bytes)}}, file, sound.line,
                     isBase);
        // Sounds that did render are kept even when the file also has errors.
        for (std::string& error : errors)
            m_problems.Add(std::move(error));
        return;
    }
    const fs::path extension = file.extension();
    std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) {
        m_problems.Add(file.string(), 1, "the file cannot be read");
    } else if (extension == ".yaml") {
        for (Value& source : ParseYaml(*bytes, file.string(), m_problems)) {
            // Has to come before the source is moved away in the next step.
            const std::string ownKey = KeyOf(source, key);
            Add(ownKey, {std::move(source), true, isBase});
        }
    } else if (extension == ".svg") {
        m_sheets.Add(key, file, *bytes);
        // The sheet's pictures do not exist yet; CutSheets needs this to mark them as base later.
        if (isBase)
            m_baseSheets.insert(key);
    } else if (extension == ".png") {
        AddImage(key, file, std::move(*bytes), isBase);
    } else if (extension == ".wav" || extension == ".ogg" || extension == ".ttf") {
        AddAsset(key, extension == ".ttf" ? "Font" : "SoundClip", {{"bytes", std::move(*bytes)}}, file, 1, isBase);
    }
}

void Content::CutSheets()
{
    for (SheetPicture& picture : m_sheets.Split()) {
        // A picture follows the sheet named before its '#': 'hud#heart' is base when 'hud' is.
        const bool isBase = m_baseSheets.contains(picture.key.substr(0, picture.key.find('#')));
        AddAsset(picture.key, "Picture", PictureFields(std::move(picture.svg), picture), picture.file, picture.line,
                 isBase);
    }
    for (SheetFigure& figure : m_sheets.Figures())
        AddAsset(figure.key, "Figure", std::move(figure.fields), figure.file, figure.line,
                 m_baseSheets.contains(figure.key));
}

const Content::Document* Content::FindConcrete(std::string_view key) const
{
    const auto found = m_documents.find(key);
    return found == m_documents.end() || found->second.source["abstract"].AsBool() ? nullptr : &found->second;
}

Value Content::Resolve(const std::string& key)
{
    const Document& document = m_documents.at(key);
    // Assets that were not written in YAML are complete already and skip the resolver.
    return document.isWritten ? m_resolver.Resolve(key) : document.source;
}

std::string Content::KeyOf(const Value& source, const std::string& fileKey)
{
    const Value* name = source.Find("define");
    // A name that is not text, such as a number, is written out as JSON to serve as the key.
    return name ? Sibling(fileKey, name->IsText() ? name->AsText() : ToJson(*name)) : fileKey;
}

void Content::AddImage(const std::string& key, const std::string& file, std::string bytes, bool isBase)
{
    // The header has the width and the height at fixed places, most significant byte first.
    constexpr size_t kWidthAt = 16;
    constexpr size_t kHeightAt = 20;
    if (!bytes.starts_with("\x89PNG") || bytes.size() < kHeightAt + sizeof(uint32_t))
        return m_problems.Add(file, 1, "this is not a PNG image");
    const auto number = [&](size_t at) {
        uint32_t result = 0;
        // The bytes are taken as unsigned, since a negative char would overwrite the higher bits.
        // 0, 0, 1, 44 gives 1 * 256 + 44 = 300.
        for (const uint8_t byte : std::string_view(bytes).substr(at, sizeof result))
            result = result << 8 | byte;
        return float(result);
    };
    // The size has to be read before the bytes are moved into the asset.
    const SheetPicture frame{.box = {0, 0, number(kWidthAt), number(kHeightAt)}};
    AddAsset(key, "Picture", PictureFields(std::move(bytes), frame), file, 1, isBase);
}

void Content::AddAsset(const std::string& key, const char* className, Value::Map fields, const std::string& file,
                       int line, bool isBase)
{
    Value source(std::move(fields));
    source.Set("asset", className);
    source.SetOrigin(file, line);
    // Each field takes on the file and line of the whole, 'asset' included, so a problem found in
    // one can still be located.
    for (Value::Member& member : source.Members())
        member.value.CopyOrigin(source);
    Add(key, {std::move(source), false, isBase});
}

void Content::Add(const std::string& key, Document document)
{
    // The later document is dropped, and the problem is reported at its place together with the
    // origin of the earlier one.
    if (const auto earlier = m_documents.find(key); earlier != m_documents.end())
        m_problems.Add(document.source,
                       fmt::format("'{}' is already defined at {}", key, earlier->second.source.Origin()));
    else
        m_documents.emplace(key, std::move(document));
}

} // namespace kivra
