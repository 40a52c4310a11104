# What the Linux toolchain files share: Debian's cross compiler for
# romtol_triple, its libraries and headers under /usr/<triple>, and static
# linking, so that the tests run under the emulator (or, for i686, on an
# x86-64 kernel) with no libraries of the target installed.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${romtol_processor})
set(CMAKE_C_COMPILER ${romtol_triple}-gcc)
set(CMAKE_CXX_COMPILER ${romtol_triple}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${romtol_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
