#pragma once

#include "engine/display/Node.h"

#include <string>

namespace eng {
class Button;
}

namespace game {

/// A button whose face is a picture from a web address: it has no skin until a picture arrives,
/// keeps the one shown while the next loads, and stays as it was when a load fails. Only http(s)
/// addresses load, within the store's caps on bytes and pixels.
class LoadImageFromUrl final : public eng::Node {
public:
    LoadImageFromUrl();
    ~LoadImageFromUrl() override;

    void setSize(float width, float height);
    /// Stops a load under way and loads `url`; an empty text does nothing.
    void begin(const std::string& url);
    [[nodiscard]] eng::Button& button() const { return *btn; }

private:
    eng::Ref<eng::Button> btn;
    eng::Owner load_;
};

} // namespace game
