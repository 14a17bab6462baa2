// The program's resources as bytes compiled into the executable. Windows builds take them from
// the .rc file instead; the platform layer hides which.
#pragma once

#include <cstddef>

namespace skyvane::resources {

struct EmbeddedResource {
    const char* kind;  // "RCDATA", "SVG"
    const char* name;  // "2", "3", "refresh", "logo", ...
    const unsigned char* data;
    std::size_t size;
};

// Ends with an entry whose kind is null.
extern const EmbeddedResource kEmbeddedResources[];

}  // namespace skyvane::resources
