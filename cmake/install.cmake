# Install rules: the library with its headers, a CMake package
# (find_package(romtol CONFIG) gives romtol::romtol, the C library, and
# romtol::roman, the header-only C++ API), a pkg-config file, the man pages
# and the licence (the programs are installed where they are added, in
# programs/CMakeLists.txt); and CPack for a .tar.gz of it all and, with
# ROMTOL_DEBIAN, the Debian packages libromtol1, libromtol-dev and
# romtol-tools, one for each install component: lib, dev and tools.
include(CMakePackageConfigHelpers)

set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/romtol)

install(TARGETS ${romtol_libraries} romtol_roman EXPORT romtolTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT lib NAMELINK_COMPONENT dev
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT lib)
# <romtol.h> and <romtol/...>: the headers under the project's own names.
install(DIRECTORY include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT dev)
install(EXPORT romtolTargets NAMESPACE romtol:: DESTINATION ${config_dir} COMPONENT dev)

configure_package_config_file(cmake/romtolConfig.cmake.in romtolConfig.cmake
    INSTALL_DESTINATION ${config_dir})
write_basic_package_version_file(romtolConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/romtolConfig.cmake ${PROJECT_BINARY_DIR}/romtolConfigVersion.cmake
    DESTINATION ${config_dir} COMPONENT dev)

# The .pc file finds the prefix from where it lies, so that it holds for any
# prefix given at install time, and wherever the release tarball is
# unpacked. A Debian package names its prefix, /usr: the build of the deb
# preset installs that one into the prefix it was configured for.
file(RELATIVE_PATH pc_prefix_from_pcfiledir /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" pc_prefix_from_pcfiledir "${pc_prefix_from_pcfiledir}")
set(pc_prefix "\${pcfiledir}/${pc_prefix_from_pcfiledir}")
configure_file(cmake/romtol.pc.in romtol.pc @ONLY)
set(pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(ROMTOL_DEBIAN)
    set(pc_prefix ${CMAKE_INSTALL_PREFIX})
    configure_file(cmake/romtol.pc.in debian/romtol.pc @ONLY)
    install(CODE "
        set(romtol_pc \"${PROJECT_BINARY_DIR}/romtol.pc\")
        if(CMAKE_INSTALL_PREFIX STREQUAL \"${CMAKE_INSTALL_PREFIX}\")
            set(romtol_pc \"${PROJECT_BINARY_DIR}/debian/romtol.pc\")
        endif()
        file(INSTALL \"\${romtol_pc}\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${pc_dir}\")"
        COMPONENT dev)
else()
    install(FILES ${PROJECT_BINARY_DIR}/romtol.pc DESTINATION ${pc_dir} COMPONENT dev)
endif()

# Man pages (made from man/ with their version and date: see CMakeLists.txt),
# compressed for Debian as its tools expect (gzip -9n: no name or
# time in the header, so the same bytes every build). is_roman(3) is a link
# to romtol(3).
set(man_suffix "")
if(ROMTOL_DEBIAN)
    set(man_suffix .gz)
endif()
set(man_outputs)
set(man_pages man3/romtol.3:dev man3/romtol++.3:dev man3/ltorom.3:dev man3/romtonum.3:dev man3/romtonumf.3:dev man3/romtol_natcmp.3:dev)
if(ROMTOL_BUILD_PROGRAMS)
    list(APPEND man_pages man1/roman-filter.1:tools man1/roman.1:tools man1/ctype-survey.1:tools)
endif()
foreach(page ${man_pages})
    string(REPLACE ":" ";" page "${page}")
    list(GET page 0 file)
    list(GET page 1 component)
    get_filename_component(section_dir ${file} DIRECTORY)
    set(output ${PROJECT_BINARY_DIR}/man/${file}${man_suffix})
    if(ROMTOL_DEBIAN)
        add_custom_command(OUTPUT ${output}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man/${section_dir}
            COMMAND gzip -9n -c ${PROJECT_BINARY_DIR}/man/${file} > ${output}
            DEPENDS ${PROJECT_BINARY_DIR}/man/${file} VERBATIM)
        list(APPEND man_outputs ${output})
    else()
        set(output ${PROJECT_BINARY_DIR}/man/${file})
    endif()
    install(FILES ${output} DESTINATION ${CMAKE_INSTALL_MANDIR}/${section_dir} COMPONENT ${component})
endforeach()
add_custom_target(romtol_man_pages ALL DEPENDS ${man_outputs})
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/man-links)
file(CREATE_LINK romtol.3${man_suffix} ${PROJECT_BINARY_DIR}/man-links/is_roman.3${man_suffix} SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/man-links/is_roman.3${man_suffix} DESTINATION ${CMAKE_INSTALL_MANDIR}/man3
    COMPONENT dev)

set(CPACK_PACKAGE_NAME romtol)
set(CPACK_PACKAGE_VENDOR "The romtol developers")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR TGZ)
set(CPACK_STRIP_FILES ON)

if(NOT ROMTOL_DEBIAN)
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Roman numeral conversion in the manner of strtol")
    # Where Debian's tools look for a package's licence.
    install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright COMPONENT dev)
    include(CPack)
    return()
endif()

set(ROMTOL_DEB_MAINTAINER "The romtol developers <romtol@invalid>" CACHE STRING
    "The Maintainer field of the Debian packages: a name and a mail address")
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ROMTOL_DEB_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON) # the dependencies, as dpkg-shlibdeps finds them
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/debian/strip.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/debian/drop_ldconfig_scripts.cmake)
# Each package's first line of description is its own summary; cpack would
# put the project's summary in front of all three (see options.cmake).
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/debian/options.cmake)

