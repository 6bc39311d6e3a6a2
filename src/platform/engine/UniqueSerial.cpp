/*
 * Takes each serial from one process-wide atomic counter, starting at 1.
 */
#include "platform/engine/UniqueSerial.h"

#include <atomic>

namespace brivex {

UniqueSerial::UniqueSerial() {
    static std::atomic<uint64_t> next{1};
    value_ = next++;
}

} // namespace brivex
