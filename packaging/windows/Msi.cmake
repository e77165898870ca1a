# The MSI package for Windows, built with wixl (Debian package wixl) from
# valdrome.wxs: build/windows/valdrome-<version>-x64.msi. wixl takes source
# files by names relative to the .wxs file, so everything is gathered in one
# folder first. Without wixl there is no package, and its test reports a skip.
find_program(VALDROME_WIXL wixl)

set(VALDROME_MSI ${PROJECT_BINARY_DIR}/valdrome-${PROJECT_VERSION}-x64.msi CACHE INTERNAL "The MSI package")
set(VALDROME_SYMBOLDATEI ${valdrome_symboldatei} CACHE INTERNAL "The program's icon, for the MSI packages")
set(VALDROME_PYTHON ${Python3_EXECUTABLE} CACHE INTERNAL "Python, for the MSI packages")

# One package of the program (the last argument) as version VERSION, into
# PAKET, signed when the build signs (Signatur.cmake); ORDNER gathers its files.
# The same files give the same package: its product code follows from the
# version (a new one for each, so that a newer version replaces an older), and
# msi_fest.py replaces the package code and the times wixl writes with ones
# derived from the contents and SOURCE_DATE_EPOCH. The cabinet inside holds
# each file's time as wixl finds it, in local time: the files are dated
# SOURCE_DATE_EPOCH, and wixl runs in UTC.
function(valdrome_msi paket version ordner)
    string(UUID produktcode NAMESPACE 589D434C-A084-4BA9-8324-271C7632ECEC
        NAME "Valdrome ${version}" TYPE SHA1 UPPER)
    set(quelle ${PROJECT_SOURCE_DIR}/packaging/windows/valdrome.wxs)
    set(dateien ${quelle} ${VALDROME_SYMBOLDATEI} ${PROJECT_SOURCE_DIR}/beispiele/valdrome.cfg
        ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/NOTICE)
    set(namen)
    foreach(datei IN LISTS dateien)
        get_filename_component(name ${datei} NAME)
        list(APPEND namen ${name})
    endforeach()
    file(MAKE_DIRECTORY ${ordner})
    valdrome_signierbefehl(signieren ${paket})
    add_custom_command(OUTPUT ${paket}
        COMMAND ${CMAKE_COMMAND} -E copy ${dateien} ${ordner}
        COMMAND ${CMAKE_COMMAND} -E copy ${ARGN} ${ordner}/valdrome.exe
        COMMAND touch -d @${VALDROME_ZEITPUNKT} ${namen} valdrome.exe
        COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${VALDROME_WIXL} -a x64 -D Version=${version}
                -D Produktcode=${produktcode} -D Programm=valdrome.exe -D Symbol=valdrome.ico -D Beispiel=valdrome.cfg
                -D Lizenz=LICENSE -D Hinweise=NOTICE -o ${paket} valdrome.wxs
        COMMAND ${VALDROME_PYTHON} ${PROJECT_SOURCE_DIR}/packaging/windows/msi_fest.py
                ${paket} ${VALDROME_ZEITPUNKT}
        ${signieren}
        WORKING_DIRECTORY ${ordner}
        DEPENDS valdrome ${dateien} ${ARGN} ${VALDROME_SIGNATURDATEI}
                ${PROJECT_SOURCE_DIR}/packaging/windows/msi_fest.py
        COMMENT "MSI package ${paket}" VERBATIM)
endfunction()

if(VALDROME_WIXL)
    valdrome_msi(${VALDROME_MSI} ${PROJECT_VERSION} ${CMAKE_CURRENT_BINARY_DIR}/msi $<TARGET_FILE:valdrome>)
    add_custom_target(valdrome_msi ALL DEPENDS ${VALDROME_MSI})
else()
    message(STATUS "wixl not found: no MSI package (Debian package wixl)")
endif()
