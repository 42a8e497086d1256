#pragma once

#include "engine/display/Image.h"
#include "game/view/slotgame/slotbase/SlotMachinePanel.h"

namespace game {

class ZuzaveZarivMiniGameRight;

/// The Radavu Zidor machine: the phoenix's reels with the piece collection at its left edge, into
/// which each piece won flies from the middle of the machine, and the time left of the hour's
/// collection at the bottom left. The stake stays as it is while a spin is under way, and no piece
/// flies between a stake selection and the next spin.
class ZuzaveZarivCore final : public SlotMachinePanel {
public:
    static const SlotPanelLayout LAYOUT;
    static constexpr eng::Point PIECES_AT{0, 143};
    static constexpr double FLIGHT_SECONDS = 1;

    ZuzaveZarivCore();
    ~ZuzaveZarivCore() override;

    [[nodiscard]] ZuzaveZarivMiniGameRight& minigameRight() const { return *minigameRight_; }
    [[nodiscard]] eng::Image& itemTranhGet() const { return *itemTranhGet_; }
    [[nodiscard]] eng::Label& remainingLabel() const { return *lbRemaining_; }
    [[nodiscard]] bool ktChangePrice() const { return ktChangePrice_; }
    /// The remaining-time text for `seconds`: empty unless above 0.
    [[nodiscard]] static std::string remainingText(double seconds);

protected:
    void _addToStage() override;
    void _removeFromStage() override;
    void onStakeSelected() override;
    void onSpinSent() override { ktChangePrice_ = false; }

private:
    void _showEffectGetTranh(const eng::Event& event);
    void _showTimerRemaining();
    void stopFlight();

    eng::Ref<ZuzaveZarivMiniGameRight> minigameRight_;
    eng::Ref<eng::Image> itemTranhGet_;
    eng::Ref<eng::Label> lbRemaining_;
    bool ktChangePrice_ = false;
    int flight_ = 0;
};

} // namespace game
