#pragma once

#include "engine/base/Value.h"
#include "tools/pack/Xml.h"

namespace kivra {

/// A sheet whose `<svg>` says `figure`: its pictures are the parts of one drawing that a rig animates.
struct SheetFigure {
    std::string key;
    /// Those of a Figure asset.
    Value::Map fields;
    std::string file;
    int line = 0;
};

/// A part that marks a joint and has no picture.
bool IsBareBone(const XmlElement& sheet, const XmlElement& element);

SheetFigure ReadFigure(const std::string& key, const XmlElement& sheet, Problems& problems);

} // namespace kivra
