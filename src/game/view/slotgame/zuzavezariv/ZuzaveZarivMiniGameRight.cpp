#include "game/view/slotgame/zuzavezariv/ZuzaveZarivMiniGameRight.h"

#include "engine/core/Context.h"
#include "engine/display/Image.h"
#include "game/Config/ConfigRequest.h"
#include "game/Config/ConfigRequestServer.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/AccountRequests.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"

#include <string>

namespace game {

namespace {
constexpr eng::Point kFrameAt{8, 70};
/// A piece's button stands this far right of and above its place.
constexpr float kButtonDx = 2, kButtonDy = -2.5f;
constexpr float kCountW = 80.5f, kCountH = 30, kCountSize = 18;
constexpr std::array<float, 4> kCountRows = {122, 190, 258, 326};
constexpr float kEvenInset = 15, kOddInset = 14;

std::string pieceName(int p, std::string_view look) {
    return "ZuzaveZarivItemPie" + std::to_string(p + 1) + std::string(look);
}
} // namespace

ZuzaveZarivMiniGameRight::ZuzaveZarivMiniGameRight() {
    addChild<eng::Image>(getTexture("ZuzaveZarivBgMiniGame"));
    for (int p = 0; p < SlotPieceBook::PIECES; ++p) {
        // A piece has no action: lit, it is disabled; dark, enabled.
        auto button = addChild<eng::Button>(eng::make<eng::Image>(getTexture(pieceName(p, "dark"))));
        button->setSkin(eng::ButtonState::Disabled, eng::make<eng::Image>(getTexture(pieceName(p, "show"))));
        const eng::Point at = arrLocalItem[std::size_t(p)];
        button->setPosition(at.x + kButtonDx, at.y + kButtonDy);
        arrItem[std::size_t(p)] = button;
    }
    for (int p = 0; p < SlotPieceBook::PIECES; ++p) {
        const bool even = p % 2 == 0;
        auto label = even ? ThemeGame::promptFactoryLogin(kCountW, kCountH)
                          : ThemeGame::promptFactoryLoginRight(kCountW, kCountH);
        label->field().setSize(kCountSize);
        label->setPadding(even ? eng::Padding{.left = kEvenInset} : eng::Padding{.right = kOddInset});
        label->setPosition(even ? 0 : kCountW, kCountRows[std::size_t(p / 2)]);
        addChild(label);
        arrLabel[std::size_t(p)] = label;
    }
    addChild<eng::Image>(getTexture("ZuzaveZarivBgMiniGameTop"))->setPosition(kFrameAt);
}

int ZuzaveZarivMiniGameRight::getXById(int piece) {
    return piece < 0 || piece >= SlotPieceBook::PIECES ? 0 : int(arrLocalItem[std::size_t(piece)].x);
}
int ZuzaveZarivMiniGameRight::getYById(int piece) {
    return piece < 0 || piece >= SlotPieceBook::PIECES ? 0 : int(arrLocalItem[std::size_t(piece)].y);
}

void ZuzaveZarivMiniGameRight::_addToStage() {
    auto& bus = EventGame::getInstall();
    listen(bus, EventGame::CHANGE_DATA_SCREEN, &ZuzaveZarivMiniGameRight::onData);
    listen(ClientToServer::getInstall(), ClientToServer::CLOSED, &ZuzaveZarivMiniGameRight::linkClosed);
}

void ZuzaveZarivMiniGameRight::_removeFromStage() {
    unlisten(EventGame::getInstall(), EventGame::CHANGE_DATA_SCREEN, &ZuzaveZarivMiniGameRight::onData);
    unlisten(ClientToServer::getInstall(), ClientToServer::CLOSED, &ZuzaveZarivMiniGameRight::linkClosed);
    cancelTimer(askTimer_);
}

void ZuzaveZarivMiniGameRight::setCurrentBet(std::int64_t stake) {
    book_.select(stake);
    drawPieces();
    getListTranh();
}

void ZuzaveZarivMiniGameRight::getListTranh() {
    cancelTimer(askTimer_);
    auto& link = ClientToServer::getInstall();
    // A request the link drops is never answered, so it is not waited for.
    if (!link.isConnect()) return;
    book_.asked(book_.stake());
    link.senData(SendEventCollectingPiecesInfo::begin(SlotPieceBook::eventName(book_.stake())));
}

void ZuzaveZarivMiniGameRight::linkClosed() { book_.forget(); }

void ZuzaveZarivMiniGameRight::onData(const eng::Event& event) {
    eng::JsonView e = event.view();
    const std::string type = e["type"].str();
    if (type == ConfigRequestServer::SLOT_ACP_GIVE_A_PIECE) {
        // A burst of pieces brings one ask, 3 s after the first.
        if (!eng::Context::current().clock().isPending(askTimer_))
            askTimer_ = after(ASK_AFTER_PIECE, [this] { getListTranh(); });
        return;
    }
    if (type != ConfigRequest::REQUEST_EVENT_COLLECTING_PIECES_INFO) return;
    const SlotPieceBook::Answer answer = book_.answered(e["data"].isObject(), e["data"]);
    if (answer.redraw) drawPieces();
    for (int p : answer.grown) dispatch(GET_TRANH_FROM_SERVER, {{"id", std::to_string(p)}});
}

void ZuzaveZarivMiniGameRight::showTranh(int) {
    const bool completed = book_.landed();
    drawPieces();
    if (!completed) return;
    const std::int64_t prize = SlotPieceBook::prize(mainData.objPriceZuzaveZariv, book_.stake());
    ControllDialog::getInstall().addNoHu(
        ControllLanguage::getInstall().getMarkup("245").fill({PlayingLogic::format(prize)}));
}

void ZuzaveZarivMiniGameRight::drawPieces() {
    for (int p = 0; p < SlotPieceBook::PIECES; ++p) {
        const SlotPieceBook::Piece& piece = book_.pieces()[std::size_t(p)];
        arrItem[std::size_t(p)]->setEnabled(!piece.lit);
        arrLabel[std::size_t(p)]->setText(piece.lit ? std::to_string(piece.count) : "");
    }
}

} // namespace game
