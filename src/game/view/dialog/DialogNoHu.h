#pragma once

#include "engine/text/Markup.h"
#include "game/view/BaseScreen.h"

namespace eng {
class Image;
class Label;
} // namespace eng

namespace game {

class ParticleEffectGoldHu;

/// The jackpot-win popup: the win picture, which gives the popup its size, a word-wrapped text, a
/// close control, and a gold shower that plays while the popup is on the stage.
class DialogNoHu final : public BaseScreen {
public:
    DialogNoHu();
    ~DialogNoHu() override;

    void setContent(const eng::Markup& text);
    /// Exactly the text last given to `setContent`.
    [[nodiscard]] const eng::Markup& getContent() const { return content_; }

    eng::Ref<eng::Image> bg;

private:
    void _addToStage() override;

    eng::Ref<eng::Label> txt;
    eng::Ref<ParticleEffectGoldHu> gold;
    eng::Markup content_;
};

} // namespace game