set(lib_package libromtol${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_LIB_PACKAGE_NAME ${lib_package})
set(CPACK_DEBIAN_LIB_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_LIB_DESCRIPTION "Roman numeral conversion in the manner of strtol (shared library)
romtol() and is_roman() read Roman numerals from C the way strtol() reads
decimal ones: leading white space is skipped, and an end pointer tells
where the numeral ended. ltorom() writes a numeral, and romtonum()
validates and converts one, as strtonum() does a number. This package
holds the shared library.")
set(CPACK_DEBIAN_DEV_PACKAGE_NAME libromtol-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "${lib_package} (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_DEV_DESCRIPTION "Roman numeral library for C and C++ (development files)
<romtol.h> declares romtol() and is_roman(), which read Roman numerals from
C the way strtol() reads decimal ones, ltorom(), which writes them, and
romtonum(), which validates and converts one as strtonum() does a number.
<romtol/roman.hpp>, header-only, adds for C++20 a lenient and a strict
reading, the writing of numerals and numerals at compile time, all
constexpr. This package holds the headers,
the static library, the CMake package (romtol::romtol, romtol::roman), the
pkg-config file and the manual pages of section 3.")
set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME romtol-tools)
set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_TOOLS_DESCRIPTION "Roman numeral converters for the shell
roman writes numbers as Roman numerals and reads numerals as numbers;
roman-filter reports the Roman numeral at the start of each line of its
input; ctype-survey reports how the C library classifies and case-maps the
codes 0 to 255.")

configure_file(cmake/debian/symbols.in debian/symbols @ONLY)
set(CPACK_DEBIAN_LIB_PACKAGE_CONTROL_EXTRA
    ${PROJECT_BINARY_DIR}/debian/symbols ${PROJECT_SOURCE_DIR}/cmake/debian/triggers)
set(CPACK_DEBIAN_LIB_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Each package's licence and changelog, and the reason for any lintian tag
# that stays.
configure_file(cmake/debian/changelog.in debian/changelog @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/debian/changelog.gz
    COMMAND gzip -9n -c ${PROJECT_BINARY_DIR}/debian/changelog > ${PROJECT_BINARY_DIR}/debian/changelog.gz
    DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog VERBATIM)
add_custom_target(romtol_debian_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog.gz)
foreach(component lib dev tools)
    string(TOUPPER ${component} upper)
    set(package ${CPACK_DEBIAN_${upper}_PACKAGE_NAME})
    install(FILES cmake/debian/copyright ${PROJECT_BINARY_DIR}/debian/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component})
    # The overrides every package takes while the address is a placeholder,
    # and a package's own (cmake/debian/PACKAGE.lintian-overrides).
    set(overrides "")
    if(ROMTOL_DEB_MAINTAINER MATCHES "[@.]invalid>?$")
        file(READ cmake/debian/lintian-overrides.in text)
        string(APPEND overrides "${text}")
    endif()
    if(EXISTS ${PROJECT_SOURCE_DIR}/cmake/debian/${package}.lintian-overrides)
        file(READ cmake/debian/${package}.lintian-overrides text)
        string(APPEND overrides "${text}")
    endif()
    if(overrides)
        file(CONFIGURE OUTPUT debian/overrides/${package} CONTENT "${overrides}" @ONLY)
        install(FILES ${PROJECT_BINARY_DIR}/debian/overrides/${package}
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides COMPONENT ${component})
    endif()
endforeach()
include(CPack)
