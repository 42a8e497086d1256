/*
 * Supplies the four constant descriptions that let one shared controller, panel and reels view
 * serve different slot games. Each function builds its description on the first call and returns
 * the same object afterwards, so a controller may keep the reference for its whole life. The
 * request fields hold pointers to functions, so no message is built here. A flag or picture that a
 * description leaves out keeps the default from its struct.
 */
#include "game/controller/game/minigame/SlotFamily.h"

#include "game/controller/event/EventGame.h"
#include "game/controller/server/sendDataServer/SlotRequests.h"

namespace game {

namespace {
/// The pictures of Vu Va Dar's machine, which Z23's atlas names alike.
constexpr SlotSkin dovSkin(std::string_view reelFrame) {
    // Only the reel frame differs between the two callers. Fields not named here, such as
    // reelCover, the three plates and the stepper hover pictures, stay empty and draw nothing. The
    // names must follow the order in which SlotSkin declares them, as C++ requires of designated
    // initializers.
    return {
        .backdrop = "DOVKhungQuay1",
        .reelFrame = reelFrame,
        .machineFrame = "DOVKhungQuay2",
        .bar = "DOVBotBtnBar",
        .autoOff = "DOVBtnAuto",
        .autoOffHover = "DOVBtnAutoHover",
        .autoOn = "DOVBtnDung",
        .spin = "DOVBtnQuay",
        .spinHover = "DOVBtnQuayHover",
        .spinDisabled = "DOVBtnQuayDisable",
        .betDown = "DOVBtnMoneyLeft",
        .betUp = "DOVBtnMoneyRight",
        .top = "DOVBtnBXH",
        .history = "DOVBtnHistory",
        .help = "DOVBtnHuongDan",
        .back = "DOVBtnBack",
        .backHover = "DOVBtnBackHover",
    };
}
} // namespace

const SlotFamily& SlotFamily::slot2() {
    // A local static is initialised once, even if two threads make the first call together. Each
    // begin must match its field's signature exactly: a Number for the stake, a list of lines for
    // the lines, nothing for the spin.
    static const SlotFamily family{
        .serverCode = "slot2",
        .stakeEvent = EventGame::HKChooseMoneyPerLine,
        .spinEvent = EventGame::HKSpin,
        .stakeRequest = &SendSlot2ChooseMoneyPerLine::begin,
        .linesRequest = &SendSlot2ChooseNumberOfPaylines::begin,
        .spinRequest = &SendSlot2Spin::begin,
        .stakeCallId = "91",
        .spinCallId = "94",
        .resultPush = "SlotResult",
        .stakeListKey = "slot2",
        .jackpotPrefix = "SLOT_JACKPOT_CODE_",
        .tierSuffixes = {"100", "1000", "10000"},
        .topType = 6,
        .historyType = 7,
        .helpPicture = "DOVHelp",
        .skin = dovSkin("DOVKhungQuay1"),
    };
    return family;
}

const SlotFamily& SlotFamily::z23() {
    // Shares its help picture and result push name with slot2, but its numbers run the other way:
    // topType 11 is above historyType 10 and stake call 154 is above spin call 151, while in the
    // other three families the ranking and the stake have the lower number.
    static const SlotFamily family{
        .serverCode = "slotbongda",
        .stakeEvent = EventGame::Z23ChooseMoneyPerLine,
        .spinEvent = EventGame::Z23Spin,
        .stakeRequest = &SendSlotZ23ChooseMoneyPerLine::begin,
        .linesRequest = &SendSlotZ23ChooseNumberOfPaylines::begin,
        .spinRequest = &SendSlotbongdaSpin::begin,
        .stakeCallId = "154",
        .spinCallId = "151",
        .resultPush = "SlotResult",
        .stakeListKey = {},
        .jackpotPrefix = "SLOTBONGDA_JACKPOT_CODE_",
        .tierSuffixes = {"100", "1000", "10000"},
        .topType = 11,
        .historyType = 10,
        .helpPicture = "DOVHelp",
        // Z23 has no reel frame: its machine frame holds the reels.
        .skin = dovSkin({}),
    };
    return family;
}

const SlotFamily& SlotFamily::zuzaveZariv() {
    // The one family here that locks the stake during a spin. Its tiers are named by size, not by
    // amount, so tierSuffixes cannot be parsed as numbers across families. clickLists is left out
    // and stays true, so the lists still click while the steppers and the way home do not.
    static const SlotFamily family{
        .serverCode = "slotacp",
        .stakeEvent = EventGame::SlotacpChooseMoneyPerLine,
        .spinEvent = EventGame::SlotacpSpin,
        .stakeRequest = &SendSlotacpChooseMoneyPerLine::begin,
        .linesRequest = &SendSlotacpChoosePaylines::begin,
        .spinRequest = &SendSlotacpSpin::begin,
        .stakeCallId = "156",
        .spinCallId = "158",
        .resultPush = "SlotUpdateMatchStatus",
        .stakeListKey = "slotacp",
        .jackpotPrefix = "SLOTACP_JACKPOT_CODE_",
        .tierSuffixes = {"SMALL", "MEDIUM", "BIG"},
        .topType = 14,
        .historyType = 15,
        .helpPicture = "ZuzaveZarivHelp",
        .skin =
            {
                .reelFrame = "ZuzaveZarivKhungQuayBg",
                .reelCover = "ZuzaveZarivKhungQuayMash",
                .bar = "ZuzaveZarivBotBar",
                .jackpotPlate = "ZuzaveZarivBgJackpot",
                .betPlate = "ZuzaveZarivPlayerBet",
                .winPlate = "ZuzaveZarivPlayerWin",
                .autoOff = "ZuzaveZarivBtnAuto",
                .autoOffHover = "ZuzaveZarivBtnAutoHover",
                .autoOn = "ZuzaveZarivBtnDung",
                .spin = "ZuzaveZarivBtnQuay",
                .spinHover = "ZuzaveZarivBtnQuayHover",
                .spinDisabled = "ZuzaveZarivBtnQuayDisable",
                .betDown = "ZuzaveZarivBtnLeft",
                .betUp = "ZuzaveZarivBtnRight",
                .top = "ZuzaveZarivBtnXepHang",
                .history = "ZuzaveZarivBtnLichSu",
                .help = "ZuzaveZarivBtnHuongDan",
                .back = "ZuzaveZarivBtnBack",
                .backHover = "ZuzaveZarivBtnBackPress",
            },
        .stakeLockedWhileSpinning = true,
        .clickStake = false,
        .clickBack = false,
    };
    return family;
}

const SlotFamily& SlotFamily::riDaRovorIvevOd() {
    // All three click flags are off here. stakeLockedWhileSpinning keeps its default of false, so
    // unlike slotacp the stake is not held still during a spin. This is also the one family here
    // with hover pictures for the steppers.
    static const SlotFamily family{
        .serverCode = "slotax1to5",
        .stakeEvent = EventGame::Slotax1to5ChooseMoneyPerLine,
        .spinEvent = EventGame::Slotax1to5Spin,
        .stakeRequest = &SendSlotax1to5ChooseMoneyPerLine::begin,
        .linesRequest = &SendSlotax1to5ChoosePaylines::begin,
        .spinRequest = &SendSlotax1to5Spin::begin,
        .stakeCallId = "144",
        .spinCallId = "145",
        .resultPush = "SlotUpdateMatchStatus",
        .stakeListKey = "slotax1to5",
        .jackpotPrefix = "SLOTAX1TO5_JACKPOT_CODE_",
        .tierSuffixes = {"SMALL", "MEDIUM", "BIG"},
        .topType = 12,
        .historyType = 13,
        .helpPicture = "ZUVUZHelp",
        .skin =
            {
                .reelFrame = "ZUVUZKhungQuay3",
                .bar = "ZUVUZBotMenu",
                .autoOff = "ZUVUZBtnTuDong",
                .autoOffHover = "ZUVUZBtnTuDongPress",
                .autoOn = "ZUVUZBtnDung",
                .spin = "ZUVUZBtnQuay",
                .spinHover = "ZUVUZBtnQuayPress",
                .spinDisabled = "ZUVUZBtnQuayDisable",
                .betDown = "ZUVUZBtnTruTien",
                .betDownHover = "ZUVUZBtnTruTienPress",
                .betUp = "ZUVUZBtnCongTien",
                .betUpHover = "ZUVUZBtnCongTienPress",
                .top = "ZUVUZBtnBXH",
                .history = "ZUVUZBtnLichSu",
                .help = "ZUVUZBtnHuongDan",
                .back = "ZUVUZBtnBack",
                .backHover = "ZUVUZBtnBackPress",
            },
        .clickStake = false,
        .clickLists = false,
        .clickBack = false,
    };
    return family;
}

} // namespace game
