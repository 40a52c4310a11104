# Run by CPack after it packs. CPack writes a postinst and a postrm that call
# ldconfig for any library under /usr/lib, and has no switch against it; the
# library package's ldconfig trigger does that work, so this takes the two
# scripts out of it again with dpkg-deb (which keeps SOURCE_DATE_EPOCH, so the
# package stays reproducible).
foreach(package ${CPACK_PACKAGE_FILES})
    if(NOT package MATCHES "/libromtol[0-9]+_[^/]*\\.deb$")
        continue()
    endif()
    set(tree "${package}.tree")
    file(REMOVE_RECURSE "${tree}")
    execute_process(COMMAND dpkg-deb --raw-extract "${package}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE "${tree}/DEBIAN/postinst" "${tree}/DEBIAN/postrm")
    execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip --build "${tree}" "${package}"
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${tree}")
endforeach()
