// A failed property is a finding: print what failed and abort, so libFuzzer keeps the input.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Gives the harnesses a check that ends the run on failure and two copies of the input, as a
// string or as bytes. The do/while (false) makes the macro a single statement, so it takes a
// semicolon and fits an unbraced if/else.
#define FUZZ_CHECK(condition)                                                                     \
    do {                                                                                          \
        if (!(condition)) {                                                                       \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                         \
        }                                                                                         \
    } while (false)

namespace skyvane::fuzz {

// The explicit size keeps NUL bytes in the string.
inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A size of 0 gives an empty vector.
inline std::vector<std::uint8_t> Bytes(const std::uint8_t* data, std::size_t size) {
    return std::vector<std::uint8_t>(data, data + size);
}

}  // namespace skyvane::fuzz
