#include "game/controller/logic/Links.h"

#include "game/DeviceServices.h"
#include "game/PlatformServices.h"
#include "game/log/Console.h"

#include <cctype>

namespace game {

std::string Links::tel(std::string_view number) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string link = "tel:";
    for (unsigned char c : number) {
        if (std::isalnum(c) || c == '+' || c == '-' || c == '.' || c == '_') {
            link.push_back(char(c));
        } else {
            link.push_back('%');
            link.push_back(kHex[c >> 4]);
            link.push_back(kHex[c & 15]);
        }
    }
    return link;
}

bool Links::openable(std::string_view link) {
    std::string scheme;
    for (char c : link.substr(0, link.find(':'))) scheme.push_back(char(std::tolower(static_cast<unsigned char>(c))));
    if (link.find(':') == std::string_view::npos) return false;
    if (scheme == "http" || scheme == "https") return link.substr(scheme.size()).starts_with("://");
    return scheme == "tel" || scheme == "sms" || scheme == "mailto";
}

bool Links::open(const std::string& link) {
    auto* device = PlatformServices::getInstall().device;
    if (device && device->openUrl(link)) return true;
    Console::log("the device cannot open the link");
    return false;
}

} // namespace game
