# Where an installed Valdrome lives. The program reads an optional valdrome.cfg
# from its own folder, so it is installed into a folder of its own
# (lib/valdrome), beside its window program, and started through a link in bin.
# The mapping file is the administrator's, kept where a system keeps its
# configuration, in etc/valdrome (/etc/valdrome for the prefix /usr, as for the
# package): valdrome.cfg beside the program is a link to it, which leads nowhere,
# and so to the built-in tables, while there is no such file.
include(GNUInstallDirs)

set(valdrome_programmordner ${CMAKE_INSTALL_LIBDIR}/valdrome)
set(valdrome_dokumente ${CMAKE_INSTALL_DATADIR}/doc/valdrome)

install(TARGETS valdrome valdrome_fensterprogramm RUNTIME DESTINATION ${valdrome_programmordner})
install(CODE "
    set(ziel \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/valdrome\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(CREATE_LINK ../${valdrome_programmordner}/valdrome \"\${ziel}\" SYMBOLIC)

    set(konfigordner \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_SYSCONFDIR}/valdrome\")
    if(CMAKE_INSTALL_PREFIX STREQUAL /usr)
        set(konfigordner /${CMAKE_INSTALL_SYSCONFDIR}/valdrome)
    endif()
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${konfigordner}\")
    file(CREATE_LINK \"\${konfigordner}/valdrome.cfg\"
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${valdrome_programmordner}/valdrome.cfg\" SYMBOLIC)
")

foreach(groesse 16 32 48 256)
    install(FILES ${PROJECT_SOURCE_DIR}/src/bilder/valdrome-${groesse}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${groesse}x${groesse}/apps
        RENAME valdrome.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/valdrome.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/beispiele/valdrome.cfg ${PROJECT_SOURCE_DIR}/README.md
    ${PROJECT_SOURCE_DIR}/README.de.md DESTINATION ${valdrome_dokumente})

# Who packages Valdrome: the package's maintainer and the signature of its
# changelog. Set it to your own name and address when you publish the package.
set(VALDROME_PAKETVERWALTER "Valdrome <valdrome@localhost>" CACHE STRING
    "Maintainer of the .deb package, as \"Name <address>\"")
# Where Valdrome is published: the software centres' link and the screenshot
# (ADDRESS/fenster.png, docs/fenster.png). The AppStream id is this host name
# reversed.
set(VALDROME_NETZADRESSE "https://valdrome.example.org" CACHE STRING
    "Web address of the project, for the AppStream description")

# The licence, in Debian's machine-readable form.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright DESTINATION ${valdrome_dokumente})

# The changelog and the manual pages are made for the package only, which a
# sanitizer build, whose programs are not ones to ship, never makes.
if(NOT VALDROME_SANITIZE)
    # The changelog, made from CHANGELOG.md and compressed as Debian wants it (gzip
    # -9, no time stamp, so that the same sources give the same package).
    find_program(VALDROME_GZIP gzip REQUIRED)
    set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog)
    add_custom_command(OUTPUT ${changelog}.gz
        COMMAND ${CMAKE_COMMAND} -DQUELLE=${PROJECT_SOURCE_DIR}/CHANGELOG.md -DZIEL=${changelog}
                -DVERSION=${PROJECT_VERSION} "-DVERWALTER=${VALDROME_PAKETVERWALTER}"
                -DZEITPUNKT=${VALDROME_ZEITPUNKT}
                -P ${PROJECT_SOURCE_DIR}/packaging/debian/Changelog.cmake
        COMMAND ${VALDROME_GZIP} -9nf ${changelog}
        DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/packaging/debian/Changelog.cmake
        COMMENT "Debian changelog from CHANGELOG.md" VERBATIM)
    add_custom_target(valdrome_changelog ALL DEPENDS ${changelog}.gz)
    install(FILES ${changelog}.gz DESTINATION ${valdrome_dokumente})

    include(${PROJECT_SOURCE_DIR}/packaging/Handbuch.cmake)
endif()
include(${PROJECT_SOURCE_DIR}/packaging/Metainfo.cmake)

# Lintian's tags that are right for this package as built here, each with the
# reason why it stays.
if(VALDROME_PAKETVERWALTER MATCHES "@localhost>")
    set(ueberschreibungen ${CMAKE_CURRENT_BINARY_DIR}/lintian-overrides)
    file(WRITE ${ueberschreibungen}
"# The address is a placeholder for builds from source; whoever publishes the
# package sets their own with -DVALDROME_PAKETVERWALTER=\"Name <address>\".
valdrome: bogus-mail-host
valdrome: bogus-mail-host-in-debian-changelog
")
    install(FILES ${ueberschreibungen} DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME valdrome)
endif()

# cpack -G DEB: a package for Debian 12 and its kin.
set(CPACK_PACKAGE_NAME valdrome)
set(CPACK_PACKAGE_VENDOR "Valdrome")
set(CPACK_PACKAGE_CONTACT "${VALDROME_PAKETVERWALTER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Allplan layer list to AutoCAD 2000 DXF converter")
# Debian's control file: the summary, then lines of at most 80 columns.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Valdrome turns the layer list that Allplan exports as fixed-column text into
an AutoCAD 2000 ASCII DXF file whose layer table holds those layers, with
their colours, linetypes and lineweights, and optionally one text label per
layer. It has a Qt window and a command line for scripts.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# German file dialogs; the program works without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
# Every file of the package dated by the build's SOURCE_DATE_EPOCH, so that the
# same sources give the same package: cpack reads it from its environment,
# which this file, read by cpack, sets.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/CPackZeitpunkt.cmake)
file(WRITE ${CPACK_PROJECT_CONFIG_FILE} "set(ENV{SOURCE_DATE_EPOCH} ${VALDROME_ZEITPUNKT})\n")
include(CPack)
