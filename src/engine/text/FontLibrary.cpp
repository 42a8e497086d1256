#include "engine/text/FontLibrary.h"

#include "engine/core/Log.h"

#include <fstream>
#include <iterator>

namespace eng {

namespace {

constexpr const char* kFiles[2] = {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"};

/// The installed client's copy first, then where the system keeps its fonts.
const char* const kDefaultFolders[] = {"assets/fonts", "/usr/share/fonts/truetype/liberation2",
                                       "/usr/share/fonts/truetype/liberation"};

std::vector<unsigned char> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

FontLibrary::FontLibrary() : folders_(std::begin(kDefaultFolders), std::end(kDefaultFolders)) {}

void FontLibrary::addFolder(std::string folder) {
    folders_.insert(folders_.begin(), std::move(folder));
    // A face not found yet may be in the new folder.
    for (int i = 0; i < 2; ++i)
        if (!faces_[i]) tried_[i] = false;
}

void FontLibrary::setFace(bool bold, std::unique_ptr<FontFace> face) {
    const int i = bold ? 1 : 0;
    tried_[i] = face != nullptr;
    faces_[i] = std::move(face);
}

const FontFace* FontLibrary::face(bool bold) {
    const int i = bold ? 1 : 0;
    if (!faces_[i] && !tried_[i]) {
        tried_[i] = true;
        for (const auto& folder : folders_) {
            faces_[i] = FontFace::load(readFile(folder + "/" + kFiles[i]), kFiles[i]);
            if (faces_[i]) break;
        }
        if (!faces_[i]) log(std::string("fonts: no ") + kFiles[i] + " in any font folder");
    }
    // A missing bold face borrows the regular one rather than showing nothing.
    if (!faces_[i] && bold) return face(false);
    return faces_[i].get();
}

void FontLibrary::addBitmapFont(std::string name, Ref<BitmapFont> font) { bitmaps_[std::move(name)] = std::move(font); }

const BitmapFont* FontLibrary::bitmapFont(std::string_view name) const {
    auto it = bitmaps_.find(name);
    return it == bitmaps_.end() ? nullptr : it->second.get();
}

} // namespace eng
