#pragma once

#include "engine/core/Json.h"
#include "engine/ui/Label.h"
#include "game/view/BaseScreen.h"

#include <string>
#include <vector>

namespace game {

/// One 40-high row of the slot top-winners and history lists, or, after `setTitle`, their header.
/// What each kind of row shows is one table of columns; the named rows below are its kinds.
class SlotTopRow : public BaseScreen {
public:
    /// ZezuzTop and ZezuzHistory are the rows of the gem slot, which shares the 20-line slots' server game
    /// but names its players on the left and shades every second row alike.
    enum class Kind { MiniGameTop, MiniGameHistory, Top, History, WheelTop, WheelHistory, ZezuzTop, ZezuzHistory };
    static constexpr float HEIGHT = 40;

    explicit SlotTopRow(Kind kind);
    /// Column headings, no band, no jackpot icon.
    void setTitle();
    /// Fills the row with an entry read from the answer, at `position` in the answer's list.
    void setData(eng::JsonView entry, int position);

    [[nodiscard]] Kind kind() const { return kind_; }
    /// The rows of the 20-line slots and of the gem slot are 1050 wide, the others 860.
    [[nodiscard]] bool wide() const {
        return kind_ == Kind::Top || kind_ == Kind::History || kind_ == Kind::ZezuzTop || kind_ == Kind::ZezuzHistory;
    }
    [[nodiscard]] bool bandShown() const;
    [[nodiscard]] bool jackpotShown() const;
    /// The texts of the columns, left to right.
    [[nodiscard]] std::vector<std::string> texts() const;

    /// "2018-05-03T10:20:30+07:00" as "2018-05-03 10:20:30".
    [[nodiscard]] static std::string dateTime(const std::string& startedTime);
    /// "2018-05-03T10:20:30+07:00" as "2018-05-03".
    [[nodiscard]] static std::string date(const std::string& startedTime);

private:
    enum class Field {
        Date,
        DateTime,
        User,
        Stake,
        Won,
        Lines,
        Total,
        WinLines,
        WheelMoney,
        WheelTestMoney,
        WheelSpins
    };
    struct Column {
        Field field;
        const char* heading;
        float width;
        bool left = false;
    };
    [[nodiscard]] const std::vector<Column>& columns() const;
    [[nodiscard]] float rowWidth() const { return wide() ? 1050.f : 860.f; }
    std::string textOf(Field field, eng::JsonView entry, bool jackpot) const;

    Kind kind_;
    eng::Ref<eng::Node> band_, jackpot_;
    std::vector<eng::Ref<eng::Label>> labels_;
};

} // namespace game
