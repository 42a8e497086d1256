#include "game/view/FloatingWindow.h"

#include "game/controller/event/EventGame.h"
#include "game/view/ControllLoading.h"

namespace game {

FloatingWindow::FloatingWindow(const std::string& atlas) { addAtlas(atlas); }

void FloatingWindow::_addToStage() {
    if (spent_) return;
    listen(EventGame::getInstall(), EventGame::RESIZE, &FloatingWindow::_resize);
    loadAsset();
}

void FloatingWindow::onCompleteResource() {
    built_ = true;
    build();
    layout();
}

void FloatingWindow::_resize() {
    if (built_) layout();
}

void FloatingWindow::_removeFromStage() {
    if (spent_) return;
    spent_ = true;
    // Closed while its atlas loads: the overlay it raised is its own to take down, since no screen
    // replaces a floating window.
    if (!built_) ControllLoading::getInstall().hideLoading();
    closing();
    endCallbacks(*this);
    removeAsset();
}

void FloatingWindow::endCallbacks(eng::Node& node) {
    node.cancelOwned();
    for (const auto& child : node.children()) endCallbacks(*child);
}

} // namespace game
