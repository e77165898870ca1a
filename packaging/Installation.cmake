# Where an installed Valdrome lives. The program reads an optional valdrome.cfg
# from its own folder, so it is installed into a folder of its own
# (lib/valdrome) and started through a link in bin.
include(GNUInstallDirs)

set(valdrome_programmordner ${CMAKE_INSTALL_LIBDIR}/valdrome)

install(TARGETS valdrome valdrome_fensterprogramm RUNTIME DESTINATION ${valdrome_programmordner})
install(CODE "
    set(ziel \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/valdrome\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(CREATE_LINK ../${valdrome_programmordner}/valdrome \"\${ziel}\" SYMBOLIC)
")

foreach(groesse 16 32 48 256)
    install(FILES ${PROJECT_SOURCE_DIR}/src/app/bilder/valdrome-${groesse}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${groesse}x${groesse}/apps
        RENAME valdrome.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/valdrome.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/beispiele/valdrome.cfg ${PROJECT_SOURCE_DIR}/README.md
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/valdrome)

# cpack -G DEB: a package for Debian 12 and its kin.
set(CPACK_PACKAGE_NAME valdrome)
set(CPACK_PACKAGE_VENDOR "Valdrome")
set(CPACK_PACKAGE_CONTACT "Valdrome <valdrome@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Allplan layer list to AutoCAD 2000 DXF converter")
set(CPACK_PACKAGE_DESCRIPTION "Valdrome turns the layer list that Allplan exports as \
fixed-column text into an AutoCAD 2000 ASCII DXF file whose layer table holds those \
layers, with their colours, linetypes and lineweights, and optionally one text label per layer.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# German file dialogs; the program works without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
include(CPack)
