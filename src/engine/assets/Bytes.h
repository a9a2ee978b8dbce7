/*
 * Turns numbers and texts into a compact byte string and reads them back in the same order.
 * Nothing in the bytes marks a field's type, so reader and writer must make matching calls. Reads
 * go through the private Take, which checks the length and throws DamagedBytes when too little is
 * left.
 */
#pragma once

#include "engine/base/Standard.h"

#include <cstring>

namespace kivra {

/// Thrown by a read that the bytes do not hold.
struct DamagedBytes : std::runtime_error {
    DamagedBytes() : std::runtime_error("the data is damaged") {}
};

/// Builds the binary form of packed content.
class ByteWriter {
public:
    /// Seven bits to a byte.
    void Count(uint64_t count)
    {
        // The low seven bits go first, and a set high bit means that more follow: 300 becomes 0xAC
        // 0x02, read back as 44 + (2 << 7).
        for (; count >= 0x80; count >>= 7)
            m_bytes += char(count | 0x80);
        m_bytes += char(count);
    }

    void Number(double number) { m_bytes.append(reinterpret_cast<const char*>(&number), sizeof number); }

    void Text(std::string_view text)
    {
        Count(text.size());
        m_bytes += text;
    }

    std::string Take() { return std::move(m_bytes); }

private:
    std::string m_bytes;
};

/// Reads what a ByteWriter wrote.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : m_rest(bytes) {}

    uint64_t Count()
    {
        uint64_t count = 0;
        // Ten bytes are enough for 64 bits; a tenth that still announces another one is damage.
        for (int shift = 0; shift < 64; shift += 7) {
            const auto byte = uint8_t(Take(1).front());
            count |= uint64_t(byte & 0x7f) << shift;
            if (byte < 0x80)
                return count;
        }
        throw DamagedBytes();
    }

    double Number()
    {
        double number;
        std::memcpy(&number, Take(sizeof number).data(), sizeof number);
        return number;
    }

    // The view points into the reader's input, which must outlive it.
    std::string_view Text() { return Take(Count()); }
    std::string_view Rest() const { return m_rest; }

private:
    std::string_view Take(uint64_t size)
    {
        if (size > m_rest.size())
            throw DamagedBytes();
        const std::string_view taken = m_rest.substr(0, size);
        m_rest.remove_prefix(size);
        return taken;
    }

    std::string_view m_rest;
};

} // namespace kivra
