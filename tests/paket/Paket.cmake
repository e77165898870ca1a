# The .deb package, installed and started. Not in a sanitizer build, whose
# program is not one to ship.
if(VALDROME_APP AND UNIX AND NOT APPLE AND NOT VALDROME_SANITIZE)
    find_program(DPKG_DEB dpkg-deb)
    if(DPKG_DEB)
        add_test(NAME paket COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/paket/paket-test.sh ${CMAKE_BINARY_DIR}
            ${PROJECT_VERSION})
        set_tests_properties(paket PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
    endif()
endif()
