#pragma once

#include "game/controller/server/sendDataServer/Request.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The pictures of a machine panel, by frame name in the game's atlas. An empty name draws nothing.
struct SlotSkin {
    /// Stretched to the design size and unseen; empty for a plain invisible box.
    std::string_view backdrop;
    /// The frame around the reels, the machine's frame, a picture laid over the reels, the control bar.
    std::string_view reelFrame, machineFrame, reelCover, bar;
    /// Plates under the jackpot, the total stake and the amount won.
    std::string_view jackpotPlate, betPlate, winPlate;
    std::string_view autoOff, autoOffHover, autoOn;
    std::string_view spin, spinHover, spinDisabled;
    std::string_view betDown, betDownHover, betUp, betUpHover;
    std::string_view top, history, help;
    std::string_view back, backHover;
};

/// What tells one 20-line slot game from another: its events on the bus, its requests, the push of
/// its results, its stake list and jackpots, its dialogs. The controller, panel and reels view read
/// everything of a game from here.
struct SlotFamily {
    std::string_view serverCode;
    std::string_view stakeEvent, spinEvent;
    std::string (*stakeRequest)(Number);
    /// None for a game without lines (the card mini slots).
    std::string (*linesRequest)(const std::vector<int>&);
    std::string (*spinRequest)();
    std::string_view stakeCallId, spinCallId;
    std::string_view resultPush;
    /// The key of the server's stake lists, or empty for the default list only.
    std::string_view stakeListKey;
    std::string_view jackpotPrefix;
    std::array<std::string_view, 3> tierSuffixes;
    int topType, historyType;
    std::string_view helpPicture;
    SlotSkin skin;
    /// The stake stays as it is while a spin is under way.
    bool stakeLockedWhileSpinning = false;
    /// Which controls play the click: the stake steppers, the ranking, history and help, the way home.
    bool clickStake = true, clickLists = true, clickBack = true;
    /// Whether the results reach the views wrapped as {data} (the card mini slots) or as they came.
    bool wrapResult = false;

    /// Vu Va Dar and Vad Arav: the server game "slot2".
    static const SlotFamily& slot2();
    /// Z23: the server game "slotbongda", at its fixed stakes.
    static const SlotFamily& z23();
    /// Radavu Zidor: the server game "slotacp", reported in two phases, with its piece collection.
    static const SlotFamily& zuzaveZariv();
    /// Vo Va Zadad Uzuz Ar: the server game "slotax1to5", reported in two phases, with its bonus pick.
    static const SlotFamily& riDaRovorIvevOd();
};

/// Types that the controllers send to their views beside the results.
struct SlotFamilyEvents {
    /// {game}: the spin went nowhere (refused, dropped or given up); the panel re-arms and auto-spin ends.
    static constexpr std::string_view SPIN_DROPPED = "slot_spin_dropped";
    /// {money, game}: the server refused the newest stake; the panel shows the stake it holds.
    static constexpr std::string_view STAKE_RESTORED = "slot_stake_restored";
};

} // namespace game
