# The game's font is compiled in, so that text can be shown even when no content could be loaded.
find_file(KIVRA_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand /usr/share/fonts/TTF REQUIRED
    DOC "The game's font (Debian: fonts-quicksand)")
file(READ ${KIVRA_FONT} font_bytes HEX)
string(REGEX REPLACE "(..)" "0x\\1," font_bytes "${font_bytes}")
file(CONFIGURE OUTPUT generated/DefaultFont.inc CONTENT "${font_bytes}" @ONLY)
set_source_files_properties(src/engine/text/Font.cpp PROPERTIES INCLUDE_DIRECTORIES ${PROJECT_BINARY_DIR}/generated)
