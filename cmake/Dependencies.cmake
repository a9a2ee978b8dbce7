find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(MD REQUIRED IMPORTED_TARGET libmd)
pkg_check_modules(YAML REQUIRED IMPORTED_TARGET yaml-0.1)
foreach(package box2d glm EXPAT nlohmann_json fmt spdlog CLI11 ZLIB GTest benchmark)
    find_package(${package} REQUIRED)
endforeach()

# Linked to everything, but only engine/ and device/ include SDL or Box2D.
add_library(kivra_system_libraries INTERFACE)
target_link_libraries(kivra_system_libraries INTERFACE
    PkgConfig::SDL PkgConfig::MD box2d::box2d glm::glm nlohmann_json::nlohmann_json fmt::fmt spdlog::spdlog ZLIB::ZLIB)
