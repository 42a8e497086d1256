#pragma once

#include <string_view>

namespace game {

/// The text table of resources/Language.json, compiled into the program.
std::string_view embeddedLanguageJson();
/// The build's configuration document, resources/Config.xml.
std::string_view embeddedConfigXml();
/// The emitter of the jackpot-win gold shower, resources/particle/particleGold.pex.
std::string_view embeddedParticleGoldPex();
/// The emitter of the spin burst, resources/particle/bigExplosion.pex.
std::string_view embeddedBigExplosionPex();

} // namespace game
