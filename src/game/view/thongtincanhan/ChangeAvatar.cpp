/*
 * Fills a grid with one picture button per avatar number and turns a tap into a close followed by
 * one request to the server. The current avatar is read once, at construction; it serves both to
 * leave out its button and to ignore a pick equal to it.
 */
#include "game/view/thongtincanhan/ChangeAvatar.h"

#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollContainer.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/AccountRequests.h"
#include "game/model/MainData.h"
#include "game/view/dialog/PopupFrame.h"

namespace game {

int ChangeAvatar::leadingNumber(std::string_view text) {
    int n = 0;
    for (char c : text) {
        // The cap keeps `n` within int: it is at most 1000000 when multiplied by ten. "12a" gives
        // 12, "a12" gives 0.
        if (c < '0' || c > '9' || n > 1000000) break;
        n = n * 10 + (c - '0');
    }
    return n;
}

ChangeAvatar::ChangeAvatar() : currentAva(PlayingLogic::getCurrentAvatar()) {
    PopupFrame::build(*this, kWidth, kHeight, ControllLanguage::getInstall().getMarkup("332"));
    grid_ = addChild<eng::ScrollContainer>(
        eng::Layout::tiledRows().gaps(45, 30).align(eng::Layout::Center, eng::Layout::Start).pad({0, 16, 0, 16}),
        eng::ScrollContainer::Vertical);
    grid_->resize(kWidth - 40, kHeight - PopupFrame::kPanelTop - 20);
    grid_->setPosition(20, PopupFrame::kPanelTop + 5);
    const int current = leadingNumber(currentAva);
    for (int n = 1; n <= kAvatars; ++n) {
        // A current number of 0 or above `kAvatars` matches no entry, so the grid then holds the
        // full set.
        if (n == current) continue;
        const std::string name = std::to_string(n);
        auto button = grid_->addChild<eng::Button>(eng::make<eng::Image>(getTexture("avatar" + name)));
        button->setName(name);
        button->setPressedScale(0.95f);
        button->onTriggered([this, name] { _changeAvatar(name); });
    }
}

// `name` refers to the string kept in the tapped button's callback, so the picker must outlive the
// close until the request is built.
void ChangeAvatar::_changeAvatar(const std::string& name) {
    if (name == currentAva) return;
    mainData.playSound("button_click");
    // Sent after the close: the picker may be gone by then, the request needs nothing of it.
    eng::Ref<ChangeAvatar> self(this);
    dispatch(CLOSE);
    ClientToServer::getInstall().senData(SendUpdateAvatar::begin(name));
}

} // namespace game
