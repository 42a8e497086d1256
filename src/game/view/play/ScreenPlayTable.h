#pragma once

#include "engine/display/Image.h"
#include "game/view/BaseScreen.h"
#include "game/view/play/TableCore.h"

namespace game {

/// The screen of a room table: the background "BgPlaying" scaled to cover the stage, and the core
/// scaled to fit it, centred across and against the top edge. The five room games differ only in
/// the core they hold.
class ScreenPlayTable : public BaseScreen {
public:
    /// Hands the join reply to the core.
    void joinRoom(const eng::Json& reply) override;
    [[nodiscard]] TableCore& core() const { return *core_; }

protected:
    explicit ScreenPlayTable(eng::Ref<TableCore> core);
    void _addToStage() override;
    void _removeFromStage() override;

private:
    void layout();

    eng::Ref<eng::Image> background_;
    eng::Ref<TableCore> core_;
};

} // namespace game
