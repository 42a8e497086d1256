#pragma once

#include "GameHandler.h"

#include "engine/core/Json.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace standin {

class Standin;

/// The account's share of the stand-in: each player's inbox (ready with a few messages of every
/// kind), the purchase history, the chat with the operators (who answer the next time it is read),
/// the avatar and the phone number. Message ids are larger than 32 bits, as a long-lived service's are.
class Mail final : public GameHandler {
public:
    explicit Mail(Standin& standin) : standin_(standin) {}

    [[nodiscard]] std::vector<std::string> methods() const override;
    void handle(const Request& request) override;

    /// Puts a message into the player's inbox, newest first; `kind` is what the by-type list filters on.
    void deliver(PlayerId player, const std::string& messageType, eng::Json data, const std::string& kind = "type1",
                 bool read = false);
    /// Adds an entry to the player's purchase history: `cardCode` is a kind and an amount joined by "_".
    void record(PlayerId player, const std::string& cardCode);
    [[nodiscard]] const eng::Json& inbox(PlayerId player);
    [[nodiscard]] const std::vector<eng::Json>& chat(PlayerId player);

    static Mail* of(Standin& standin);

private:
    struct Box {
        eng::Json messages = eng::Json::array();
        eng::Json history = eng::Json::array();
        std::vector<eng::Json> chat;
        int unanswered = 0;
    };
    Box& box(PlayerId player);
    std::string stamp();
    void list(const Request& request, const std::string& kind);
    void markRead(const Request& request);
    void remove(const Request& request);
    void purchaseHistory(const Request& request);
    void messagesForUser(const Request& request);
    void sendToAdmin(const Request& request);
    void updateAvatar(const Request& request);
    void phone(const Request& request, bool change);

    Standin& standin_;
    std::map<PlayerId, Box> boxes_;
    std::int64_t nextId_ = 4294967301; // past 32 bits
    int minutes_ = 0;
};

} // namespace standin
