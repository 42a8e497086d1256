#pragma once

#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/List.h"
#include "game/view/BaseScreen.h"
#include "game/view/play/xocdia/XocDiaItemListPlayerJoin.h"

#include <vector>

namespace game {

/// The strip of the players in a Xóc Đĩa room who have none of the eight seats, one empty avatar
/// frame each, in the order they came. A tap on its header folds it down out of its clip, leaving
/// the header in sight, or opens it again.
class XocDiaListPlayerJointRoom final : public BaseScreen {
public:
    XocDiaListPlayerJointRoom();

    void setItem(const XocDiaStripEntry& obj);
    /// Removes the first entry of the same id; nothing when there is none.
    void removeItem(const XocDiaStripEntry& obj);
    /// Folds or opens the strip.
    void toggle();

    [[nodiscard]] bool ktUp() const { return ktUp_; }
    [[nodiscard]] const std::vector<XocDiaStripEntry>& entries() const { return entries_; }
    [[nodiscard]] eng::Node& content() const { return *layoutContent_; }
    [[nodiscard]] eng::Button& header() const { return *header_; }
    [[nodiscard]] const eng::Image& arrow() const { return *iconUpDown_; }

    static constexpr float kWidth = 292, kHeight = 107, kFold = 65;
    static constexpr double kSlide = .2;

private:
    bool ktUp_ = true;
    std::vector<XocDiaStripEntry> entries_;
    eng::Ref<eng::Node> layoutContent_;
    eng::Ref<eng::Image> iconUpDown_;
    eng::Ref<eng::List> listView_;
    eng::Ref<eng::Button> header_;
};

} // namespace game
