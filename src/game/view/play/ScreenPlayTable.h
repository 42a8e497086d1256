#pragma once

#include "engine/display/Image.h"
#include "game/view/BaseLoadAsset.h"
#include "game/view/play/TableCore.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// The screen of a room table: it loads the table's atlases under the busy overlay, then builds the
/// background "BgPlaying", scaled to cover the stage, and the core, scaled to fit it, centred across
/// and against the top edge; it frees the atlases when it leaves. The join reply and the server's
/// messages that come while the atlases load are kept and handed to the core, in order, once it is
/// built. The five room games differ only in their atlases and the core they hold.
class ScreenPlayTable : public BaseLoadAsset {
public:
    using CoreFactory = std::function<eng::Ref<TableCore>()>;

    /// Hands the join reply to the core, or keeps it for the core to come.
    void joinRoom(const eng::Json& reply) override;
    /// Null until the atlases are in.
    [[nodiscard]] TableCore* core() const { return core_.get(); }

protected:
    /// `atlases` are names under "assets/spritesheet/".
    ScreenPlayTable(const std::vector<std::string>& atlases, CoreFactory makeCore);
    void _addToStage() override;
    void _removeFromStage() override;
    void onCompleteResource() override;
    void _getData(const eng::Event& event) override;

private:
    void layout();

    CoreFactory makeCore_;
    eng::Ref<eng::Image> background_;
    eng::Ref<TableCore> core_;
    std::optional<eng::Json> reply_;
    std::vector<eng::Event> held_;
};

} // namespace game
