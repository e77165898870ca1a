# The AppStream description in share/metainfo, named after its id: the host of
# VALDROME_NETZADRESSE reversed (valdrome.example.org: org.example.valdrome).
string(REGEX REPLACE "^[a-z]+://([^/:]+).*$" "\\1" rechner "${VALDROME_NETZADRESSE}")
string(REPLACE "." ";" teile "${rechner}")
list(REVERSE teile)
list(JOIN teile "." valdrome_appstream_id)

# The release date of this version from CHANGELOG.md; today while it is unreleased.
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md eintrag
    REGEX "^## \\[${PROJECT_VERSION}\\] - [0-9]+-[0-9]+-[0-9]+")
if(eintrag MATCHES "([0-9]+-[0-9]+-[0-9]+)")
    set(valdrome_veroeffentlicht ${CMAKE_MATCH_1})
else()
    string(TIMESTAMP valdrome_veroeffentlicht "%Y-%m-%d" UTC)
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)

set(valdrome_metainfo ${CMAKE_CURRENT_BINARY_DIR}/${valdrome_appstream_id}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/packaging/valdrome.metainfo.xml.in ${valdrome_metainfo} @ONLY)
install(FILES ${valdrome_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
