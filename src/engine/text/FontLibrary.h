#pragma once

#include "engine/core/Ref.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/FontFace.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// The fonts of the context (`Context::instance`): the sans face in regular and bold, found as
/// files in the folders given (the client's assets first, then the system's font folders), and the
/// bitmap fonts registered by name. Any name that is no bitmap font gives the sans face.
class FontLibrary {
public:
    FontLibrary();

    /// Searches `folder` before the folders known so far.
    void addFolder(std::string folder);
    /// Makes `face` the sans face of that weight in place of the files (a program that draws in
    /// another face), before any text is laid out with it. A null face leaves the files to be
    /// searched again.
    void setFace(bool bold, std::unique_ptr<FontFace> face);
    /// The sans face; null only when no font file could be read, which is logged once.
    [[nodiscard]] const FontFace* face(bool bold);
    void addBitmapFont(std::string name, Ref<BitmapFont> font);
    [[nodiscard]] const BitmapFont* bitmapFont(std::string_view name) const;

private:
    std::vector<std::string> folders_;
    std::unique_ptr<FontFace> faces_[2];
    bool tried_[2] = {false, false};
    std::map<std::string, Ref<BitmapFont>, std::less<>> bitmaps_;
};

} // namespace eng
