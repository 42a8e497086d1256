#pragma once

#include "engine/core/Json.h"
#include "engine/text/Markup.h"
#include "game/controller/game/minigame/VevIdoRecords.h"
#include "game/view/BaseScreen.h"

#include <string>
#include <vector>

namespace eng {
class Button;
class Label;
} // namespace eng

namespace game {

class VevIdoNewLine;

/// The Ror Ere history chart "Soi cầu Ror Ere" of the history it was handed: the latest result with
/// its dice, the counts of TÀI and XỈU over the first 10 and 100 records, and the line of sums paged
/// 21 rounds at a time. Unreadable records are left out. With no record to show it builds nothing,
/// shows a toast and asks to close at once (`closeAsked`), before its owner could hear it. It sends
/// and hears nothing; its close button dispatches "close_screen".
class VevIdoNewChart final : public BaseScreen {
public:
    static constexpr float WIDTH = 1050, HEIGHT = 590;

    VevIdoNewChart(const eng::Json& history, const std::string& session);
    ~VevIdoNewChart() override;

    int count10VanTai = 0, count10VanXiu = 0, count100VanTai = 0, count100VanXiu = 0;
    int scoreCurrent = 0;
    std::string strScore;

    [[nodiscard]] bool closeAsked() const { return closeAsked_; }
    /// Null for an empty history.
    [[nodiscard]] VevIdoNewLine* line() const { return line_.get(); }
    [[nodiscard]] eng::Button& backButton() const { return *btnBack_; }
    [[nodiscard]] eng::Button& nextButton() const { return *btnNext_; }
    [[nodiscard]] eng::Button& closeButton() const { return *btnClose_; }
    /// The information text as it reads, without colours.
    [[nodiscard]] std::string info() const;

private:
    void count(const std::vector<VevIdoHistoryRecord>& records);
    void build(std::vector<VevIdoHistoryRecord> records, const std::string& session);
    [[nodiscard]] eng::Markup infoText(const std::string& session, int records) const;

    eng::Ref<VevIdoNewLine> line_;
    eng::Ref<eng::Button> btnBack_, btnNext_, btnClose_;
    eng::Ref<eng::Label> lbInfo_;
    bool closeAsked_ = false;
};

} // namespace game
