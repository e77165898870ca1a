# The .deb package, checked, installed and started. Only in a hardened release
# build: a sanitizer or debug build's program is not one to ship, and lacks the
# hardening that the test asks of it.
if(VALDROME_APP AND UNIX AND NOT APPLE AND valdrome_gehaertet)
    find_program(DPKG_DEB dpkg-deb)
    if(DPKG_DEB)
        add_test(NAME paket COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/paket/paket-test.sh ${CMAKE_BINARY_DIR}
            ${PROJECT_VERSION})
        # A second build of the programs takes most of its time.
        set_tests_properties(paket PROPERTIES TIMEOUT 1200 RUN_SERIAL TRUE)
    endif()
endif()
