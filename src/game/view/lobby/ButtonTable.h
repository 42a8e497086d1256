#pragma once

#include "engine/ui/Button.h"
#include "game/model/RoomData.h"

#include <cstdint>
#include <string_view>

namespace game {

/// A stake table of the lobby: a button that carries the room record of its stake, in the current
/// game and the given currency, and shows the stake in short form.
class ButtonTable final : public eng::Button {
public:
    static constexpr float kWidth = 200, kHeight = 145;
    ButtonTable(std::string_view currencyType, std::int64_t money);

    [[nodiscard]] const RoomData& getData() const { return data_; }

private:
    RoomData data_;
};

} // namespace game
