#pragma once

#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/view/BaseScreen.h"

#include <array>
#include <string_view>

namespace game {

class VongQuayTambaButton;

/// One spin package of the wheel.
struct SpinPackage {
    const char* title;
    std::int64_t money;
    int nSpin;
};

/// The wheel of fortune: twelve sectors under a fixed pointer and the spin button with the spins
/// left. A tap spins from the home position at 10 degrees a frame and asks the server; a second
/// after the result the wheel slows by the spin's own deceleration and then crawls until the drawn
/// sector is under the pointer, inside the middle third of the sector. Motion is counted in frames.
/// A refused spin puts the wheel home at once. It also carries the purchase of spin packages,
/// which no control of this window offers.
class VongQuayTambaCore final : public BaseScreen {
public:
    static constexpr float SIZE = 501;
    static constexpr double START_SPEED = 10;
    static constexpr eng::Millis SLOWDOWN_AFTER = 1000, AUTO_AFTER = 1000;
    static const std::array<SpinPackage, 4> arrPrice;

    VongQuayTambaCore();

    /// The sector of a result letter; any other value gives 0.
    [[nodiscard]] static int convertIdVQ1(std::string_view letter);
    /// Whether an angle (degrees, any turn) lies strictly inside sector k's stop window.
    [[nodiscard]] static bool inWindow(double angle, int sector);

    void _clickQuay();
    void setSoLuot();
    /// Auto mode: a new spin a second after each stop.
    void setAuto(bool on);
    /// A package button's tap: asks to confirm its purchase.
    void _clickPrice(const VongQuayTambaButton& button);
    /// One frame of the spin.
    void step();

    [[nodiscard]] eng::Button& spinButton() const { return *btnQuay; }
    [[nodiscard]] eng::Button& closeButton() const { return *btnClose; }
    [[nodiscard]] eng::Image& wheel() const { return *vongQuay; }
    [[nodiscard]] eng::MovieClip& effect() const { return *effect_; }
    [[nodiscard]] eng::Node& groupButton() const { return *groupButton_; }
    [[nodiscard]] const eng::Json& dataPackage() const { return dataPackage_; }

    double speed = 0, plus = 0, angel = 0;
    int kqVQ1 = 0;
    bool ktQuay = false, ktKetQua = false, ktDungVQ1 = false, ktAuto = false;

protected:
    void _addToStage() override;
    void _removeFromStage() override;

private:
    void onData(const eng::Event& event);
    void endSpin();
    void reset();

    eng::Ref<eng::Image> vongQuay;
    eng::Ref<eng::MovieClip> effect_;
    eng::Ref<eng::Button> btnQuay, btnClose;
    eng::Ref<eng::Label> lbSoLuot;
    eng::Ref<eng::Node> groupButton_;
    eng::Json dataPackage_ = eng::Json::object();
    eng::TimerId resultTimer_ = 0, autoTimer_ = 0;
};

} // namespace game
