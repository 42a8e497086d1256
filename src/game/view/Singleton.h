#pragma once

#include "engine/core/Context.h"
#include "engine/core/Ref.h"

namespace game {

/// The single instance of a layer: a node made on first use and held by the context, so that it
/// lives for the life of the app (and of each test) whether or not it is on the stage.
template <class T>
T& layerInstance() {
    struct Holder {
        eng::Ref<T> node = eng::make<T>();
    };
    return *eng::Context::current().instance<Holder>().node;
}

} // namespace game
