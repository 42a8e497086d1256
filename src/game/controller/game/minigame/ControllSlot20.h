#pragma once

#include "game/controller/game/minigame/SlotFamily.h"
#include "game/controller/game/minigame/SlotStakeBook.h"
#include "game/view/BaseControllScreen.h"

#include <cstdint>
#include <string_view>

namespace game {

/// The protocol controller of a 20-line slot screen, for the game its family names: it sends the
/// stake (and then all twenty lines) and the spins that the panel announces on the bus, and hands the
/// game's results to the views. A spin goes out only while the server holds the stake the panel shows:
/// one announced during a stake change waits for the change's answer, and with no stake held the
/// stake is sent again first. A spin that the server refuses, or whose link goes, is given up. It
/// listens exactly while it is on the stage.
class ControllSlot20 : public BaseControllScreen {
public:
    explicit ControllSlot20(const SlotFamily& family);

    void chooseMoneyPerLine(const eng::Event& event);
    virtual void spinHK(const eng::Event& event);
    [[nodiscard]] const SlotStakeBook& stakes() const { return book_; }

protected:
    void _addToStage() override;
    void _removeFromStage() override;
    void _getData(const eng::Event& event) override;
    /// Hands the data of a result push to the views; a game may hold it back.
    virtual void forwardResult(eng::JsonView data);
    /// A push of another method than the results.
    virtual void onPush(std::string_view /*method*/, eng::JsonView /*data*/) {}
    /// A reply of another request than the stake and the spin, successful or not.
    virtual void onReply(std::string_view /*callId*/, bool /*ok*/, eng::JsonView /*data*/) {}

private:
    void sendStake(std::int64_t stake);
    void sendSpin();
    void dropSpin();
    void stakeAnswered(bool accepted);
    void linkClosed();

    const SlotFamily& family_;
    SlotStakeBook book_;
    std::int64_t shown_ = 0;
    bool spinWaiting_ = false, spinSent_ = false;
};

} // namespace game
