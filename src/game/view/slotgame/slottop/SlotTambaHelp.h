#pragma once

#include "engine/ui/ScrollContainer.h"
#include "game/view/BaseLoadAsset.h"

#include <string>
#include <string_view>

namespace game {

/// The rules of a slot game: its tall help picture in a scroll box under a title. The picture must
/// be in a loaded atlas already; without it the box stays empty.
class SlotTambaHelp final : public BaseLoadAsset {
public:
    static constexpr std::string_view HelpPoker = "SlotPokerHelp";
    static constexpr std::string_view HelpBaCay = "SlotBaCayHelp";
    static constexpr std::string_view HelpSLOTHK = "DOVHelp";
    static constexpr std::string_view HelpSLOTU23 = "DOVHelp";
    static constexpr std::string_view HelpSLOTPH = "ZuzaveZarivHelp";
    static constexpr std::string_view HelpSLOTCBQKD = "ZUVUZHelp";
    static constexpr float HEIGHT = 600, BOX_HEIGHT = 500;

    explicit SlotTambaHelp(std::string type);
    /// 1050 for "DOVHelp" and "ZuzaveZarivHelp", 1000 for every other picture.
    [[nodiscard]] static float widthOf(std::string_view type);
    [[nodiscard]] eng::ScrollContainer& box() const { return *box_; }

protected:
    void _addToStage() override;

private:
    std::string type_;
    float width_;
    eng::Ref<eng::ScrollContainer> box_;
    bool shown_ = false;
};

} // namespace game
