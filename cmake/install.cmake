# Install rules: the programs, the library with its headers, a CMake package
# (find_package(romtol CONFIG) gives romtol::romtol), a pkg-config file, the
# man pages and the licence; and CPack for a .deb and a .tar.gz.
include(CMakePackageConfigHelpers)

set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/romtol)

install(TARGETS roman-filter ctype-survey roman RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS romtol EXPORT romtolTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT romtolTargets NAMESPACE romtol:: DESTINATION ${config_dir})

configure_package_config_file(cmake/romtolConfig.cmake.in romtolConfig.cmake
    INSTALL_DESTINATION ${config_dir})
write_basic_package_version_file(romtolConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/romtolConfig.cmake ${PROJECT_BINARY_DIR}/romtolConfigVersion.cmake
    DESTINATION ${config_dir})

# The .pc file finds the prefix from where it lies, so that it holds for any
# prefix given at install time.
file(RELATIVE_PATH pc_prefix_from_pcfiledir /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" pc_prefix_from_pcfiledir "${pc_prefix_from_pcfiledir}")
configure_file(cmake/romtol.pc.in romtol.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/romtol.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(FILES man/man1/roman-filter.1 man/man1/ctype-survey.1 man/man1/roman.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES man/man3/romtol.3 man/man3/is_roman.3 DESTINATION ${CMAKE_INSTALL_MANDIR}/man3)
# Where Debian's tools look for a package's licence.
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

set(CPACK_PACKAGE_NAME romtol)
set(CPACK_PACKAGE_VENDOR "The romtol developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Roman numeral conversion in the manner of strtol")
# The long description, in lines that fit Debian's control file.
set(CPACK_PACKAGE_DESCRIPTION "romtol() and is_roman() for C and roman::from_chars() for C++ read
Roman numerals the way strtol() reads decimal ones. The package also has two
filters: roman-filter reports the Roman numeral at the start of each line of
its input, and ctype-survey reports how the C library classifies and
case-maps the codes 0 to 255.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The romtol developers <romtol@invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON) # the dependencies, as dpkg-shlibdeps finds them
include(CPack)
