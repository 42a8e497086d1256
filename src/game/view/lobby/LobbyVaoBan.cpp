/*
 * Builds the popup that asks for a table number and turns the typed digits into a join request,
 * closing itself before the request goes out.
 */
#include "game/view/lobby/LobbyVaoBan.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "game/controller/event/EventGame.h"
#include "game/model/MainData.h"
#include "game/view/dialog/PopupFrame.h"
#include "game/view/widget/Widgets.h"

#include <charconv>

namespace game {

namespace {
constexpr float kJoinFieldW = 380, kJoinX = (LobbyVaoBan::kWidth - kJoinFieldW) / 2;
constexpr std::string_view kJoinTitle = "VÀO BÀN THUÊ", kJoinPrompt = "Nhập mã vào bàn";
} // namespace

LobbyVaoBan::LobbyVaoBan() {
    PopupFrame::build(*this, kWidth, kHeight, eng::Markup::escape(kJoinTitle));
    auto caption = Widgets::label(20, 0x4D080F, eng::Align::Left, kJoinFieldW, 26, true);
    caption->setText(kJoinPrompt);
    caption->setPosition(kJoinX, 100);
    addChild(caption);
    number_ = PopupFrame::input(kJoinFieldW, "", kJoinPrompt);
    number_->setRestrict("0-9");
    number_->setPosition(kJoinX, 128);
    addChild(number_);
    auto ok = Widgets::skinned("HomeBtn1", 220, 66, kJoinTitle, 22);
    ok->setPosition((kWidth - 220) / 2, 226);
    ok->onTriggered([this] {
        mainData.playSound("button_click");
        confirm();
    });
    addChild(ok);
}

void LobbyVaoBan::confirm() {
    std::int64_t id = 0;
    const std::string& text = number_->text();
    // Empty text, or a number too large for 64 bits, leaves id at 0, because from_chars writes the
    // value only when it succeeds.
    std::from_chars(text.data(), text.data() + text.size(), id);
    const auto& game = mainData.currentGameData;
    // The game code is empty when no game is current. The record is complete before CLOSE, so the
    // push no longer needs the field.
    const eng::Json room = {{"id", id}, {"game_code", game ? game->game_code : ""}, {"currency_type", ""}};
    // Keeps the popup alive if a CLOSE listener releases it.
    eng::Ref<LobbyVaoBan> self(this);
    dispatch(CLOSE);
    EventGame::getInstall().PushEvent(EventGame::JOIN_ROOM, room);
}

} // namespace game
