#pragma once

#include "engine/core/Clock.h"
#include "game/request/BaseSendHttp.h"

#include <string_view>

namespace game {

/// The remote configuration at `linkConfig`: fetched, copied into the model, and fetched again 60 s
/// after each answer for the life of the client. Every answer, a failed one included (no answer,
/// the time-out, a body that is no valid document), starts the jackpot poll the first time.
class SendLoadConfigServer final : public BaseSendHttp {
public:
    /// Named and never dispatched.
    static constexpr std::string_view COMPLETE = "complete_SendLoadConfigServer";
    static constexpr eng::Millis kPeriod = 60000;

    void begin() override;
    void onComplete(const eng::Json& outcome) override;
    /// Store-review mode off and `serverVersion` = `currentVersion`.
    static void setDefaulApp();
    /// Starts the jackpot poll on the first answer only.
    void getJackpot();

    [[nodiscard]] bool ktFirst() const { return ktFirst_; }

private:
    void apply(eng::JsonView document);
    static void _callToStore() {}

    bool ktFirst_ = true;
    bool answered_ = false;
    eng::TimerId next_ = 0;
};

} // namespace game
