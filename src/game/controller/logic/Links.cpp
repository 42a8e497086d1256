/*
 * Builds links from plain values and decides which links may be opened. The builders share one
 * encoder, which escapes bytes such as "?" and "&" that would otherwise start another part of the
 * link. openable() only judges a link and open() does not call it, so a caller that needs the
 * check has to ask first.
 */
#include "game/controller/logic/Links.h"

#include "game/DeviceServices.h"
#include "game/PlatformServices.h"
#include "game/log/Console.h"

#include <cctype>

namespace game {

namespace {
/// `scheme` and `value` with every byte but the letters, digits, "-", "." and "_" and those of
/// `keep` percent-encoded.
std::string encoded(std::string_view scheme, std::string_view value, std::string_view keep) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string link(scheme);
    // Unsigned, so that bytes from 0x80 up give an index of 0 to 15 after the shift.
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || keep.find(char(c)) != std::string_view::npos) {
            link.push_back(char(c));
        } else {
            link.push_back('%');
            // High half first: a blank, 0x20, becomes "%20".
            link.push_back(kHex[c >> 4]);
            link.push_back(kHex[c & 15]);
        }
    }
    return link;
}
} // namespace

std::string Links::tel(std::string_view number) { return encoded("tel:", number, "+"); }
std::string Links::mailto(std::string_view address) { return encoded("mailto:", address, "@+"); }
std::string Links::skype(std::string_view name) { return encoded("skype:", name, ""); }
std::string Links::sms(std::string_view number, std::string_view body) {
    return encoded("sms:", number, "~") + encoded("?body=", body, "~");
}

bool Links::openable(std::string_view link) {
    std::string scheme;
    for (char c : link.substr(0, link.find(':'))) scheme.push_back(char(std::tolower(static_cast<unsigned char>(c))));
    if (link.find(':') == std::string_view::npos) return false;
    // The scheme alone is not enough here: "http:page" is refused.
    if (scheme == "http" || scheme == "https") return link.substr(scheme.size()).starts_with("://");
    return scheme == "tel" || scheme == "sms" || scheme == "mailto" || scheme == "skype";
}

bool Links::open(const std::string& link) {
    auto* device = PlatformServices::getInstall().device;
    if (device && device->openUrl(link)) return true;
    Console::log("the device cannot open the link");
    return false;
}

} // namespace game
