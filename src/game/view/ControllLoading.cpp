/*
 * Holds one DialogLoading as a child from construction on and switches nothing but its visibility,
 * which isLoading reads back as the busy state, so repeated calls are harmless.
 */
#include "game/view/ControllLoading.h"

#include "game/view/DialogLoading.h"
#include "game/view/Singleton.h"

namespace game {

ControllLoading::ControllLoading() : loading(addChild<DialogLoading>()) {}
ControllLoading::~ControllLoading() = default;

ControllLoading& ControllLoading::getInstall() { return layerInstance<ControllLoading>(); }

void ControllLoading::showLoading() { loading->setVisible(true); }

void ControllLoading::hideLoading() { loading->setVisible(false); }

bool ControllLoading::isLoading() const { return loading->visible(); }

} // namespace game
