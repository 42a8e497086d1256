/*
 * Keeps a few texts in the local store "dynamicLink" and derives one flag from them: autoLink
 * writes the domain of MainData under LINK, and isDeepLink later reads that same key back.
 */
#include "game/model/DynamicLinkDataObject.h"

#include "game/model/MainData.h"

namespace game {

DynamicLinkDataObject::DynamicLinkDataObject() : store_("dynamicLink") {}

void DynamicLinkDataObject::autoLink() { save(LINK, MainData::getInstall().domain); }

void DynamicLinkDataObject::save(std::string_view key, const std::string& value) {
    store_.save(std::string(key), value);
}

std::optional<std::string> DynamicLinkDataObject::load(std::string_view key) { return store_.load(std::string(key)); }

void DynamicLinkDataObject::clear() { store_.clear(); }

bool DynamicLinkDataObject::isDeepLink() {
    auto value = load(LINK);
    return value && *value != "undefined";
}

} // namespace game
