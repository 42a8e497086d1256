#pragma once

#include "game/controller/server/sendDataServer/Request.h"
#include "game/view/BaseScreen.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {
class Button;
class Label;
class ScrollContainer;
} // namespace eng

namespace game {

class VevIdoKavoItemTop;

/// The Ror Ere daily top: the ranking of one calendar day (today or earlier, stepped by the local
/// calendar) for the winners or the losers. Opening, a day change or an order tab sends the request
/// for the day and order shown; the arrows wait for the pending answer, the tabs do not. A failed
/// answer, or a request that could not go out, frees the arrows again and keeps the rows. The close
/// button dispatches CLOSE ("close").
class VevIdoKavoTop final : public BaseScreen {
public:
    static constexpr std::string_view CLOSE = "close";
    static constexpr float WIDTH = 1060, HEIGHT = 620;

    VevIdoKavoTop();
    ~VevIdoKavoTop() override;

    /// The local calendar day `offset` days from the day of `nowMs` (milliseconds since 1970).
    [[nodiscard]] static CalendarDay dayAt(std::int64_t nowMs, int offset);

    void back();
    void forward();
    void chooseOrder(bool descending);

    std::string currentDate;
    int currenIdx = 0;
    bool IsDesc = true;
    bool ktLoad = false;

    [[nodiscard]] int rowCount() const;
    [[nodiscard]] VevIdoKavoItemTop& row(int index) const;
    [[nodiscard]] const VevIdoKavoItemTop& header() const { return *header_; }
    [[nodiscard]] bool forwardShown() const;
    [[nodiscard]] eng::Button& backButton() const { return *btnBack_; }
    [[nodiscard]] eng::Button& winnersTab() const { return *tabWin_; }
    [[nodiscard]] eng::Button& losersTab() const { return *tabLose_; }
    [[nodiscard]] eng::Button& closeButton() const { return *btnClose_; }

protected:
    void _addToStage() override;
    void _removeFromStage() override;
    void _getData(const eng::Event& event) override;

private:
    void showDay();
    void sendRequest();

    eng::Ref<eng::Button> tabWin_, tabLose_, btnBack_, btnNext_, btnClose_;
    eng::Ref<eng::Label> lbDay_;
    eng::Ref<VevIdoKavoItemTop> header_;
    eng::Ref<eng::ScrollContainer> list_;
};

} // namespace game
