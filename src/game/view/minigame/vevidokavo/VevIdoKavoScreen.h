#pragma once

#include "game/view/FloatingWindow.h"

namespace game {

class VevIdoKavoCore;
class VevIdoKavoChooseMoney;

/// The floating Ror Ere window: once its atlas "ScreenVevIdoKavo" is in, the protocol controller,
/// the table (0.7 × `scaleMin`, centred on the stage) and under it the amount chooser (`scaleMin`,
/// kept above the stage's bottom edge), hidden until a side is tapped. It relays the table's and the
/// chooser's events to each other and passes the table's close on.
class VevIdoKavoScreen final : public FloatingWindow {
public:
    static constexpr const char* ATLAS = "ScreenVevIdoKavo";
    static constexpr float kTableShare = 0.7f;

    VevIdoKavoScreen();
    ~VevIdoKavoScreen() override;

    /// Null until the atlas is in.
    [[nodiscard]] VevIdoKavoCore* core() const { return core_.get(); }
    [[nodiscard]] VevIdoKavoChooseMoney* chooseMoney() const { return chooseMoney_.get(); }

private:
    void build() override;
    void layout() override;
    void showChooser();

    eng::Ref<VevIdoKavoCore> core_;
    eng::Ref<VevIdoKavoChooseMoney> chooseMoney_;
};

} // namespace game
