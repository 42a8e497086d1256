#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// A simple web page read into blocks to show: headings, paragraphs, list items, table rows and
/// pictures, in the page's order. Scripts, styles and unknown tags are dropped, inline tags keep
/// only their text, entities are decoded. It reads any text without failing: what it cannot read
/// it skips.
struct WebPageDocument {
    struct Block {
        enum class Kind { Heading, Paragraph, ListItem, TableRow, Picture };
        Kind kind = Kind::Paragraph;
        /// 1 to 6 for a heading; for a list item its number in an ordered list, 0 in a bulleted one.
        int level = 0;
        std::string text;
        /// The cells of a table row; `header` when they were <th>.
        std::vector<std::string> cells;
        bool header = false;
        /// A picture's address, as the page gives it.
        std::string src;
    };

    std::string title;
    std::vector<Block> blocks;

    static WebPageDocument parse(std::string_view html);
    /// `src` made absolute against the page's address; empty for anything but http(s).
    static std::string resolve(std::string_view pageUrl, std::string_view src);
};

} // namespace game
