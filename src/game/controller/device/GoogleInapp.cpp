/*
 * Links the store's billing to the game server and keeps a purchase from being consumed before its
 * record has been sent. The store answers through the listener set up in the constructor: ready
 * asks for the inventory, and the inventory fills myPurchases and lets remembered records go out.
 * A new purchase is sent at once or written to UserData as pack and player, and a later login or a
 * new choice of that pack tries again. The receipt itself is not stored, so a remembered record
 * can be sent only while the store still lists the pack.
 */
#include "game/controller/device/GoogleInapp.h"

#include "engine/text/Markup.h"
#include "game/PlatformServices.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/CashierRequests.h"
#include "game/log/Console.h"
#include "game/model/MainData.h"
#include "game/model/UserData.h"
#include "game/view/ControllDialog.h"

#include <algorithm>

namespace game {

namespace {
constexpr std::string_view kPendingKey = "pending_purchases";
constexpr std::string_view kLoggedInMenu = "top_menu_info";

void notice(const std::string& text) { ControllDialog::getInstall().addDialogThongBao(eng::Markup::escape(text)); }

// An open link is not enough: the record has to reach the server under a logged-in player.
bool canSend() { return ClientToServer::getInstall().isConnect() && MainData::getInstall().ktLogin; }
} // namespace

GoogleInapp::GoogleInapp() : billing_(PlatformServices::getInstall().billing) {
    if (!billing_ || !billing_->supported()) return;
    // The store answers later, perhaps after this bridge has gone with the client's context.
    platform::BillingListener listener;
    // The first step of a chain: ready leads to loadInventory, whose answer sets inventoryKnown_
    // and calls sendPending.
    listener.ready = [this, alive = callbackToken()] {
        if (!alive.expired()) billing_->loadInventory();
    };
    listener.unsupported = [alive = callbackToken()] {
        if (!alive.expired()) notice(std::string(NOT_SUPPORTED));
    };
    listener.inventory = [this, alive = callbackToken()](const std::vector<platform::StorePurchase>& owned) {
        if (alive.expired()) return;
        // The store's list replaces the local one as a whole; later purchases and consumptions
        // then adjust it entry by entry.
        myPurchases = owned;
        inventoryKnown_ = true;
        sendPending();
    };
    listener.purchased = [this, alive = callbackToken()](const std::vector<platform::StorePurchase>& purchases) {
        if (!alive.expired()) onPurchased(purchases);
    };
    listener.purchaseFailed = [alive = callbackToken()](const std::string& itemId, const std::string& error) {
        if (!alive.expired()) notice("Failure purchasing '" + itemId + "', reason:" + error);
    };
    listener.consumed = [this, alive = callbackToken()](const std::string& itemId) {
        if (!alive.expired()) onConsumed(itemId);
    };
    billing_->start(MainData::getInstall().pubkey, std::move(listener));
    // After every login the player's remembered records go out.
    EventGame::getInstall().addListener(*this, EventGame::CHANG_MENU, [this](const eng::Event& e) {
        // This menu name is the sign that a login has finished. Other menus are ignored, and
        // sendPending still checks the link and the login itself.
        if (eng::JsonView(e.data)["menu"].str() == kLoggedInMenu) sendPending();
    });
}

void GoogleInapp::purchaseLevelPack(const std::string& id) {
    if (!billing_ || !billing_->supported()) return notice(std::string(NOT_SUPPORTED));
    const bool owned =
        std::any_of(myPurchases.begin(), myPurchases.end(), [&](const auto& p) { return p.itemId == id; });
    if (!owned) {
        // Noted before the store is asked, since the player may have changed by the time it
        // answers.
        buyer_ = MainData::getInstall().player().player_id;
        return billing_->purchase(id);
    }
    // Consuming removes the pack from the store's inventory, and with it the only source of the
    // receipt, so a waiting record has to go first. sendPending sends the current player's records
    // only; one that belongs to another player still blocks the consumption here.
    if (pendingFor(id)) {
        sendPending();
        // Whoever's record it is, the pack stays owned until that record has gone.
        if (pendingFor(id)) return Console::log("purchase of " + id + " waits for its record to reach the server");
    }
    // The pack leaves myPurchases only when the store confirms through onConsumed, so until then a
    // further choice comes here again instead of buying.
    billing_->consume(id);
}

void GoogleInapp::onPurchased(const std::vector<platform::StorePurchase>& purchases) {
    if (purchases.empty()) return;
    const auto& purchase = purchases.front();
    // Listed before it is sent or kept, because sendPending looks up the receipt of a remembered
    // record in this list.
    myPurchases.push_back(purchase);
    sendOrKeep(purchase);
}

void GoogleInapp::onConsumed(const std::string& itemId) {
    auto it = std::find_if(myPurchases.begin(), myPurchases.end(), [&](const auto& p) { return p.itemId == itemId; });
    // One entry goes for each confirmation; an item that is not in the list changes nothing.
    if (it != myPurchases.end()) myPurchases.erase(it);
}

void GoogleInapp::sendOrKeep(const platform::StorePurchase& purchase) {
    if (canSend()) return send(purchase);
    auto pending = loadPending();
    // The record is kept for the buyer, not for whoever is present now. If player 7 chose the pack
    // and the link is down when the store answers, the entry names 7 and waits for 7's login. A
    // buyer_ of 0 means that no purchase was begun here, and the current player is taken.
    pending.push_back({purchase.itemId, buyer_ ? buyer_ : MainData::getInstall().player().player_id});
    savePending(pending);
}

void GoogleInapp::send(const platform::StorePurchase& purchase) {
    eng::Json receipt = eng::parseJson(purchase.record);
    // The signature is set by key, which needs an object, so a record that parses to anything else
    // is replaced with an empty one.
    if (!receipt.is_object()) receipt = eng::Json::object();
    receipt["signature"] = purchase.signature;
    ClientToServer::getInstall().senData(
        SendPurchaseMoney::beginIAP("iapAndroid", receipt, MainData::getInstall().pubkey));
}

void GoogleInapp::sendPending() {
    // Without the inventory check an empty myPurchases would look like a store that lists nothing,
    // and the loop below would drop the player's records unsent.
    if (!inventoryKnown_ || !canSend()) return;
    const auto me = MainData::getInstall().player().player_id;
    auto pending = loadPending();
    const auto before = pending.size();
    std::erase_if(pending, [&](const Pending& p) {
        if (p.player != me) return false;
        auto it =
            std::find_if(myPurchases.begin(), myPurchases.end(), [&](const auto& o) { return o.itemId == p.pack; });
        // A pack that the store no longer lists has nothing left to send.
        if (it != myPurchases.end()) send(*it);
        return true;
    });
    // Storage is written only when an entry has left, and after the sending.
    if (pending.size() != before) savePending(pending);
}

bool GoogleInapp::pendingFor(const std::string& pack) const {
    // Whoever's record it is, the pack stays until the record has gone.
    auto pending = loadPending();
    return std::any_of(pending.begin(), pending.end(), [&](const Pending& p) { return p.pack == pack; });
}

std::vector<GoogleInapp::Pending> GoogleInapp::loadPending() {
    std::vector<Pending> out;
    const auto text = UserData::load(kPendingKey);
    if (!text) return out;
    const eng::Json document = eng::parseJson(*text);
    const eng::JsonView list(document);
    for (std::size_t i = 0; i < list.size(); ++i) {
        Pending p{list[i]["pack"].str(), list[i]["player"].i64()};
        // An entry without a pack name could not be matched to a store item, so it is left out and
        // disappears at the next save.
        if (!p.pack.empty()) out.push_back(std::move(p));
    }
    return out;
}

void GoogleInapp::savePending(const std::vector<Pending>& pending) {
    eng::Json list = eng::Json::array();
    for (const auto& p : pending) list.push_back({{"pack", p.pack}, {"player", p.player}});
    UserData::save(kPendingKey, eng::writeJson(list));
}

} // namespace game
