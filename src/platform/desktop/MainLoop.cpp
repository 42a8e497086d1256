/*
 * Calls `turn` again and again until it returns false.
 */
#include "platform/MainLoop.h"

namespace platform {

void runMainLoop(std::function<bool()> turn) {
    while (turn()) {
    }
}

} // namespace platform
