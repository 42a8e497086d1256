#pragma once

#include "engine/core/Owner.h"
#include "game/view/addmoney/NapTheForm.h"

#include <cstdint>
#include <vector>

namespace eng {
class Button;
class ScrollContainer;
} // namespace eng

namespace game {

class ItemMenhGia;
class TileGrid;

/// The Viettel-card panel of the top-up dialog: the card's value picked on a paged strip of buttons,
/// and the rates with their bonuses and a note, both from the card-rate service at each showing, over
/// the card form. Its confirm checks the value, the serial, the secret code and the captcha answer,
/// in that order, and pushes "add_money_with_card_viettel". A card that the server holds for a second
/// step ("loangNgoangPayCardResponse") opens that step's dialog; "loadCaptcha" and a refused Viettel
/// card ("176") bring a new captcha.
class NapTheCaoVietTel final : public NapTheForm {
public:
    static constexpr float kStripW = 770, kValueW = 75, kValueH = 50;
    NapTheCaoVietTel();
    ~NapTheCaoVietTel() override;

    void _confirm() override;
    [[nodiscard]] std::int64_t currentMoney() const { return currentMoney_; }
    [[nodiscard]] TileGrid& values() const { return *values_; }
    [[nodiscard]] eng::ScrollContainer& rates() const { return *rates_; }
    [[nodiscard]] eng::Button& leftArrow() const { return *left_; }
    [[nodiscard]] eng::Button& rightArrow() const { return *right_; }

protected:
    void _addToStage() override;
    void _removeFromStage() override;
    void onOtherReply(std::string_view callId, bool success) override;

private:
    void onRates(eng::JsonView reply);
    void onScreenData(eng::JsonView screen);
    void showArrows();
    void turnPage(int step);

    std::int64_t currentMoney_ = 0;
    std::vector<std::int64_t> amounts_;
    eng::Ref<TileGrid> values_;
    eng::Ref<eng::ScrollContainer> rates_;
    eng::Ref<eng::Button> left_, right_;
    eng::Owner onStage_;
};

} // namespace game
