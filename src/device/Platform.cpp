/*
 * Passes an address to the port's OpenWebAddress only if it has a lower-case web prefix and no
 * blanks or control characters.
 */
#include "device/Platform.h"

#include "engine/base/Log.h"

namespace kivra {

void Platform::OpenAddress(const std::string& address)
{
    const bool isWeb = address.starts_with("http://") || address.starts_with("https://");
    // Unsigned, so that UTF-8 bytes above 127 do not turn negative and count as blanks.
    const bool isOneWord = std::ranges::none_of(address, [](unsigned char c) { return c <= ' '; });
    if (isWeb && isOneWord)
        OpenWebAddress(address);
    else
        Log::Warning("Not opening \"{}\": it is no http or https address", address);
}

} // namespace kivra
