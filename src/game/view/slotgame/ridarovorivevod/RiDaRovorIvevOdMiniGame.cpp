/*
 * Builds the signpost, sends the player's or the automatic choice, and turns the server's answer
 * into a reveal. Entering the stage resets the view, subscribes to the bus and then asks for the
 * auto-spin state, which arrives in onAuto(). Taps and the automatic timer both end in choose(),
 * whose event carries no place; chosen_ later tells the reveal which board was picked. A finished
 * answer in onData() starts the timer that dispatches CLOSE.
 */
#include "game/view/slotgame/ridarovorivevod/RiDaRovorIvevOdMiniGame.h"

#include "engine/display/Image.h"
#include "game/Config/ConfigRequestServer.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/game/minigame/SlotBonusPick.h"
#include "game/model/MainData.h"

namespace game {

namespace {
// The centre serves twice: the button is placed around it, and the reveal item has its origin on
// it.
struct Board {
    std::string_view place, texture;
    eng::Point centre;
};
/// The boards down the pole, pointing left and right in turn, in the order of SlotBonusPick::PLACES.
constexpr std::array<Board, 5> kBoards = {{
    {"bia_rung", "ZUVUZBgBiaRung", {530, 334}},
    {"bo_song", "ZUVUZBgBoSong", {530, 204}},
    {"dong_co", "ZUVUZBgDongCo", {250, 270}},
    {"loi_mon", "ZUVUZBgLoiMon", {250, 140}},
    {"vuon_hoa", "CBQKDBGVuonHoa", {250, 400}},
}};
constexpr eng::Point kPoleAt{350, 96};
constexpr float kPressed = 0.96f;
} // namespace

RiDaRovorIvevOdMiniGame::RiDaRovorIvevOdMiniGame() {
    addChild<eng::Image>(getTexture("ZUVUZBgMiniGame"));
    addChild<eng::Image>(getTexture("ZUVUZCotChiDuong"))->setPosition(kPoleAt);
    for (std::size_t i = 0; i < kBoards.size(); ++i) {
        const Board& b = kBoards[i];
        auto board = addChild<eng::Button>(eng::make<eng::Image>(getTexture(b.texture)));
        const eng::Rect r = board->localBounds();
        // A button is placed by its top-left corner, so half its size is taken off. A board of 200
        // x 80 centred at (530, 334) would go to (430, 294).
        board->setPosition(b.centre.x - r.width / 2, b.centre.y - r.height / 2);
        board->setPressedScale(kPressed);
        const std::string place(b.place);
        board->onTriggered([this, place] { pick(place); });
        boards_[i] = board;
    }
    // The reveal lies over the boards.
    for (std::size_t i = 0; i < kBoards.size(); ++i) {
        auto item = addChild<RiDaRovorIvevOdMiniGameItemWin>();
        item->setLocal(kBoards[i].place);
        item->setPosition(kBoards[i].centre);
        // boards_ and items_ share the index of kBoards, which lets indexOf() serve both.
        items_[i] = item;
    }
}

std::size_t RiDaRovorIvevOdMiniGame::indexOf(std::string_view place) const {
    for (std::size_t i = 0; i < kBoards.size(); ++i)
        if (kBoards[i].place == place) return i;
    // An unknown name gives the first board, so the result is always a valid index.
    return 0;
}

eng::Button& RiDaRovorIvevOdMiniGame::board(std::string_view place) const { return *boards_[indexOf(place)]; }
RiDaRovorIvevOdMiniGameItemWin& RiDaRovorIvevOdMiniGame::item(std::string_view place) const {
    return *items_[indexOf(place)];
}

void RiDaRovorIvevOdMiniGame::_addToStage() {
    chosen_.clear();
    for (const auto& b : boards_) b->setVisible(true);
    for (const auto& item : items_) item->setVisible(false);
    auto& bus = EventGame::getInstall();
    listen(bus, EventGame::CHANGE_DATA_SCREEN, &RiDaRovorIvevOdMiniGame::onData);
    listen(bus, EventGame::CHANGE_AUTO_SLOT, &RiDaRovorIvevOdMiniGame::onAuto);
    // Asked last, when onAuto() is already listening, so that an answer pushed at once is not
    // missed.
    bus.PushEvent(EventGame::GET_AUTO_SLOT);
}

void RiDaRovorIvevOdMiniGame::_removeFromStage() {
    auto& bus = EventGame::getInstall();
    unlisten(bus, EventGame::CHANGE_DATA_SCREEN, &RiDaRovorIvevOdMiniGame::onData);
    unlisten(bus, EventGame::CHANGE_AUTO_SLOT, &RiDaRovorIvevOdMiniGame::onAuto);
    // Neither a late choice nor a late CLOSE may follow once the pick has left the stage.
    cancelTimer(pickTimer_);
    cancelTimer(closeTimer_);
}

void RiDaRovorIvevOdMiniGame::pick(std::string_view place) {
    mainData.playSound("button_click");
    // Stored before the event is pushed, so that a listener reading chosen() sees the new place.
    chosen_ = std::string(place);
    choose();
}

void RiDaRovorIvevOdMiniGame::choose() {
    // A tap within the 2000 ms replaces the pending automatic choice, which would otherwise send a
    // second event.
    cancelTimer(pickTimer_);
    EventGame::getInstall().PushEvent(EventGame::Slotax1to5Choose);
}

void RiDaRovorIvevOdMiniGame::onAuto(const eng::Event& event) {
    eng::JsonView e = event.view();
    if (e["gamecode"].str() != "slotax1to5") return;
    auto_ = e["auto"].boolean();
    if (!auto_) return;
    // A repeated message restarts the wait, so at most one automatic choice is pending.
    cancelTimer(pickTimer_);
    pickTimer_ = after(AUTO_PICK_AFTER, [this] { choose(); });
}

void RiDaRovorIvevOdMiniGame::onData(const eng::Event& event) {
    eng::JsonView e = event.view();
    if (e["type"].str() != ConfigRequestServer::AG1_RANDOM_X1TO5_UPDATE_AG_STATUS) return;
    eng::JsonView status = e["data"];
    // An unfinished status changes nothing here, and the automatic choice stays pending.
    if (!SlotBonusPick::finished(status)) return;
    cancelTimer(pickTimer_);
    if (auto reveal = SlotBonusPick::reveal(status["result"], chosen_)) {
        // The boards go before the items appear, since both occupy the same centres.
        for (const auto& b : boards_) b->setVisible(false);
        for (const auto& shown : *reveal) {
            auto& it = item(shown.place);
            it.setResult(shown.multiplier, shown.chosen);
            it.setVisible(true);
        }
    }
    // A further finished answer before the close restarts the 1900 ms, so CLOSE is dispatched
    // once, counted from the last answer.
    cancelTimer(closeTimer_);
    closeTimer_ = after(CLOSE_AFTER, [this] { dispatch(CLOSE); });
}

} // namespace game
