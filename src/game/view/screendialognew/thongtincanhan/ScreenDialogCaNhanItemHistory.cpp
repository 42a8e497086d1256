/*
 * Fills one three-column row, used alike for the list's header and for its entries. The entry
 * texts are worked out in a static method that needs no row, and `setData` only hands them on.
 */
#include "game/view/screendialognew/thongtincanhan/ScreenDialogCaNhanItemHistory.h"

#include "game/controller/logic/PlayingLogic.h"
#include "game/view/dialog/ColumnRow.h"
#include "game/view/screendialognew/thongtincanhan/InboxMessage.h"

#include <charconv>

namespace game {

ScreenDialogCaNhanItemHistory::ScreenDialogCaNhanItemHistory() {
    row_ = addChild<ColumnRow>(kWidth, kHeight, std::vector<float>{300, 280, 220}, "ScreenDialogNewBg2");
}

void ScreenDialogCaNhanItemHistory::setTitle() {
    row_->setColumns({"Thông tin giao dịch", "Thời gian", "Trạng thái"});
    row_->setHeader(true);
    row_->setInk(0xFFF3D6); // the header lies on the dark panel
}

std::vector<std::string> ScreenDialogCaNhanItemHistory::columns(eng::JsonView entry) {
    const std::string code = entry["card_code"].str();
    const auto cut = code.find('_');
    // Without an underscore `cut` is npos, so the whole code becomes the kind and the amount stays
    // empty.
    const std::string kind = code.substr(0, cut);
    std::string amount;
    if (cut != std::string::npos) {
        const std::string piece = code.substr(cut + 1);
        std::int64_t value = 0;
        // Parsing stops at the first non-digit and leaves 0 if no number leads: "card_500" and
        // "card_500x" both give 500.
        std::from_chars(piece.data(), piece.data() + piece.size(), value);
        amount = PlayingLogic::format(value) + "đ";
    }
    return {amount, InboxMessage::time(entry["created_at"].str()), kind};
}

void ScreenDialogCaNhanItemHistory::setData(const eng::Json& entry) { row_->setColumns(columns(entry)); }

} // namespace game
