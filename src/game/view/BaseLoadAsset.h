#pragma once

#include "game/view/BaseControllScreen.h"
#include "game/view/GameAssets.h"

#include <string>
#include <vector>

namespace game {

/// The base of a screen or window that brings its own atlases: `loadAsset` loads `arrSource` with
/// the busy overlay up, then calls `onCompleteResource`; `removeAsset` lets go of `arrRemoveSource`,
/// which goes once no other view or popup holds it (`GameAssets::hold`). A view that has left the
/// stage before its load completes builds nothing, keeps no atlas and leaves the busy overlay to its
/// successor.
class BaseLoadAsset : public BaseScreen {
public:
    BaseLoadAsset();
    ~BaseLoadAsset() override;

    void loadAsset();
    void removeAsset();

protected:
    virtual void onCompleteResource() {}

    /// Loads the atlas `name` ("assets/spritesheet/" + name + ".png" / ".xml") and holds it until
    /// `removeAsset`.
    void addAtlas(const std::string& name);
    /// A full screen's backdrop: scaled by `scaleMax` and centred on the stage.
    void layBackdrop(eng::Node& backdrop) const;
    /// A full screen's content, `designWidth` wide before scaling: scaled by `scaleMin` and centred
    /// across the top of the stage.
    void layAcrossTop(eng::Node& content, float designWidth) const;

    eng::Ref<BaseControllScreen> baseController;
    /// Paths under the install folder: "assets/spritesheet/" + name + ".png" / ".xml".
    std::vector<std::string> arrSource;
    /// Names held from `loadAsset` to `removeAsset`.
    std::vector<std::string> arrRemoveSource;

private:
    void loaded();
    std::vector<GameAssets::Hold> held_;
};

} // namespace game
