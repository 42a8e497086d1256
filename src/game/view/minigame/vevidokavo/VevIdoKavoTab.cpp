/*
 * Builds tab buttons whose chosen look is the skin of the disabled state, so choosing a tab comes
 * down to enabling the others and disabling that one.
 */
#include "game/view/minigame/vevidokavo/VevIdoKavoTab.h"

#include "engine/display/Image.h"
#include "engine/ui/Label.h"
#include "game/view/BaseScreen.h"
#include "game/view/widget/Widgets.h"

namespace game {

eng::Ref<eng::Button> makeVevIdoTab(std::string_view normal, std::string_view chosen, float width, float height,
                                    std::string_view caption, float size, std::uint32_t color,
                                    eng::Ref<eng::Node> icon) {
    auto tab = eng::make<eng::Button>(eng::make<eng::Image>(BaseScreen::getTexture(normal)));
    tab->setSkin(eng::ButtonState::Disabled, eng::make<eng::Image>(BaseScreen::getTexture(chosen)));
    tab->resize(width, height);
    // With an icon the caption takes only its own width, so that the two sit centred together.
    auto label = Widgets::label(size, color, eng::Align::Center, icon ? 0 : width, height, true);
    label->setText(caption);
    tab->setLabel(label);
    // The icon is moved away here, so the width test above has to come before this line.
    if (icon) tab->setIcon(std::move(icon));
    return tab;
}

// The entries of `tabs` must not be null. `chosen` is merely compared, so a pointer outside the
// list enables every tab.
void chooseVevIdoTab(std::initializer_list<eng::Button*> tabs, const eng::Button* chosen) {
    for (eng::Button* tab : tabs) tab->setEnabled(tab != chosen);
}

} // namespace game
