#pragma once

#include "engine/base/Standard.h"

namespace kivra {

/// How a bundle is fetched and checked.
struct BundleOptions {
    std::string name;
    std::string hash;
    uint32_t crc = 0;
    int64_t size = 0;
    /// Seconds without a new byte after which a request is given up; 0 waits for ever.
    float timeout = 0;
    int retryCount = 0;
    bool readLocalWithRequests = false;
    bool clearOtherVersions = false;
};

struct BundleLocation {
    /// In the catalogue file, relative to its folder.
    std::string path;
    std::string provider;
    std::optional<BundleOptions> options;
};

/// The list of every asset key and the bundle that holds it. Keys never become file paths.
struct Catalogue {
    static constexpr std::string_view kFileName = "catalogue";

    struct Entry {
        /// Differs from the key it is listed under for an asset's second address.
        std::string key;
        size_t bundle = 0;
        bool isTemplate = false;
    };

    std::vector<BundleLocation> bundles;
    std::map<std::string, Entry, std::less<>> entries;

    std::string Write() const;
    /// Throws std::runtime_error, naming the file, when it is missing or damaged.
    static Catalogue Read(const std::string& folder);
};

} // namespace kivra
