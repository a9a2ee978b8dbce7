#pragma once

#include "engine/base/Value.h"
#include "engine/scene/Ref.h"

namespace kivra {

class Reader;

/// One shared piece of content that is not a template: a picture, a clip, a rig, configuration.
/// A field refers to one as `std::shared_ptr<T>`. A class has a `Describe` and says REGISTER_ASSET in its source file.
class Asset {
public:
    virtual ~Asset() = default;

    const std::string& Key() const { return m_key; }
    /// Runs once the fields are read. Report what is wrong with `reader.Error(source, ...)`.
    virtual void OnLoaded(const Value& /*source*/, Reader& /*reader*/) {}

private:
    friend struct AssetType;
    std::string m_key;
};

/// A field that names an asset or template to be loaded later. The content compiler checks that it exists.
struct AssetKey {
    std::string key;

    explicit operator bool() const { return !key.empty(); }
    bool operator==(const AssetKey&) const = default;
};

/// How a registered asset class is made from content.
struct AssetType {
    std::string name;
    std::shared_ptr<Asset> (*make)();
    void (*readFields)(const Value& fields, Asset& asset, Reader& reader);

    /// Made and read in two steps, so that a store can know an asset before what it refers to refers back to it.
    std::shared_ptr<Asset> Create(std::string key) const;
    void Read(const Value& fields, Asset& asset, Reader& reader) const;

    static bool Register(AssetType type);
    static const AssetType* Find(std::string_view name);
};

/// Where the keys in content lead. Unknown keys give empty results.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    virtual bool Contains(std::string_view key) = 0;
    virtual std::shared_ptr<Asset> FindAsset(std::string_view key) = 0;
    virtual Ref<SceneObject> FindTemplate(std::string_view key) = 0;
};

} // namespace kivra
