#pragma once

#include "GameHandler.h"

#include "engine/core/Json.h"

#include <array>
#include <cstdint>
#include <map>
#include <string_view>

namespace standin {

class Standin;

/// The promotional events: the event list and the leaderboards over HTTP, and over the socket the
/// leaderboards, the player's own place and the pieces of the picture-collecting event.
class Events final : public GameHandler {
public:
    explicit Events(Standin& standin) : standin_(standin) {}

    [[nodiscard]] std::vector<std::string> methods() const override;
    /// Not the pieces of a slot's hourly collection ("EVENT_HOURLY_..."), which its game answers.
    [[nodiscard]] bool takes(const Request& request) const override;
    void handle(const Request& request) override;

    /// {EventCPs, EventSCs, EventTops}: a picture event, the top-up event and a plain one, a leaderboard.
    [[nodiscard]] static eng::Json eventList();
    /// {leaderBoard} of the event that the JSON body {time, eventName} names; an unknown event has none.
    [[nodiscard]] static eng::Json leaderBoard(std::string_view body);
    /// The leaderboard entries of `eventName`, best first.
    [[nodiscard]] static eng::Json ranking(std::string_view eventName);

private:
    Standin& standin_;
    std::map<std::int64_t, std::array<std::int64_t, 9>> pieces_;
};

} // namespace standin
