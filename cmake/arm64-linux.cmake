# Builds for arm64 Linux with Debian's cross compiler, against a sysroot of Debian's arm64 packages, and runs what it
# built under qemu-user. scripts/check-arm64.sh makes the sysroot in build-arm64/sysroot; TINDREL_SYSROOT names
# another.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

if(DEFINED ENV{TINDREL_SYSROOT})
  set(CMAKE_SYSROOT "$ENV{TINDREL_SYSROOT}")
else()
  set(CMAKE_SYSROOT "${CMAKE_CURRENT_LIST_DIR}/../build-arm64/sysroot")
endif()
cmake_path(ABSOLUTE_PATH CMAKE_SYSROOT NORMALIZE)

# Libraries, headers and packages come from the sysroot alone, programs from the machine that builds.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(ENV{PKG_CONFIG_SYSROOT_DIR} "${CMAKE_SYSROOT}")
set(ENV{PKG_CONFIG_LIBDIR}
    "${CMAKE_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${CMAKE_SYSROOT}/usr/share/pkgconfig")

# The tests, and the programs that they start, run under emulation.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L "${CMAKE_SYSROOT}")

# The cross compiler brings C headers of its own, which may be older than the sysroot's: the sysroot's come first,
# its multiarch folder before the rest, so that the headers of one C library meet.
set(CMAKE_CXX_FLAGS_INIT "-isystem ${CMAKE_SYSROOT}/usr/include/aarch64-linux-gnu -isystem ${CMAKE_SYSROOT}/usr/include")
