/*
 * Takes a room table from stage entry to play: entry starts loading the atlases, completion builds
 * the background and the core, and what arrived meanwhile is replayed into the core. A null core_
 * marks the loading phase, and joinRoom, _getData and layout all branch on it.
 */
#include "game/view/play/ScreenPlayTable.h"

#include "game/controller/event/EventGame.h"

namespace game {

ScreenPlayTable::ScreenPlayTable(const std::vector<std::string>& atlases, CoreFactory makeCore)
    : makeCore_(std::move(makeCore)) {
    for (const auto& atlas : atlases) addAtlas(atlas);
}

void ScreenPlayTable::joinRoom(const eng::Json& reply) {
    if (core_) return core_->joinRoom(reply);
    reply_ = reply;
}

void ScreenPlayTable::_addToStage() {
    listen(EventGame::getInstall(), EventGame::RESIZE, &ScreenPlayTable::layout);
    if (core_) return layout();
    // Heard from now on, so that nothing the server says between the join and the table is lost.
    addEventServer();
    loadAsset();
}

void ScreenPlayTable::_removeFromStage() {
    unlisten(EventGame::getInstall(), EventGame::RESIZE, &ScreenPlayTable::layout);
    removeEventServer();
    held_.clear();
    removeAsset();
}

void ScreenPlayTable::_getData(const eng::Event& event) {
    if (!core_) held_.push_back(eng::Event{.type = event.type, .data = event.data});
}

void ScreenPlayTable::onCompleteResource() {
    removeEventServer();
    background_ = eng::make<eng::Image>(getTextureByName("BgPlaying"));
    addChildAt(background_, 0);
    core_ = makeCore_();
    addChild(eng::Ref<eng::Node>(core_));
    layout();
    // The reply goes before the held messages, which may refer to the players it seats.
    if (reply_) {
        core_->joinRoom(*reply_);
        reply_.reset();
    }
    // Moved out before the replay, because a held message can take this screen off the stage, and
    // _removeFromStage clears held_ while a loop over it would still be running.
    const auto held = std::move(held_);
    held_.clear();
    for (const auto& message : held) core_->hear(message);
}

void ScreenPlayTable::layout() {
    if (!core_) return;
    layBackdrop(*background_);
    layAcrossTop(*core_, TableCore::kDesignWidth);
}

} // namespace game
