/*
 * Builds one list row out of a per-kind table of columns, where a column pairs a field of the
 * server's entry with a heading key, a width and an alignment. The constructor walks the table
 * once to create the labels, and setTitle and setData walk it again to write into them, so label i
 * belongs to column i throughout. The column's field then picks the text that is drawn from the
 * JSON entry. The two fillers share the labels, the stripe and the jackpot icon, which some kinds
 * do not have.
 */
#include "game/view/slotgame/slottop/SlotTopRow.h"

#include "engine/display/Image.h"
#include "engine/display/NineSlice.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/view/widget/Widgets.h"

#include <limits>
#include <map>

namespace game {

namespace {

constexpr std::uint32_t kPurple = 0x2E035D, kBlack = 0x000000, kTopRowInk = 0x2A0408, kHeading = 0xFFF3D6;
constexpr float kIcon = 30;
constexpr eng::Rect kBandGrid{10, 10, 10, 10};

} // namespace

const std::vector<SlotTopRow::Column>& SlotTopRow::columns() const {
    using enum Field;
    // Built on the first call and shared by all rows, so the returned reference stays valid. The
    // widths of a kind add up to its rowWidth, for example 260 + 140 + 200 + 190 + 260 = 1050 for
    // History and 300 + 250 + 310 = 860 for MiniGameHistory. A new kind needs an entry here, since
    // at() throws for a missing one.
    static const std::map<Kind, std::vector<Column>> kColumns = {
        {Kind::MiniGameTop,
         {{Date, "192", 190}, {User, "197", 250, true}, {Stake, "198", 190}, {Won, "199", 230, true}}},
        {Kind::MiniGameHistory, {{DateTime, "192", 300}, {Stake, "198", 250}, {Won, "199", 310, true}}},
        {Kind::Top,
         {{Date, "192", 160},
          {User, "197", 220},
          {Lines, "193", 120},
          {Total, "194", 170},
          {WinLines, "195", 160},
          {Won, "196", 220}}},
        {Kind::History,
         {{DateTime, "192", 260}, {Lines, "193", 140}, {Total, "194", 200}, {WinLines, "195", 190}, {Won, "196", 260}}},
        {Kind::WheelTop,
         {{Date, "192", 180},
          {User, "197", 220},
          {WheelMoney, "327", 160},
          {WheelTestMoney, "328", 160},
          {WheelSpins, "329", 140}}},
        {Kind::WheelHistory,
         {{DateTime, "192", 260}, {WheelMoney, "327", 200}, {WheelTestMoney, "328", 200}, {WheelSpins, "329", 200}}},
        {Kind::ZezuzTop,
         {{Date, "192", 160},
          {User, "197", 200, true},
          {Lines, "193", 120},
          {Total, "194", 175},
          {WinLines, "195", 175},
          {Won, "196", 220}}},
        {Kind::ZezuzHistory,
         {{DateTime, "192", 250}, {Lines, "193", 150}, {Total, "194", 190}, {WinLines, "195", 195}, {Won, "196", 265}}},
    };
    return kColumns.at(kind_);
}

SlotTopRow::SlotTopRow(Kind kind) : kind_(kind) {
    const bool twentyLines = wide();
    const auto bandName = kind == Kind::History ? "DialogBgPopup4" : "DialogBgPopup5";
    // Sliced, so that the stripe keeps its rounded ends at any width.
    auto band = eng::make<eng::NineSlice>(getTexture(bandName), kBandGrid, rowWidth(), HEIGHT);
    // Faint on paper, so that the stripes guide the eye without hiding the ink.
    band->setColor(eng::Color::rgb(twentyLines ? kBlack : kPurple, 0.1f));
    band_ = band;
    addChild(band_);
    // Centres the columns as a block. With widths that fill the row this is 0, while columns
    // adding up to 1000 in a 1050 row would start at 25.
    float x = (rowWidth() -
               [&] {
                   float sum = 0;
                   for (const auto& c : columns()) sum += c.width;
                   return sum;
               }()) /
              2;
    for (const auto& c : columns()) {
        // Dark ink on the dialog's paper panel.
        auto label = Widgets::label(20, kTopRowInk, c.left ? eng::Align::Left : eng::Align::Center, c.width, HEIGHT);
        // A left-aligned name is moved 10 in from the column's edge; x itself stays put, so the
        // next column is not shifted.
        label->setX(x + (c.left ? 10 : 0));
        addChild(label);
        labels_.push_back(label);
        // Picks the one column that carries the jackpot icon: the won money in narrow rows, the
        // winning lines in wide ones. The wheel kinds have neither case, so their jackpot_ stays
        // null and each use has to check it.
        if ((c.field == Field::Won && !twentyLines) || (c.field == Field::WinLines && twentyLines)) {
            auto icon = eng::make<eng::Image>(getTexture("HomeIconJackpot"));
            icon->resize(kIcon, kIcon);
            // In a wide row the icon sits in the middle of its column: for Top, WinLines starts at
            // 670 and is 160 wide, which gives 735. In a narrow row it hangs over the column's
            // left edge, reaching 6 into it: MiniGameTop has Won at 630, so the icon spans 606 to
            // 636.
            icon->setPosition(twentyLines ? x + (c.width - kIcon) / 2 : x - kIcon + 6, (HEIGHT - kIcon) / 2);
            icon->setVisible(false);
            jackpot_ = icon;
            addChild(jackpot_);
        }
        x += c.width;
    }
}

void SlotTopRow::setTitle() {
    band_->setVisible(false);
    if (jackpot_) jackpot_->setVisible(false);
    const auto& cols = columns();
    for (std::size_t i = 0; i < cols.size(); ++i) {
        // Light headings on the lacquer band of the dialog.
        auto format = labels_[i]->field().format();
        // The colour is changed on the label for good. setData writes texts only, so a row that
        // has served as a header keeps the light ink.
        format.color = eng::Color::rgb(kHeading);
        labels_[i]->field().setFormat(format);
        labels_[i]->setText(ControllLanguage::getInstall().getData(cols[i].heading));
    }
}

std::string SlotTopRow::dateTime(const std::string& startedTime) {
    // Cuts the zone offset off without converting the time. With no '+' in the string, find gives
    // npos and substr keeps the whole of it.
    std::string s = startedTime.substr(0, startedTime.find('+'));
    if (auto t = s.find('T'); t != std::string::npos) s[t] = ' ';
    return s;
}

std::string SlotTopRow::date(const std::string& startedTime) { return startedTime.substr(0, startedTime.find('T')); }

std::string SlotTopRow::textOf(Field field, eng::JsonView entry, bool jackpot) const {
    // The number of lines played is the number of members in the map, won or not; anything but an
    // object counts as 0 lines.
    const std::size_t lines = entry["mapPaylineIndexToIsWin"].isObject() ? entry["mapPaylineIndexToIsWin"].size() : 0;
    switch (field) {
    case Field::Date:
        return date(entry["startedTime"].str());
    case Field::DateTime:
        return dateTime(entry["startedTime"].str());
    case Field::User:
        return entry["username"].str();
    case Field::Stake:
        return PlayingLogic::format(entry["moneyPerLine"].i64());
    case Field::Won:
        return PlayingLogic::format(entry["sumWonMoney"].i64());
    case Field::Lines:
        return std::to_string(lines);
    case Field::Total: {
        // The server's stake times its own count of lines; a stake beyond reason stops at the limit.
        const std::int64_t stake = entry["moneyPerLine"].i64();
        std::int64_t total = 0;
        // The line count cannot be negative, so the sign of the stake alone tells which limit an
        // overflow has passed. A stake of 500 on 20 lines gives 10000.
        if (__builtin_mul_overflow(stake, std::int64_t(lines), &total))
            total = stake < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
        return PlayingLogic::format(total);
    }
    case Field::WinLines: {
        // The icon stands in the middle of this column on a jackpot, so the number makes room for
        // it.
        if (jackpot) return "";
        int won = 0;
        // Counts the members that are true: {"1": true, "2": false, "3": true} gives "2" here and
        // "3" for Lines.
        entry["mapPaylineIndexToIsWin"].forEachMember(
            [&](std::string_view, eng::JsonView v) { won += v.boolean() ? 1 : 0; });
        return std::to_string(won);
    }
    case Field::WheelMoney:
        return std::to_string(entry["winningMoney"].i64());
    case Field::WheelTestMoney:
        return std::to_string(entry["winningTestMoney"].i64());
    case Field::WheelSpins:
        return std::to_string(entry["winningWheel2Spin"].i64());
    }
    return "";
}

void SlotTopRow::setData(eng::JsonView entry, int position) {
    // Position counts from the answer's list, so entries 1, 3, 5 get the stripe and entry 0 does
    // not.
    band_->setVisible(position % 2 == 1);
    const bool jackpot = entry["matchWonType"].str() == "MATCH_WON_TYPE_JACKPOT";
    if (jackpot_) jackpot_->setVisible(jackpot);
    const auto& cols = columns();
    for (std::size_t i = 0; i < cols.size(); ++i) labels_[i]->setText(textOf(cols[i].field, entry, jackpot));
}

bool SlotTopRow::bandShown() const { return band_->visible(); }
bool SlotTopRow::jackpotShown() const { return jackpot_ && jackpot_->visible(); }

std::vector<std::string> SlotTopRow::texts() const {
    std::vector<std::string> out;
    for (const auto& l : labels_) out.push_back(l->text());
    return out;
}

} // namespace game
