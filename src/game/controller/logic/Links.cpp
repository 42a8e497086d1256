#include "game/controller/logic/Links.h"

#include "game/DeviceServices.h"
#include "game/PlatformServices.h"
#include "game/log/Console.h"

#include <cctype>

namespace game {

namespace {
/// `text` with every byte but the letters, digits and `keep` percent-encoded.
std::string encoded(std::string_view text, std::string_view keep) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || keep.find(char(c)) != std::string_view::npos) {
            out.push_back(char(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}
} // namespace

std::string Links::tel(std::string_view number) { return "tel:" + encoded(number, "+-._"); }

std::string Links::sms(std::string_view number, std::string_view body) {
    return "sms:" + encoded(number, "-_.~") + "?body=" + encoded(body, "-_.~");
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
