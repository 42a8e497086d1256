#pragma once

#include "engine/core/Json.h"
#include "game/view/BaseScreen.h"

#include <string>
#include <vector>

namespace eng {
class Label;
class ScrollContainer;
} // namespace eng

namespace game {

class ColumnRow;
class DialogTabs;

/// A record of the history list: its kind ("naptien" a purchase, "doithuong" a payment) and the
/// server's record.
struct HistoryMessage {
    static constexpr std::string_view TYPE_NAPTIEN = "naptien", TYPE_DOITHUONG = "doithuong";
    std::string type, message, label;
    eng::Json data = eng::Json::object();
};

/// A purchase row: time, kind and amount of the record's `card_code` ("kind_amount").
struct HistoryItemNapTien {
    static std::vector<std::string> header();
    static std::vector<std::string> columns(eng::JsonView record);
};
/// A payment row: time, card with its value, and whether an administrator approved it.
struct HistoryItemDoiThe {
    static std::vector<std::string> header();
    static std::vector<std::string> columns(eng::JsonView record);
};

/// The history tab of the older personal-info dialog: the purchases and the payments, each the
/// first page of seven records under a header row.
class LichSuGiaoDich final : public BaseScreen {
public:
    static constexpr int kLimit = 7;
    static constexpr float kRowW = 700, kRowH = 35;
    LichSuGiaoDich();

    [[nodiscard]] DialogTabs& tabs() const { return *tabs_; }
    [[nodiscard]] int offset() const { return offset_; }
    [[nodiscard]] const std::vector<HistoryMessage>& records() const { return records_; }
    /// The header row shown, or null.
    [[nodiscard]] const ColumnRow* title() const { return title_.get(); }
    [[nodiscard]] const eng::Label& lbError() const { return *lbError_; }
    [[nodiscard]] eng::ScrollContainer& groupHistory() const { return *groupHistory_; }

protected:
    void _addToStage() override;
    void _removeFromStage() override;
    void _getData(const eng::Event& event) override;

private:
    void ask();
    void reset();
    void showHeader(const std::vector<std::string>& texts);
    void add(std::string_view type, eng::JsonView record);
    void buildPurchases(eng::JsonView results);
    void buildPayments(eng::JsonView results);

    int offset_ = 0;
    eng::Ref<DialogTabs> tabs_;
    eng::Ref<ColumnRow> title_;
    eng::Ref<eng::Label> lbError_;
    eng::Ref<eng::ScrollContainer> groupHistory_;
    std::vector<HistoryMessage> records_;
};

} // namespace game
