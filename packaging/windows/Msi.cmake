# The MSI package for Windows, built with wixl (Debian package wixl) from
# valdrome.wxs: build/windows/valdrome-<version>-x64.msi. wixl takes source
# files by names relative to the .wxs file, so everything is gathered in one
# folder first. Without wixl there is no package, and its test reports a skip.
find_program(VALDROME_WIXL wixl)

set(VALDROME_MSI ${PROJECT_BINARY_DIR}/valdrome-${PROJECT_VERSION}-x64.msi CACHE INTERNAL "The MSI package")
if(VALDROME_WIXL)
    set(msi_ordner ${CMAKE_CURRENT_BINARY_DIR}/msi)
    set(msi_quelle ${PROJECT_SOURCE_DIR}/packaging/windows/valdrome.wxs)
    file(MAKE_DIRECTORY ${msi_ordner})
    add_custom_command(OUTPUT ${VALDROME_MSI}
        COMMAND ${CMAKE_COMMAND} -E copy ${msi_quelle} $<TARGET_FILE:valdrome> ${valdrome_symboldatei}
                ${PROJECT_SOURCE_DIR}/beispiele/valdrome.cfg ${msi_ordner}
        COMMAND ${VALDROME_WIXL} -a x64 -D Version=${PROJECT_VERSION} -D Programm=valdrome.exe
                -D Symbol=valdrome.ico -D Beispiel=valdrome.cfg -o ${VALDROME_MSI} valdrome.wxs
        WORKING_DIRECTORY ${msi_ordner}
        DEPENDS valdrome ${msi_quelle} ${valdrome_symboldatei} ${PROJECT_SOURCE_DIR}/beispiele/valdrome.cfg
        COMMENT "MSI package valdrome-${PROJECT_VERSION}-x64.msi")
    add_custom_target(valdrome_msi ALL DEPENDS ${VALDROME_MSI})
else()
    message(STATUS "wixl not found: no MSI package (Debian package wixl)")
endif()
