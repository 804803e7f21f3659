# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (posix threads) and runs what it builds
# under Wine; the third-party libraries come from scripts/windows/build-deps.sh.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# gcc-ar rather than ar: it loads the LTO plugin, so archives of LTO objects stay usable.
find_program(CMAKE_AR x86_64-w64-mingw32-gcc-ar-posix REQUIRED)
find_program(CMAKE_RANLIB x86_64-w64-mingw32-gcc-ranlib-posix REQUIRED)

# One .exe that runs alone: libgcc, libstdc++ and winpthread linked in, no DLL of theirs beside it.
# The main thread gets the 8 MiB of stack it has on Linux, not Windows' 1 MiB.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--stack,8388608")

cmake_path(ABSOLUTE_PATH CMAKE_CURRENT_LIST_DIR NORMALIZE OUTPUT_VARIABLE _tessivane_source)
cmake_path(GET _tessivane_source PARENT_PATH _tessivane_source)
cmake_path(GET _tessivane_source PARENT_PATH _tessivane_source)
# Where scripts/windows/build-deps.sh keeps them, outside the build tree, so that a clean build or
# another clone reuses them.
if(DEFINED ENV{TESSIVANE_WINDOWS_DEPS_DIR})
  set(_tessivane_deps "$ENV{TESSIVANE_WINDOWS_DEPS_DIR}")
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(_tessivane_deps "$ENV{XDG_CACHE_HOME}/tessivane/windows-deps")
else()
  set(_tessivane_deps "$ENV{HOME}/.cache/tessivane/windows-deps")
endif()
set(TESSIVANE_WINDOWS_DEPS "${_tessivane_deps}/prefix"
    CACHE PATH "Prefix of the Windows builds of PCRE2, GoogleTest and CLI11")

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 "${TESSIVANE_WINDOWS_DEPS}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config must see the Windows libraries alone, never the machine's own .pc files.
set(ENV{PKG_CONFIG_LIBDIR} "${TESSIVANE_WINDOWS_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# ctest and gtest_discover_tests start the test programs through Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR "${_tessivane_source}/scripts/windows/wine-run.sh")
