#pragma once

#include <string>

namespace game {

/// A promotional event of the event list.
struct DataEvent {
    std::string Description;
    std::string EventDisplayName;
    std::string EventName;
    std::string FinishingTime;
    std::string StartingTime;
    /// 0 picture collecting (`EventCPs`), 1 `EventSCs`, 2 leaderboard (`EventTops`).
    int type = 0;
    std::string gameCode;
    std::string url;
};

} // namespace game
