#pragma once

#include <string>
#include <string_view>

namespace game {

/// The links that the cashier and account views hand to the device's opener.
struct Links {
    /// "tel:" and the number with every byte but the digits, letters, "+", "-", "." and "_"
    /// percent-encoded, so that a number from outside cannot add parameters to the link.
    static std::string tel(std::string_view number);
    /// "mailto:" and the address, encoded alike but keeping its "@": no subject, body or second
    /// address can be slipped in.
    static std::string mailto(std::string_view address);
    /// "skype:" and the name, encoded alike, so that no "?call" or other action can be added.
    static std::string skype(std::string_view name);
    /// "sms:" and the number, "?body=" and the text, both with every byte but the letters, digits,
    /// "-", "_", "." and "~" percent-encoded.
    static std::string sms(std::string_view number, std::string_view body);
    /// Whether a link from the server may be opened as it is: a web page, a call, an SMS, a mail or
    /// a Skype contact.
    static bool openable(std::string_view link);
    /// Opens `link` with the device's opener; false (and logged) when there is none or it refuses.
    static bool open(const std::string& link);
};

} // namespace game
