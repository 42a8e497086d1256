#pragma once

#include "Xml.h"

#include <memory>
#include <string>
#include <vector>

namespace art {

/// One picture to draw: a frame of an atlas, a whole picture or a glyph of a bitmap font.
struct FrameSource {
    std::string name;
    double width = 0;
    double height = 0;
    bool trim = true;   // atlas frames: cut away transparent borders and record the offsets
    bool exact = false; // atlas frames: stored under the name as given, without the frame suffix
    std::string format; // whole pictures: "png" or "jpg"
    std::string folder; // whole pictures: sub-folder of the output
    const XmlNode* node = nullptr;
};

/// A source file of the art: an <atlas>, a set of <pictures> or a bitmap <font>.
struct ArtSource {
    enum class Kind { Atlas, Pictures, Font } kind = Kind::Atlas;
    std::string path;
    std::string name; // the atlas or font name
    std::vector<FrameSource> frames;
    std::unique_ptr<XmlNode> root;

    // Bitmap fonts only.
    std::string family;
    int weight = 400;
    bool italic = false;
    double size = 0;
    double padding = 0;
    double tracking = 0; // added to each character's advance, for outlines that would touch
    std::string characters;
};

/// Reads an art source and checks its structure: kinds, attributes, and names given once.
ArtSource loadSource(const std::string& path);

} // namespace art
