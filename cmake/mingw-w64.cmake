# Cross-compiles for 64-bit Windows with Debian's mingw-w64. The posix-thread compilers are the
# ones whose standard library has std::mutex and std::thread (GoogleTest needs them).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(SKYVANE_MINGW_HOST x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${SKYVANE_MINGW_HOST}-gcc-posix)
set(CMAKE_CXX_COMPILER ${SKYVANE_MINGW_HOST}-g++-posix)
set(CMAKE_RC_COMPILER ${SKYVANE_MINGW_HOST}-windres)

# Programs must start on a bare Windows (and under Wine) without the compiler's DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Libraries and headers come from the mingw sysroot and the toolkit's prefix (scripts/build-wxmsw
# prints it), never from Linux.
if(NOT SKYVANE_WXMSW_PREFIX AND DEFINED ENV{SKYVANE_WXMSW_PREFIX})
    set(SKYVANE_WXMSW_PREFIX $ENV{SKYVANE_WXMSW_PREFIX})
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES SKYVANE_WXMSW_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${SKYVANE_MINGW_HOST} ${SKYVANE_WXMSW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
