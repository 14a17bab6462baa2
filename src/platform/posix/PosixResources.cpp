/*
 * Finds data compiled into the program by scanning a table that ends at the entry with a null
 * kind. The first entry matching both kind and name is copied out; a miss leaves the caller's
 * string unchanged.
 */
#include <cstring>
#include <string>

#include "EmbeddedResources.h"
#include "platform/Resources.h"

namespace skyvane::platform {
namespace {

bool Find(const char* kind, const std::string& name, std::string& bytes) {
    for (const auto* entry = resources::kEmbeddedResources; entry->kind != nullptr; ++entry) {
        if (std::strcmp(entry->kind, kind) == 0 && name == entry->name) {
            bytes.assign(reinterpret_cast<const char*>(entry->data), entry->size);
            return true;
        }
    }
    return false;
}

}  // namespace

bool LoadRcData(int id, std::string& bytes) {
    // Names in the table are text, so id 101 is looked up as "101".
    return Find("RCDATA", std::to_string(id), bytes);
}

bool LoadImageSource(const std::string& name, std::string& svg) {
    return Find("SVG", name, svg);
}

}  // namespace skyvane::platform
