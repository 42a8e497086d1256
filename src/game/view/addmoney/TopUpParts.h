#pragma once

#include "engine/ui/Radio.h"
#include "game/view/BaseScreen.h"

#include <cstdint>
#include <string_view>

namespace eng {
class Label;
}

namespace game {

/// A tile of a carrier or a bank: a choice of its user's toggle group, on the name-plate skins
/// ("CaNhanBgNhaMang", chosen "CaNhanBgNhaMangHover"), labelled with `label`. Its node name is what
/// it stands for, the label unless the user names it otherwise.
class NameTile final : public eng::Radio {
public:
    NameTile(std::string_view label, float width, float height);
};

/// The parts that the top-up panels share.
struct TopUpParts {
    /// Each panel's size: the space under the dialog's tab strip.
    static constexpr float kPanelW = 1136, kPanelH = 570, kWarningH = 40;
    /// Lays a catcher of every tap under the whole panel, so that nothing below reacts.
    static void catchTaps(eng::Node& panel);
    /// The warning across the top of a panel: the numbered text in red on a dark bar.
    static void warningBar(eng::Node& panel, std::string_view textId);
    /// A block of the service's marked-up text, Arial 20 (white, or dark ink for paper), wrapped to
    /// `width`, aligned left and top, as tall as its text.
    static eng::Ref<eng::Label> textBlock(const eng::Markup& text, float width, float leading = 0,
                                          std::uint32_t ink = 0xFFFFFF);
    /// A label over a field, in the panels' light ink.
    static eng::Ref<eng::Label> caption(std::string_view text, float width, float size = 22);
};

} // namespace game
