#pragma once

#include "game/controller/http/HttpRequests.h"
#include "game/view/BaseScreen.h"

#include <string>

namespace eng {
class Label;
class Quad;
} // namespace eng

namespace game {

/// The strip under the top bar in which the service's last global texts scroll from right to left
/// at 120 design pixels a second. It asks for them when it first reaches the stage and again 60 s
/// after each answer; a failed request asks no more.
class SystemNoticeBar final : public BaseScreen {
public:
    static constexpr float kWidth = 945, kWindowWidth = 900, kHeight = 35, kSpeed = 120;
    static constexpr eng::Millis kPollMs = 60000;

    SystemNoticeBar();

    void beginGetData();
    /// Shows the background for a non-empty text; the first text starts at the window's left edge.
    void setContent(const std::string& text);
    /// The line that a list of texts makes: " a  -  b  -  c".
    static std::string join(eng::JsonView lines);

    [[nodiscard]] const std::string& text() const;
    [[nodiscard]] float offset() const;

private:
    void _addToStage() override;
    void step(double seconds);

    http::SendClientGetLast5GlobalTexts request_;
    eng::Ref<eng::Quad> background_;
    eng::Ref<eng::Node> window_;
    eng::Ref<eng::Label> line_;
    bool firstContent_ = false;
    bool polling_ = false;
};

} // namespace game
