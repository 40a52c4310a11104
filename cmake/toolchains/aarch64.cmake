# ARM64 Linux (g++-aarch64-linux-gnu), run under qemu-aarch64.
set(romtol_triple aarch64-linux-gnu)
set(romtol_processor aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
