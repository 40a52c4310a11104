# 32-bit x86 Linux (g++-i686-linux-gnu), run natively.
set(romtol_triple i686-linux-gnu)
set(romtol_processor i686)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
