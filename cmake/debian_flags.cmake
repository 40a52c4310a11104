# The build flags of a Debian package, as dpkg-buildflags gives them with all
# hardening on: fortify, the stack protector, relro and bindnow. Run in the
# source folder, so that its -ffile-prefix-map keeps build paths out of the
# binaries.
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
function(romtol_debian_flags name out)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${DPKG_BUILDFLAGS} --get ${name}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(${out} "${value}" PARENT_SCOPE)
endfunction()
romtol_debian_flags(CPPFLAGS cppflags)
romtol_debian_flags(CFLAGS cflags)
romtol_debian_flags(CXXFLAGS cxxflags)
romtol_debian_flags(LDFLAGS ldflags)
string(APPEND CMAKE_C_FLAGS " ${cppflags} ${cflags}")
string(APPEND CMAKE_CXX_FLAGS " ${cppflags} ${cxxflags}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${ldflags}")
string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${ldflags}")
