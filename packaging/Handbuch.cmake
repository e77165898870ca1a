# The manual pages, made by help2man from the program's own help, in German
# (share/man/de/man1) and English (share/man/man1). Without help2man there are
# none, and the package test reports lintian's warning. help2man dates them by
# SOURCE_DATE_EPOCH.
find_program(VALDROME_HELP2MAN help2man)
if(VALDROME_HELP2MAN)
    set(handbuch ${CMAKE_CURRENT_BINARY_DIR}/handbuch)
    set(handbuchquellen ${PROJECT_SOURCE_DIR}/packaging/handbuch.sh
        ${PROJECT_SOURCE_DIR}/packaging/valdrome.de.h2m ${PROJECT_SOURCE_DIR}/packaging/valdrome.en.h2m)
    add_custom_command(OUTPUT ${handbuch}/de/valdrome.1.gz ${handbuch}/en/valdrome.1.gz
        COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${VALDROME_ZEITPUNKT}
                ${PROJECT_SOURCE_DIR}/packaging/handbuch.sh $<TARGET_FILE:valdrome> ${handbuch}
        DEPENDS valdrome ${handbuchquellen}
        COMMENT "Manual pages of valdrome" VERBATIM)
    add_custom_target(valdrome_handbuch ALL DEPENDS ${handbuch}/de/valdrome.1.gz ${handbuch}/en/valdrome.1.gz)
    install(FILES ${handbuch}/en/valdrome.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${handbuch}/de/valdrome.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)
else()
    message(STATUS "help2man not found: no manual pages (Debian package help2man)")
endif()
