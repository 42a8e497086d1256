#pragma once

#include "game/view/BaseControllScreen.h"

#include <string>
#include <vector>

namespace game {

/// The base of a screen or window that brings its own atlases: `loadAsset` loads `arrSource` with
/// the busy overlay up, then calls `onCompleteResource`; `removeAsset` drops `arrRemoveSource`. A
/// view that has left the stage before its load completes builds nothing, keeps no atlas and leaves
/// the busy overlay to its successor.
class BaseLoadAsset : public BaseScreen {
public:
    BaseLoadAsset();
    ~BaseLoadAsset() override;

    void loadAsset();
    void removeAsset();

protected:
    virtual void onCompleteResource() {}

    /// Loads the atlas `name` ("assets/spritesheet/" + name + ".png" / ".xml") and, with `release`,
    /// drops it when the view leaves.
    void addAtlas(const std::string& name, bool release = true);
    /// A full screen's backdrop: scaled by `scaleMax` and centred on the stage.
    void layBackdrop(eng::Node& backdrop) const;
    /// A full screen's content, `designWidth` wide before scaling: scaled by `scaleMin` and centred
    /// across the top of the stage.
    void layAcrossTop(eng::Node& content, float designWidth) const;

    eng::Ref<BaseControllScreen> baseController;
    /// Paths under the install folder: "assets/spritesheet/" + name + ".png" / ".xml".
    std::vector<std::string> arrSource;
    /// Names to drop when the view leaves.
    std::vector<std::string> arrRemoveSource;

private:
    void loaded();
    bool loading_ = false;
};

} // namespace game
