/*
 * Lays out one row of a ranking table as seven labels over a band picture. The same object can
 * serve as heading or as data row: setTitle and setData each set the colour, all seven texts and
 * the band, so either may follow the other without leftovers. The widths, the titles and the order
 * of fields in setData share one column index and must change together.
 */
#include "game/view/minigame/vevidokavo/VevIdoKavoItemTop.h"

#include "engine/display/NineSlice.h"
#include "engine/ui/Label.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr std::array<float, VevIdoKavoItemTop::COLUMNS> kRowWidths = {50, 135, 110, 145, 168, 175, 160};
constexpr std::array<const char*, VevIdoKavoItemTop::COLUMNS> kRowTitles = {
    "Top", "Tài khoản", "Dây", "Tổng tiền", "Phiên đầu", "Phiên cuối", "Giải thưởng"};
constexpr std::uint32_t kRowTitleColor = 0x3B2F20, kRowDataColor = 0xFADF9F;
constexpr float kRowSize = 20, kRowFirstX = 12;
constexpr eng::Rect kRowBandGrid{10, 10, 10, 10};
} // namespace

VevIdoKavoItemTop::VevIdoKavoItemTop()
    : band_(addChild<eng::NineSlice>(getTexture("VevIdoKavoBgItemTop"), kRowBandGrid, WIDTH, HEIGHT)) {
    // Each column starts where the one before ends: 12, 62, 197, 307, 452, 620 and 795, with the
    // last ending at 955.
    float x = kRowFirstX;
    for (int i = 0; i < COLUMNS; ++i) {
        const auto align = i == 0 ? eng::Align::Left : eng::Align::Center;
        columns_[std::size_t(i)] =
            Widgets::add(*this, Widgets::label(kRowSize, kRowDataColor, align, kRowWidths[std::size_t(i)], HEIGHT));
        columns_[std::size_t(i)]->setPosition(x, 0);
        x += kRowWidths[std::size_t(i)];
    }
}

void VevIdoKavoItemTop::paint(std::uint32_t color) {
    for (auto& column : columns_) {
        // The format is read, given the new colour and written back, so the size set in the
        // constructor is kept.
        auto format = column->field().format();
        format.color = eng::Color::rgb(color);
        column->field().setFormat(format);
    }
}

void VevIdoKavoItemTop::setTitle() {
    paint(kRowTitleColor);
    for (int i = 0; i < COLUMNS; ++i) columns_[std::size_t(i)]->setText(kRowTitles[std::size_t(i)]);
    band_->setVisible(false);
}

void VevIdoKavoItemTop::setData(eng::JsonView row, int rank) {
    paint(kRowDataColor);
    auto shortMoney = [&](std::string_view key) { return PlayingLogic::reduceMoney(row[key].i64()); };
    columns_[0]->setText(std::to_string(rank));
    columns_[1]->setText(row["username"].str());
    columns_[2]->setText(shortMoney("peak_win_streak"));
    columns_[3]->setText(shortMoney("change_money"));
    columns_[4]->setText(shortMoney("start_money"));
    columns_[5]->setText(shortMoney("finish_money"));
    // A row without a bonus leaves the cell empty rather than showing a zero.
    columns_[6]->setText(row.has("bonus") ? shortMoney("bonus") : std::string());
    // Every second row gets the band: ranks 2, 4 and 6 show it, 1, 3 and 5 do not.
    band_->setVisible(rank % 2 == 0);
}

std::array<std::string, VevIdoKavoItemTop::COLUMNS> VevIdoKavoItemTop::texts() const {
    std::array<std::string, COLUMNS> out;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = columns_[i]->text();
    return out;
}

bool VevIdoKavoItemTop::bandShown() const { return band_->visible(); }

} // namespace game
