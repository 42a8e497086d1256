/*
 * Centres a yes-or-no question on the table and sends the player's choice to the server. The
 * answered_ flag starts true and is cleared by each showing, so only the first press after an
 * offer counts.
 */
#include "game/view/play/bacay/BaCayDialogChangeOwner.h"

#include "game/controller/ControllLanguage.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/BankerTableRequests.h"
#include "game/view/play/TableCore.h"

namespace game {

BaCayDialogChangeOwner::BaCayDialogChangeOwner() {
    confirm_ = addChild<DialogConfirm>(ControllLanguage::getInstall().getData("3"));
    // The question asks to close before it answers; this view hides instead, and keeps it.
    listen(*confirm_, DialogConfirm::OK, [this](const eng::Event&) { answer(true); });
    listen(*confirm_, DialogConfirm::CANCLE, [this](const eng::Event&) { answer(false); });
    setVisible(false);
}

void BaCayDialogChangeOwner::buildChangeOwner() {
    answered_ = false;
    const eng::Rect box = confirm_->boundsIn(this);
    // Takes out the box's own offset: one 400 wide with its left edge at 20 moves by (design width
    // - 400) / 2 - 20.
    confirm_->setPosition(confirm_->x() + (TableCore::kDesignWidth - box.width) / 2 - box.x,
                          confirm_->y() + (TableCore::kDesignHeight - box.height) / 2 - box.y);
    setVisible(true);
}

void BaCayDialogChangeOwner::answer(bool choice) {
    if (answered_) return;
    answered_ = true;
    setVisible(false);
    ClientToServer::getInstall().senData(SendBacay2BestHandBecomeOwner::begin(choice));
}

} // namespace game
