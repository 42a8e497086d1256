#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Context.h"
#include "engine/core/Json.h"
#include "game/model/DataEvent.h"
#include "game/model/GameData.h"
#include "game/model/MiniGameData.h"
#include "game/model/Player.h"
#include "game/model/RoomData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class AssetManager;
class Sound;
} // namespace eng

namespace game {

/// The one application model: configuration, platform and scale, login state and player, catalogue
/// and current table, the switches and rates that the servers send, jackpots, sound and two
/// countdowns. It holds no logic of play; changes that screens follow are announced on EventGame.
class MainData : public eng::Owner {
public:
    MainData();
    ~MainData() override;
    static MainData& getInstall() { return eng::Context::current().instance<MainData>(); }

    // Build and server configuration
    std::string configLanguage = "vi";
    /// Chooses the test endpoints of the HTTP API and the game server; nothing changes it.
    bool isTest = true;
    /// Host of the web build's asset files.
    std::string domain;
    std::string partnerId;
    std::string linkConfig;
    double currentVersion = 1;
    double serverVersion = 1;
    double clientVersion = 1;
    double clientVersionServer = 1;
    /// Store-review mode, sent as `isStoreTester` with every login request.
    bool upStore = true;
    std::string linkToStore;
    std::string pubkey;
    std::string FB_APP_ID;
    std::string device_identifier;

    // Platform, layout and screens
    /// "ios", "and", "web" or "desktop".
    std::string flatform;
    bool isMobile = false;
    double stageWidth = 1136;
    double stageHeigt = 640;
    double scaleMin = 1;
    double scaleMax = 1;
    double scaleMiniGame = 1;
    bool ktActive = true;
    std::string nameScreen;
    std::string nameMiniGame;
    /// The one asset store, set when the start-up load completes; none before, and then nothing plays.
    eng::AssetManager* assets = nullptr;

    // Login and web link
    bool ktLogin = false;
    std::string nameScreenAfterLogin;
    std::string identifier;
    std::string token;
    std::string linkWebToGame;

    // Catalogue, current game and table
    std::vector<GameData> gameData;
    std::vector<MiniGameData> minigameData;
    /// None until a game is chosen; requests that read it send empty values without one.
    std::optional<GameData> currentGameData;
    std::optional<RoomData> currentRoomData;
    std::vector<std::int64_t> requirements;

    // Money switches and rates
    bool isCheckLogin = true;
    bool isCardChargeOn = true;
    bool isSmsChargeOn = true;
    bool isShowGiaoCK = true;
    bool isShowGiaoDSB = true;
    bool isShowGiaoDSM = true;
    double perCashout = 1.8;
    /// Bank name to bank id; replaced at start by the HTTP bank list.
    eng::Json objBankName;
    bool isShowNapSms = true;
    bool isShowInapp = true;
    bool isShowNapCard = true;
    bool isShowNapCardVT = true;
    bool isShowNapNganHang = true;
    bool isVTCard = true;
    bool isMBCard = true;
    bool isVNCard = true;
    double perCardBank = 1.2;
    double smsMoneyRate = 0.4;
    /// SMS syntaxes with {0} for the amount and {1} for the player id.
    std::string strSmsViettel = "NAP VIZ {0} {1}";
    std::string strSmsOther = "NAP VIZ {0} {1}";

    // Slots, jackpots, events
    /// The last jackpot list {results: [{gameCode, code, value}]}.
    eng::Json objJackPot = eng::Json::object();
    /// Slot game code to its stakes per line.
    eng::Json objBetSlot = eng::Json::object();
    /// Phoenix-slot stake (as text) to the prize of a full set of pictures.
    eng::Json objPriceZuzaveZariv;
    std::vector<DataEvent> arrEvent;

    // Sound
    /// "0" sound on, "1" muted.
    std::string ktPlaySound = "0";

    // Stored and not read
    std::string gameName = "Nimbo";
    std::string appIdPush;
    std::string senderPush;
    std::string currentDomain;
    bool ktLogout = false;
    bool isShowCho = true;
    bool isShowGiaoDich = true;
    bool isShowMiniGameZ23 = false;

    /// The logged-in player. Writing it pushes "change_info_player".
    [[nodiscard]] Player& player() { return player_; }
    void setPlayer(Player player);

    [[nodiscard]] bool isCardPayOn() const { return isCardPayOn_; }
    /// Writing true also stores the deep-link marker, every time.
    void setIsCardPayOn(bool on);

    [[nodiscard]] int remainingDurationToGetFreeSpinInseconds() const { return freeSpin_; }
    /// Stores the value, pushes "timer_free_wheel" and starts the 1 s countdown unless it runs.
    void setRemainingDurationToGetFreeSpinInseconds(int seconds);
    [[nodiscard]] double remainingZuzaveZariv() const { return phoenix_; }
    /// Stores the value, pushes "timer_remaining_zuzavezariv" and starts its countdown unless it runs.
    void setRemainingZuzaveZariv(double seconds);

    [[nodiscard]] bool mouseUp() const { return mouseUp_; }
    /// Pushes "mouse_up_stage" for true, "mouse_down_stage" for false.
    void setMouseUp(bool up);

    /// Plays a sound once, unless muted ("1").
    void playSound(const std::string& name);
    /// Replaces the background music with `name`, looped, at the stored volume whatever the setting.
    void playSoundBg(const std::string& name);
    void stopSoundBg();
    void setVolumn(double volume);
    [[nodiscard]] double volumn() const { return volume_; }

    /// Stores the event list and tells an open events dialog ("138").
    void setArrEvent(std::vector<DataEvent> events);

    /// The HTTP API's host and port.
    [[nodiscard]] std::string getIP() const;
    /// Whether real-money top-up entries may show.
    [[nodiscard]] bool getShow() const;

private:
    void tickFreeSpin();
    void tickPhoenix();

    Player player_;
    bool isCardPayOn_ = false;
    int freeSpin_ = 0;
    double phoenix_ = 0;
    bool mouseUp_ = false;
    double volume_ = 0.7;
    eng::Ref<eng::Sound> background_;
    eng::TimerId freeSpinTimer_ = 0;
    eng::TimerId phoenixTimer_ = 0;
};

} // namespace game
