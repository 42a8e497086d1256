#pragma once

#include "engine/core/Owner.h"
#include "game/view/BaseScreen.h"

#include <functional>
#include <string>
#include <string_view>

namespace eng {
class Button;
class TextInput;
} // namespace eng

namespace game {

/// The captcha block of the protected forms: a picture button that shows the server's code and asks
/// for another when tapped, the answer input beside it, and the rule that the form's confirm button
/// works only while no captcha request is outstanding. On the stage it hears the server itself and
/// asks for a first picture. A captcha reply ("139") is taken whoever asked for it; a refused one
/// follows the form's rule: wait (nothing changes until the form is opened again) or retry (the
/// answer is cleared and a new picture asked for at once, at most `retryBound` times in a row,
/// after which only a tap asks). A picture decoded after the block has gone is dropped.
class CaptchaField final : public BaseScreen {
public:
    static constexpr float kPictureW = 160, kPictureH = 80, kGap = 12;
    enum class OnFailure { Wait, Retry };
    struct Options {
        /// The number of the answer's prompt text: 89 or 281.
        std::string_view prompt = "89";
        float inputWidth = 180;
        OnFailure onFailure = OnFailure::Wait;
        /// Whether a tap on the picture plays the click.
        bool tapSound = true;
        int retryBound = 3;
        /// Runs before each immediate retry.
        std::function<void()> beforeRetry;
    };

    explicit CaptchaField(Options options);
    ~CaptchaField() override;

    /// The form's confirm button: disabled from now while a captcha request is outstanding.
    void govern(eng::Button& confirm);
    /// Asks for a new picture unless a request is outstanding.
    void sendGetCaptchar();
    /// The picture button's tap.
    void _clickRefesh();
    void clearAnswer();
    /// For the form's check: false, with text 280 as the error toast, when the answer is empty.
    [[nodiscard]] bool checkAnswer() const;

    [[nodiscard]] const std::string& captchaId() const { return CaptchaId; }
    [[nodiscard]] const std::string& pngImage() const { return PngImage; }
    [[nodiscard]] std::string answer() const;
    [[nodiscard]] bool waiting() const { return ktSend; }
    [[nodiscard]] eng::Button& picture() const { return *picture_; }
    [[nodiscard]] eng::TextInput& input() const { return *input_; }
    /// The width of the picture, the gap and the input.
    [[nodiscard]] float blockWidth() const;

protected:
    void _addToStage() override;
    void _removeFromStage() override;
    void _getData(const eng::Event& event) override;

private:
    void loadImage();
    void setWaiting(bool on);

    Options options_;
    std::string CaptchaId, PngImage;
    bool ktSend = false;
    int retries_ = 0;
    eng::Ref<eng::Button> picture_;
    eng::Ref<eng::TextInput> input_;
    eng::WeakRef<eng::Button> confirm_;
    eng::Owner decodes_;
};

} // namespace game
