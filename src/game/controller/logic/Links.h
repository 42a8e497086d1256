#pragma once

#include <string>
#include <string_view>

namespace game {

/// The links that the cashier and account views hand to the device's opener.
struct Links {
    /// "tel:" and the number with every byte but the digits, letters, "+", "-", "." and "_"
    /// percent-encoded, so that a number from outside cannot add parameters to the link.
    static std::string tel(std::string_view number);
    /// "sms:" and the number, "?body=" and the text, both with every byte but the letters, digits,
    /// "-", "_", "." and "~" percent-encoded.
    static std::string sms(std::string_view number, std::string_view body);
    /// Whether a link from the server may be opened as it is: a web page, a call, an SMS or a mail.
    static bool openable(std::string_view link);
    /// Opens `link` with the device's opener; false (and logged) when there is none or it refuses.
    static bool open(const std::string& link);
};

} // namespace game
