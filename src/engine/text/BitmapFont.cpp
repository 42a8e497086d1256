#include "engine/text/BitmapFont.h"

#include <rapidxml/rapidxml.hpp>

#include <cstdlib>
#include <string>

namespace eng {

namespace {

float number(rapidxml::xml_node<>* node, const char* name) {
    auto* a = node ? node->first_attribute(name) : nullptr;
    return a ? std::strtof(a->value(), nullptr) : 0;
}

std::uint64_t pairKey(char32_t a, char32_t b) { return std::uint64_t(a) << 32 | b; }

} // namespace

Ref<BitmapFont> BitmapFont::fromXml(std::string_view xml) {
    std::string buffer(xml);
    rapidxml::xml_document<> doc;
    try {
        doc.parse<rapidxml::parse_non_destructive>(buffer.data());
    } catch (const rapidxml::parse_error&) {
        return nullptr;
    }
    auto* root = doc.first_node("font");
    auto* common = root ? root->first_node("common") : nullptr;
    auto* chars = root ? root->first_node("chars") : nullptr;
    if (!common || !chars) return nullptr;
    auto font = make<BitmapFont>();
    if (auto* info = root->first_node("info")) {
        font->size_ = std::abs(number(info, "size"));
        if (auto* face = info->first_attribute("face")) font->face_.assign(face->value(), face->value_size());
    }
    font->lineHeight_ = number(common, "lineHeight");
    font->base_ = number(common, "base");
    if (font->size_ <= 0) font->size_ = font->lineHeight_;
    if (auto* pages = root->first_node("pages"))
        for (auto* p = pages->first_node("page"); p; p = p->next_sibling("page")) {
            auto* file = p->first_attribute("file");
            font->pageFiles_.emplace_back(file ? std::string(file->value(), file->value_size()) : std::string());
        }
    for (auto* c = chars->first_node("char"); c; c = c->next_sibling("char")) {
        const float id = number(c, "id");
        if (id < 0 || id > 0x10FFFF) continue;
        Glyph g;
        g.source = {number(c, "x"), number(c, "y"), number(c, "width"), number(c, "height")};
        g.xOffset = number(c, "xoffset");
        g.yOffset = number(c, "yoffset");
        g.xAdvance = number(c, "xadvance");
        g.page = int(number(c, "page"));
        font->glyphs_[char32_t(id)] = g;
    }
    if (auto* kernings = root->first_node("kernings"))
        for (auto* k = kernings->first_node("kerning"); k; k = k->next_sibling("kerning"))
            font->kernings_[pairKey(char32_t(number(k, "first")), char32_t(number(k, "second")))] = number(k, "amount");
    return font;
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t c) const {
    auto it = glyphs_.find(c);
    return it == glyphs_.end() ? nullptr : &it->second;
}

float BitmapFont::kerning(char32_t left, char32_t right) const {
    auto it = kernings_.find(pairKey(left, right));
    return it == kernings_.end() ? 0 : it->second;
}

void BitmapFont::setPage(int index, Ref<Texture> texture) {
    if (index < 0 || index > 255) return;
    if (pages_.size() <= std::size_t(index)) pages_.resize(std::size_t(index) + 1);
    pages_[std::size_t(index)] = std::move(texture);
}

const Texture* BitmapFont::page(int index) const {
    return index >= 0 && std::size_t(index) < pages_.size() ? pages_[std::size_t(index)].get() : nullptr;
}

} // namespace eng
