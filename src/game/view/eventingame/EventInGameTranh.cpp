/*
 * Draws one texture as a 3 × 3 grid of separately dimmable pieces, next to a text that lists a
 * count for each piece. Going on stage subscribes to server messages and then requests the counts.
 * Each accepted reply updates arrCount_ in _getData, and buildTextTranh then derives both the text
 * and the brightness of the pieces from that array.
 */
#include "game/view/eventingame/EventInGameTranh.h"

#include "engine/display/Image.h"
#include "engine/ui/Label.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/AccountRequests.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/view/dialog/PopupFrame.h"

#include <charconv>
#include <string>

namespace game {

namespace {
constexpr std::string_view kPiecesCall = "143";
constexpr float kPictureX = 30, kPictureY = 102, kCountX = 765, kCountW = 190, kCountH = 450;
constexpr float kFaint = 0.2f;
} // namespace

EventInGameTranh::EventInGameTranh() {
    addChild<eng::Button>()->resize(kWidth, kHeight); // taps go no further down
    PopupFrame::build(*this, kWidth, kHeight, ControllLanguage::getInstall().getMarkup("302"), false);
    // Faint pieces show the dark well through them, as a picture still to be completed.
    PopupFrame::contentPanel(*this, kPictureX - 8, kPictureY - 8, kPictureW + 18, kPictureH + 17, false);
    const auto picture = getTexture("EventGhepTranh");
    const float pieceW = kPictureW / 3, pieceH = kPictureH / 3;
    for (int i = 0; i < kPieces; ++i) {
        const int c = i % 3, r = i / 3;
        auto piece = addChild<eng::Image>(picture);
        // The region cuts the piece out of the texture without gaps, while the position adds a gap
        // of 1 across and 0.5 down. Piece 5 has c = 2 and r = 1, so it is cut at about (466.7,
        // 155.7) and placed at about (498.7, 258.2).
        piece->setRegion({float(c) * pieceW, float(r) * pieceH, pieceW, pieceH});
        piece->resize(pieceW, pieceH);
        piece->setPosition(kPictureX + float(c) * (pieceW + 1), kPictureY + float(r) * (pieceH + 0.5f));
        piece->setAlpha(kFaint);
        arrManhGhep_[std::size_t(i)] = piece;
    }
    PopupFrame::contentPanel(*this, kCountX - 10, kPictureY - 10, kCountW + 20, kPictureH + 20, false);
    auto format = ThemeGame::changeStyleText(0xFFFFFF, 20, "Arial", eng::Align::Left, eng::VAlign::Top);
    format.leading = 8;
    txtManhGhep_ = eng::make<eng::Label>(format, kCountW, kCountH);
    txtManhGhep_->field().setWordWrap(true);
    txtManhGhep_->setPosition(kCountX, kPictureY);
    addChild(txtManhGhep_);
}

void EventInGameTranh::_addToStage() {
    addEventServer();
    ClientToServer::getInstall().senData(SendEventCollectingPiecesInfo::begin(""));
}

void EventInGameTranh::_removeFromStage() { removeEventServer(); }

void EventInGameTranh::_getData(const eng::Event& event) {
    const eng::JsonView message = event.view();
    if (message.has("method") || message["callId"].str() != kPiecesCall || !message["success"].boolean()) return;
    message["data"].forEachMember([this](std::string_view key, eng::JsonView value) {
        int piece = -1;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), piece);
        // The whole key must be a number from 0 to 8: "4" is taken, while "4x", "-1" and "9" are
        // skipped. A piece the reply does not name keeps its earlier count.
        if (error != std::errc{} || end != key.data() + key.size() || piece < 0 || piece >= kPieces) return;
        arrCount_[std::size_t(piece)] = value.i64();
    });
    buildTextTranh();
}

void EventInGameTranh::buildTextTranh() {
    auto& language = ControllLanguage::getInstall();
    eng::Markup text = language.getMarkup("109");
    for (int i = 0; i < kPieces; ++i) {
        const std::int64_t held = arrCount_[std::size_t(i)];
        // Pieces are numbered from 1 for the player, so index 0 with a count of 2 reads "1 : 2"
        // after text 110.
        text += language.getMarkup("110") + eng::Markup::escape(std::to_string(i + 1) + " : " + std::to_string(held)) +
                eng::Markup::trusted("<br/>");
        arrManhGhep_[std::size_t(i)]->setAlpha(held > 0 ? 1.0f : kFaint);
    }
    txtManhGhep_->setMarkup(text);
}

} // namespace game
