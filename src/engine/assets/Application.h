#pragma once

#include "engine/base/Standard.h"

namespace kivra {

/// What the program knows about itself.
class Application {
public:
    /// A build setting, shared by the game and the content compiler.
    static std::string_view Identifier();
    /// The folder of that name beside the executable.
    static std::string Folder(std::string_view name);
    static std::string ContentFolder() { return Folder("content"); }
};

} // namespace kivra
