/*
 * Converts the catalogue to and from its file form: a CRC, then a body of signature, bundles and
 * entries. Write builds the body first, because the CRC in front covers all of it. Read loads the
 * file and has Decode check the CRC and signature before it builds anything. Writing and reading
 * must keep the same field order.
 */
#include "engine/assets/Catalogue.h"

#include "engine/assets/Bytes.h"
#include "engine/assets/Files.h"

namespace kivra {
namespace {

constexpr std::string_view kSignature = "kivra catalogue 1";

void WriteOptions(ByteWriter& writer, const BundleOptions& options)
{
    writer.Text(options.name);
    writer.Text(options.hash);
    writer.Count(options.crc);
    writer.Count(options.size);
    writer.Number(options.timeout);
    writer.Count(options.retryCount);
    writer.Count(options.readLocalWithRequests);
    writer.Count(options.clearOtherVersions);
}

BundleOptions ReadOptions(ByteReader& reader)
{
    // Braced initialisers run from left to right, so these reads follow the order in WriteOptions.
    return {.name = std::string(reader.Text()),
            .hash = std::string(reader.Text()),
            .crc = uint32_t(reader.Count()),
            .size = int64_t(reader.Count()),
            .timeout = float(reader.Number()),
            .retryCount = int(reader.Count()),
            .readLocalWithRequests = reader.Count() != 0,
            .clearOtherVersions = reader.Count() != 0};
}

Catalogue Decode(std::string_view bytes, const std::string& folder)
{
    ByteReader reader(bytes);
    const uint64_t crc = reader.Count();
    // Rest must be taken before Text moves the reader on, since the CRC covers the signature too.
    if (crc != Crc32(reader.Rest()) || reader.Text() != kSignature)
        throw DamagedBytes();

    Catalogue catalogue;
    for (uint64_t left = reader.Count(); left > 0; --left)
        catalogue.bundles.push_back(
            {fmt::format("{}/{}", folder, reader.Text()), std::string(reader.Text()), ReadOptions(reader)});
    for (uint64_t left = reader.Count(); left > 0; --left) {
        std::string address(reader.Text());
        Catalogue::Entry entry{std::string(reader.Text()), reader.Count(), reader.Count() != 0};
        // An index beyond the list is refused here, so every entry of a decoded catalogue names an
        // existing bundle.
        if (entry.bundle >= catalogue.bundles.size())
            throw DamagedBytes();
        // Entries were written in map order, so each new one belongs at the end and the hint saves
        // the search.
        catalogue.entries.emplace_hint(catalogue.entries.end(), std::move(address), std::move(entry));
    }
    return catalogue;
}

} // namespace

std::string Catalogue::Write() const
{
    ByteWriter writer;
    writer.Text(kSignature);
    writer.Count(bundles.size());
    for (const BundleLocation& bundle : bundles) {
        writer.Text(bundle.path);
        writer.Text(bundle.provider);
        // Missing options are written as defaults, so a location that had none comes back with
        // default options.
        WriteOptions(writer, bundle.options.value_or(BundleOptions()));
    }
    writer.Count(entries.size());
    for (const auto& [address, entry] : entries) {
        writer.Text(address);
        writer.Text(entry.key);
        writer.Count(entry.bundle);
        writer.Count(entry.isTemplate);
    }
    const std::string body = writer.Take();
    ByteWriter header;
    header.Count(Crc32(body));
    return header.Take() + body;
}

Catalogue Catalogue::Read(const std::string& folder)
{
    const std::string path = fmt::format("{}/{}", folder, kFileName);
    const std::optional<std::string> bytes = ReadFile(path);
    if (!bytes)
        throw std::runtime_error(fmt::format("The catalogue {} cannot be read", path));
    try {
        return Decode(*bytes, folder);
    } catch (const DamagedBytes&) {
        // DamagedBytes does not know the file, so it is replaced by an error that names the path.
        throw std::runtime_error(fmt::format("The catalogue {} is damaged", path));
    }
}

} // namespace kivra
