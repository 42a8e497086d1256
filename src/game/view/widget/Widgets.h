#pragma once

#include "engine/text/TextStyle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <cstdint>
#include <string_view>

namespace game {

/// The small builders that the entry views share.
struct Widgets {
    /// A one-style label of the given box (0: as wide or high as its text).
    static eng::Ref<eng::Label> label(float size, std::uint32_t color = 0xFFF3D6, eng::Align align = eng::Align::Left,
                                      float width = 0, float height = 0, bool bold = false);
    /// A button whose face is the frame `frame` at its own size, shrinking a little while pressed.
    static eng::Ref<eng::Button> picture(std::string_view frame);
    /// The same, shown chosen by disabling it: its disabled face is the frame `chosen`.
    static eng::Ref<eng::Button> picture(std::string_view frame, std::string_view chosen);
    /// A button over the nine-slice skin `frame`, `width` × `height`, with a centred label.
    /// Adds `child` on top of `parent` and gives it back as its own type.
    template <class T>
    static eng::Ref<T> add(eng::Node& parent, eng::Ref<T> child) {
        parent.addChild(eng::Ref<eng::Node>(child));
        return child;
    }
    static eng::Ref<eng::Button> skinned(std::string_view frame, float width, float height, std::string_view text,
                                         float size = 24);
};

} // namespace game
