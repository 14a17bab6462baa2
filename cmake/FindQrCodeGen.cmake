# Nayuki's QR Code generator, C++ edition (qrcodegen.hpp and libqrcodegencpp).
# On Linux: Debian's libqrcodegencpp-dev, which installs the header under include/qrcodegen/.
# For Windows: the static library that scripts/build-qrcodegen-win builds; its prefix comes as
# SKYVANE_QRCODEGEN_PREFIX (the cross toolchain otherwise searches only the mingw sysroot).
# Defines QrCodeGen::QrCodeGen.
if(NOT SKYVANE_QRCODEGEN_PREFIX AND DEFINED ENV{SKYVANE_QRCODEGEN_PREFIX})
    set(SKYVANE_QRCODEGEN_PREFIX $ENV{SKYVANE_QRCODEGEN_PREFIX})
endif()

if(SKYVANE_QRCODEGEN_PREFIX)
    find_path(QrCodeGen_INCLUDE_DIR qrcodegen.hpp PATHS ${SKYVANE_QRCODEGEN_PREFIX}/include
        PATH_SUFFIXES qrcodegen NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    find_library(QrCodeGen_LIBRARY NAMES qrcodegencpp PATHS ${SKYVANE_QRCODEGEN_PREFIX}/lib
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
else()
    find_path(QrCodeGen_INCLUDE_DIR qrcodegen.hpp PATH_SUFFIXES qrcodegen)
    find_library(QrCodeGen_LIBRARY NAMES qrcodegencpp)
endif()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(QrCodeGen REQUIRED_VARS QrCodeGen_LIBRARY QrCodeGen_INCLUDE_DIR)

if(QrCodeGen_FOUND AND NOT TARGET QrCodeGen::QrCodeGen)
    add_library(QrCodeGen::QrCodeGen UNKNOWN IMPORTED)
    set_target_properties(QrCodeGen::QrCodeGen PROPERTIES
        IMPORTED_LOCATION "${QrCodeGen_LIBRARY}"
        INTERFACE_INCLUDE_DIRECTORIES "${QrCodeGen_INCLUDE_DIR}")
endif()
mark_as_advanced(QrCodeGen_INCLUDE_DIR QrCodeGen_LIBRARY)
