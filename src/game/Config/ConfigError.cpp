/*
 * Looks up the text that a player sees for an error key from the game server. The whole table is
 * built once, and `textFor` searches it and hands back a copy or nothing, which leaves the caller
 * to decide what to show for an unknown key.
 */
#include "game/Config/ConfigError.h"

namespace game {

// The comparator `std::less<>` lets `find` take a string view as it is; with the default
// comparator each lookup would first have to build a `std::string`.
const std::map<std::string, std::string, std::less<>>& ConfigError::DataLanguage() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Keys are copied exactly as sent, with their spaces, capitals and full stops: some
    // start with `err:` and others do not, and `Not enough money` and `err:not_enough_money` are
    // two entries with their own texts. If a key is listed twice, the map keeps the first and
    // drops the second without an error.
    static const std::map<std::string, std::string, std::less<>> kTexts = {
        {"err:game_already_end", "Ván chơi đã kết thúc."},
        {"err:player_not_in_game", "Người chơi không được chơi trong ván này."},
        {"err:no_cards_like_that", "Lá bài không có trên tay."},
        {"err:not_current_turn", "Chưa đến lượt của bạn."},
        {"err:first_turn_need_smallest", "Phải đánh cây bé nhất hoặc bộ chứa cây bé nhất."},
        {"err:invalid_move", "Bài đánh không hợp lệ."},
        {"err:cannot_skip_first_turn", "Lượt đánh đầu không thể bỏ qua."},
        {"err:not_enough_money", "Không đủ tiền"},
        {"err:wrong_phase", "Hành động không phù hợp trong giai đoạn này"},
        {"err:owner_masturbate", "Bạn đang cầm chương, không được cược với chương"},
        {"err:already_bet", "Bạn đã cược rồi"},
        {"err:joined_group_bet", "Bạn đã cược rồi"},
        {"err:wrong_pair_bet_key", "Đánh biên không hợp lệ"},
        {"err:u_cant_be_owner", "Bạn không có quyền làm chủ bàn"},
        {"wrong_action", "Hành động lạ, không xử lí"},
        {"err:invalid_cards_data", "Bài không hợp lệ"},
        {"dont_have_legal_way_to_show_these_combos", "Không thể hạ phỏm này"},
        {"is_not_your_turn", "Không phải lượt của bạn"},
        {"isDrawnOrEaten", "Bạn đã rút hoặc ăn bài"},
        {"cant_eat_this_card", "Không ăn được lá bài này"},
        {"haveNotDrawnOrEaten", "Bạn chưa rút hoặc ăn bài"},
        {"itIsNotFinalRound", "Đây không phải là vòng hạ"},
        {"cant_pop_this_card", "Không được đánh lá bài này"},
        {"cant_hang_the_card_to_the_combo", "Lá bài này không gửi được vào phỏm đó"},
        {"you_dont_have_combos", "Cháy thì không được gửi"},
        {"err:other_is_hosting", "Có người đang làm chủ bàn rồi"},
        {"err:host_cant_add_bet", "Chủ bàn không được cược"},
        {"player_doesnt_have_last_bet", "Ván trước bạn không chơi"},
        {"cant bet x2 last after action_add_bet", "Không thể cược như ván trước sau khi đã đặt cược"},
        {"cant bet as last after action_add_bet", "Không thể cược như ván trước sau khi đã đặt cược"},
        {"wrong_selection_or_ratio", "Cân cửa không hợp lệ"},
        {"host_already_accepted_even_or_odd", "Bạn đã cân chẵn lẻ rồi"},
        {"other_accepted_this_selection_bet", "Có người cân cửa này rồi"},
        {"err:already_in_another_room", "Bạn đang ở trong phòng rồi"},
        {"err:room_is_full", "Phòng đầy"},
        {"U r playing a slot match", "Bạn đang quay slot rồi"},
        {"Not enough money or free spin", "Không đủ tiền"},
        {"U r playing a slotbacay match", "Bạn đang quay slot rồi"},
        {"U r playing a slotpoker match", "Bạn đang quay slot rồi"},
        {"You can only bet in PHASE_1_BET", "Hết thời gian đặt cược"},
        {"Not enough money", "Không đủ tiền"},
        {"match.game.lastBetInfo == nil", "Ván trước bạn không chơi"},
        {"you dont play the last vevido match", "Ván trước bạn không chơi"},
        {"need_to_wait_new_match_start", "Hãy chờ ván mới bắt đầu"},
        {"received spin. need wait for next free spin.", "Bạn đã nhận vòng quay rồi"},
    };
    return kTexts;
}

std::optional<std::string> ConfigError::textFor(std::string_view key) {
    const auto& texts = DataLanguage();
    // An exact search: `wrong_action` is found, while `err:wrong_action` is not.
    auto it = texts.find(key);
    // The explicit optional type is needed because `std::nullopt` and a plain string have no
    // common type in a conditional expression.
    return it == texts.end() ? std::nullopt : std::optional<std::string>(it->second);
}

} // namespace game
