#pragma once

#include "engine/ui/Label.h"
#include "game/view/BaseScreen.h"
#include "game/view/play/CardPhom.h"

namespace game {

/// The pile in the middle of the Phỏm felt: a face-down card with the count of cards left on it.
class PhomDeckCard : public BaseScreen {
public:
    PhomDeckCard();
    /// Shows the count in a size-30 font.
    void setDeck(int n);
    [[nodiscard]] const std::string& text() const { return label_->text(); }

    static constexpr float kScale = .65f;

private:
    eng::Ref<CardPhom> card_;
    eng::Ref<eng::Label> label_;
};

} // namespace game
