#pragma once

#include "engine/text/Markup.h"
#include "game/view/BaseScreen.h"

namespace eng {
class Label;
class Quad;
} // namespace eng

namespace game {

/// The error toast: white markup text, 1000 wide and growing down with its lines, on a black bar
/// 10 larger than the text each way. It takes no touches.
class MessageError final : public BaseScreen {
public:
    MessageError();
    ~MessageError() override;

    void setContent(const eng::Markup& text);

private:
    eng::Ref<eng::Quad> bar;
    eng::Ref<eng::Label> txt;
};

} // namespace game
