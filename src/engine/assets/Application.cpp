/*
 * Gives the build's identifier and finds folders beside the running executable through Linux's
 * /proc/self/exe link.
 */
#include "engine/assets/Application.h"

#include <filesystem>

namespace kivra {

std::string_view Application::Identifier()
{
    return KIVRA_APP_ID;
}

std::string Application::Folder(std::string_view name)
{
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

} // namespace kivra
