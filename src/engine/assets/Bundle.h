#pragma once

#include "engine/base/Standard.h"

namespace kivra {

/// The encoded assets of one bundle file, by key. An asset is decoded only when someone asks for it.
class Bundle {
public:
    static std::string Write(const std::map<std::string, std::string>& assets);
    /// Empty when the bytes are no bundle or have another CRC. A CRC of 0 is not checked.
    static std::shared_ptr<Bundle> Load(std::string bytes, uint32_t crc);

    std::optional<std::string_view> Find(std::string_view key) const;

    /// Frees the bytes; the asset store then drops everything it made from them.
    void Unload();
    bool IsLoaded() const { return !m_bytes.empty(); }

private:
    std::string m_bytes;
    std::unordered_map<std::string_view, std::string_view> m_assets;
};

} // namespace kivra
