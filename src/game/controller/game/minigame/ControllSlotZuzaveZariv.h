#pragma once

#include "game/controller/game/minigame/ControllSlot20.h"

namespace game {

/// The controller of Radavu Zidor, the server game "slotacp": beside the two phases of each spin it
/// hands the piece panel the answers to its count requests (failed ones too, without counts, so that
/// answers stay matched to requests) and the news of a piece won.
class ControllSlotZuzaveZariv final : public ControllSlot20 {
public:
    ControllSlotZuzaveZariv();

protected:
    void onPush(std::string_view method, eng::JsonView data) override;
    void onReply(std::string_view callId, bool ok, eng::JsonView data) override;
};

} // namespace game
