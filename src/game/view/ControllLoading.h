#pragma once

#include "engine/core/Context.h"
#include "engine/display/Node.h"

namespace game {

class DialogLoading;

/// The busy overlay layer: one DialogLoading, visible from its making. There is no count: one
/// `hideLoading` undoes any number of `showLoading`.
class ControllLoading final : public eng::Node {
public:
    ControllLoading();
    ~ControllLoading() override;
    static ControllLoading& getInstall();

    void showLoading();
    void hideLoading();
    [[nodiscard]] bool isLoading() const;

private:
    eng::Ref<DialogLoading> loading;
};

} // namespace game
