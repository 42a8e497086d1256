#pragma once

#include "engine/core/Owner.h"
#include "engine/core/Ref.h"

namespace eng {

/// An intrusively counted owner, made by `make<T>()` and destroyed when its last `Ref` goes.
/// Destruction first ends everything it owns, so no callback of it runs while it is torn down.
class Object : public Owner {
public:
    Object() = default;

    void retain() const noexcept { ++refs_; }
    void release() const noexcept {
        if (--refs_ == 0) {
            auto* self = const_cast<Object*>(this);
            self->expire();
            delete self;
        }
    }
    [[nodiscard]] int refCount() const noexcept { return refs_; }

protected:
    ~Object() override = default;

private:
    mutable int refs_ = 0;
};

} // namespace eng
