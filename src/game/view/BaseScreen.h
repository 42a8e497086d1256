#pragma once

#include "engine/core/Event.h"
#include "engine/display/Node.h"
#include "engine/render/Texture.h"

#include <string_view>

namespace game {

class MainData;

/// The base of every view, dialog, window and layer. `_addToStage` runs when the view (or an
/// ancestor) enters the stage and `_removeFromStage` when it leaves; subclasses listen and start
/// timers in the first, through the node's own `listen`, `after` and `tween`, which end with the
/// view. A view that wants to close dispatches CLOSE on itself; its owner removes it.
class BaseScreen : public eng::Node {
public:
    static constexpr std::string_view CLOSE = "close_screen";

    BaseScreen();

    /// Takes the room reply; only the table screens use it.
    virtual void joinRoom(const eng::Json& data);
    /// Hears every message of the game server in `_getData`, once however often it is called.
    virtual void addEventServer();
    virtual void removeEventServer();

    /// The atlas frame `name` (stored as name + "0000"), or null.
    [[nodiscard]] static eng::Ref<eng::Texture> getTexture(std::string_view name);
    [[nodiscard]] static eng::Ref<eng::Texture> getTexure(std::string_view name) { return getTexture(name); }
    /// The picture of exactly `name` ("BGHome"), or null.
    [[nodiscard]] static eng::Ref<eng::Texture> getTextureByName(std::string_view name);
    void scaleMvMax(eng::Node& node) const;
    void scaleMvMin(eng::Node& node) const;

protected:
    virtual void _addToStage() {}
    virtual void _removeFromStage() {}
    /// Every message of the game server: a reply {success, callId, data, error} or a push {method, data}.
    virtual void _getData(const eng::Event&) {}
    void onStageChange(bool entered) override;
    /// The controllers' form: a second subscription is logged ("da ton tai event") and ignored.
    void addEventServerOnce();
    void removeEventServerOnce();

    MainData& mainData;

private:
    bool hearsServer_ = false;
};

} // namespace game
