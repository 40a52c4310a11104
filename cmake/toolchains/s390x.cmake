# Big-endian s390x Linux (g++-s390x-linux-gnu), run under qemu-s390x.
set(romtol_triple s390x-linux-gnu)
set(romtol_processor s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-s390x)
