# Read by cpack for each generator. A Debian package's summary is the first
# line of its description, which each of the three sets for itself; cpack
# would put the project's summary in front of each.
if(CPACK_GENERATOR STREQUAL "DEB")
    unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)
endif()
