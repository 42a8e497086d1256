#pragma once

#include "engine/core/Context.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Where the client finds its servers and the ids and keys it is deployed with. Every default points
/// at the stand-in server on loopback; a settings file (`--config FILE`) overrides any of them.
struct Settings {
    std::string apiTestHost = "127.0.0.1";
    std::string apiProductionHost = "127.0.0.1";
    int apiPort = 2095;
    std::string gameTestHost = "127.0.0.1";
    std::string gameProductionHost = "127.0.0.1";
    int gamePort = 2052;
    /// Host (and port) of the web build's asset files.
    std::string assetHost = "127.0.0.1:2095";
    /// Host (and port) that serves "listgame3.json".
    std::string gameListHost = "127.0.0.1:2095";
    /// Host (and port) of the exchange-rate service ("/getRate").
    std::string rateHost = "127.0.0.1:2095";
    /// Address of the remote configuration; empty: none.
    std::string linkConfig;
    /// The site's address, in front of "/rule.html" and "/dragon-tiger.html".
    std::string site = "http://127.0.0.1:2095";
    /// The top-up guide site's address, in front of "/huong-dan".
    std::string guideSite = "http://127.0.0.1:2095";
    std::string facebookPage = "http://127.0.0.1:2095/fanpage";
    std::string supportPhone = "19001009";
    /// The store page shared through Messenger.
    std::string storeShareLink = "http://127.0.0.1:2095/store";
    std::string fbAppId = "100000000000001";
    std::string appIdPush = "1:100000000001:android:0000000000000001";
    std::string senderPush = "100000000001";
    /// Base64 of the store billing service's 2048-bit RSA public key in DER form.
    std::string pubkey = "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEA4+/McL4Vk2JeVXwsRJXnMFMFdoCmUuSbB4876jYV/nrt+M"
                         "MVckkgga0WqbCKboMISH1Y532RAbfu04ofdaKtfI9IRQqqMfQbL8cHgb3E39QZ7daU+7s9g5b1HNB1FLbqv0o0G4Xm"
                         "TqPzJABiATqXO7jmyAv94Kr98C9EDmUkQgNlykfD9F9/As9CtXV46jNhq5yoA8jcMyVsidr9yY0MLz6qnQ9TliqHbB"
                         "pBRXhqpFsq4nDwcsXbgHOCdC/WT7o/pJTwP/bL8zcC1Oug9iZKJBCIFiXLOOhrvUYEzdSYHabDD1P9BuwNrA4fd1V2"
                         "gtQFGtnmPgFY6jk1mBhxoIf4UwIDAQAB";

    static Settings& getInstall() { return eng::Context::current().instance<Settings>(); }

    /// Reads a settings file of `key = value` lines (blank lines and lines starting with "#" are
    /// skipped) over these values. Gives nothing on success, else a message naming the file and line;
    /// on failure no value has changed.
    std::optional<std::string> load(const std::string& path);
    /// The same for text already read; `name` stands for the file in messages.
    std::optional<std::string> parse(std::string_view text, std::string_view name);
};

} // namespace game
