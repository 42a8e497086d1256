/*
 * Runs two loops over one label: a polling loop that fetches texts and joins them into it, and a
 * frame loop that shifts it left. The polling loop feeds itself, since each completed request
 * schedules the next, so it must be started only once. Both loops treat an empty label as nothing
 * to show.
 */
#include "game/view/topmenu/SystemNoticeBar.h"

#include "engine/display/Mask.h"
#include "engine/display/Quad.h"
#include "engine/ui/Label.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr float kBackgroundAlpha = 0.7f;
constexpr float kTextSize = 20;
} // namespace

SystemNoticeBar::SystemNoticeBar()
    : background_(addChild<eng::Quad>(kWidth, kHeight, eng::Color::rgb(0))), window_(addChild<eng::Node>()) {
    background_->setAlpha(kBackgroundAlpha);
    background_->setVisible(false);
    // The mask is the strip's own 945 wide, stretched to the 900 of the window.
    window_->setMask(eng::Mask::rectangle({0, 0, kWindowWidth, kHeight}));
    line_ = Widgets::label(kTextSize, 0xFFFFFF, eng::Align::Left, 0, kHeight);
    window_->addChild(line_);
    request_.addListener(*this, http::SendClientGetLast5GlobalTexts::COMPLETE, [this](const eng::Event& e) {
        setContent(join(eng::JsonView(e.data)["lines"]));
        after(kPollMs, [this] { beginGetData(); });
    });
    onEnterFrame([this](double seconds) { step(seconds); });
    // A hidden bar or one with nothing to say holds still, and lets the loop sleep.
    framesWhileShown([this] { return !line_->text().empty(); });
}

void SystemNoticeBar::_addToStage() {
    // The flag is never cleared, so a bar that returns to the stage does not start a second chain
    // of requests beside the first.
    if (polling_) return;
    polling_ = true;
    beginGetData();
}

void SystemNoticeBar::beginGetData() { request_.begin(); }

std::string SystemNoticeBar::join(eng::JsonView lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) out += (i == 0 ? " " : "  -  ") + lines[i].str();
    return out;
}

void SystemNoticeBar::setContent(const std::string& text) {
    background_->setVisible(!text.empty());
    line_->setText(text);
    // Later texts keep the current offset, so a refresh does not make the running line jump back.
    if (!firstContent_) {
        firstContent_ = true;
        line_->setX(0);
    }
}

const std::string& SystemNoticeBar::text() const { return line_->text(); }

float SystemNoticeBar::offset() const { return line_->x(); }

void SystemNoticeBar::step(double seconds) {
    if (line_->text().empty()) return;
    float x = line_->x() - float(kSpeed * seconds);
    if (x < -line_->width()) x = 0;
    line_->setX(x);
}

} // namespace game
