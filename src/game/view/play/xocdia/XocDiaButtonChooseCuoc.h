#pragma once

#include "engine/display/Image.h"
#include "engine/ui/Label.h"
#include "game/view/BaseScreen.h"

#include <cstdint>

namespace game {

/// A chip button of the Xóc Đĩa chip picker: the chip with its value under it; chosen, the chip is
/// drawn 18 higher with the choice marker behind it. The table decides what a tap does.
class XocDiaButtonChooseCuoc final : public BaseScreen {
public:
    XocDiaButtonChooseCuoc();

    void defaultSkill(eng::Ref<eng::Texture> picture);
    void activeSkill(eng::Ref<eng::Texture> picture);
    void chooseIcon(eng::Ref<eng::Texture> picture);
    /// The value label: the short money text of `money`.
    void setMoney(std::int64_t money);
    void active();
    void deactive();
    void hideDefaultSkill() { chip_->setVisible(false); }
    void showDefaultSkill() { chip_->setVisible(true); }
    void hideActiveSkill() { chosen_->setVisible(false); }
    void showActiveSkill() { chosen_->setVisible(true); }
    void hideChooseIcon() { marker_->setVisible(false); }
    void showChooseIcon() { marker_->setVisible(true); }

    [[nodiscard]] bool isActive() const { return chosen_->visible(); }
    [[nodiscard]] const std::string& moneyText() const { return lbMoney_->text(); }

    static constexpr float kWidth = 110, kChipSize = 64, kRaise = 18;

private:
    eng::Ref<eng::Image> marker_, chip_, chosen_;
    eng::Ref<eng::Label> lbMoney_;
};

} // namespace game
