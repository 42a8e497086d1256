/*
 * Turns a server message into display text by branching on `message_type`. The title and the body
 * test the same kinds in the same order, so a kind added to one needs its branch in the other. An
 * unlisted kind with a title in its `data` is handled like "raw"; without one it gets the text
 * "173" as its title and its bare content as its body.
 */
#include "game/view/screendialognew/thongtincanhan/InboxMessage.h"

#include "game/controller/ControllLanguage.h"
#include "game/controller/logic/PlayingLogic.h"

namespace game {

namespace {
eng::Markup numbered(std::string_view id) { return ControllLanguage::getInstall().getMarkup(id); }
std::string money(eng::JsonView value) { return PlayingLogic::format(value.num()); }
} // namespace

std::string InboxMessage::title(eng::JsonView message) {
    const std::string type = message["message_type"].str();
    if (type == "purchase_message") return ControllLanguage::getInstall().getData("170");
    if (type == "payment_accepted") return ControllLanguage::getInstall().getData("171");
    if (type == "payment_declined") return ControllLanguage::getInstall().getData("172");
    if (type == "raw" || message["data"].has("title")) return message["data"]["title"].str();
    return ControllLanguage::getInstall().getData("173");
}

eng::Markup InboxMessage::body(eng::JsonView message) {
    const std::string type = message["message_type"].str();
    const eng::JsonView data = message["data"];
    if (type == "purchase_message")
        return numbered("174").fill(
            {data["card_number"].str(), data["serial_code"].str(), money(data["added_money"]), money(data["money"])});
    if (type == "payment_accepted")
        return numbered("175").fill({data["card_codem"].str(), data["card_number"].str(), data["serial_code"].str()});
    if (type == "payment_declined") return numbered("176").fill({data["card_code"].str()});
    // The operators write their content in markup.
    const eng::Markup content = eng::Markup::trusted(data["content"].str());
    // The title is escaped before the join, so a "<" in it shows as a character instead of opening
    // a tag.
    if (type == "raw" || data.has("title"))
        return eng::Markup::escape(data["title"].str()) + eng::Markup(".<br/>") + content;
    return content;
}

std::string InboxMessage::time(std::string_view createdAt) {
    std::string shown(createdAt);
    // A stamp ending in "T08:15:00Z" comes out ending in " 08:15:00"; text without either letter
    // passes unchanged.
    if (auto t = shown.find('T'); t != std::string::npos) shown[t] = ' ';
    if (auto z = shown.find('Z'); z != std::string::npos) shown.erase(z, 1);
    return shown;
}

} // namespace game
