#include "core/engine/OutputBound.h"

namespace skyvane {

void BoundedOutput::Append(const char* data, std::size_t size) {
    if (overflowed_) {
        return;
    }
    if (size > limit_ - bytes_.size()) {
        // Nothing of an overlong output is kept: a cut-off one would parse as if it were whole.
        overflowed_ = true;
        bytes_.clear();
        bytes_.shrink_to_fit();
        return;
    }
    bytes_.append(data, size);
}

}  // namespace skyvane
