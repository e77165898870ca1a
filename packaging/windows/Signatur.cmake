# Authenticode signatures on valdrome.exe and the MSI packages, made whenever
# the environment names a certificate when the build is configured:
#   VALDROME_SIGNATUR_PFX          the PKCS#12 file with certificate and key
#   VALDROME_SIGNATUR_PASSWORT     its password, read by signieren.sh alone as
#                                  it signs, so that it reaches no file of the build
#   VALDROME_SIGNATUR_ZEITSTEMPEL  optional: the address of an RFC 3161 time-stamp server
# The program is signed as soon as it is linked, before anything copies it.
set(valdrome_signatur_pfx "$ENV{VALDROME_SIGNATUR_PFX}")
if(valdrome_signatur_pfx)
    find_program(VALDROME_OSSLSIGNCODE osslsigncode NO_CACHE)
    if(NOT VALDROME_OSSLSIGNCODE)
        message(FATAL_ERROR "VALDROME_SIGNATUR_PFX is set, but osslsigncode is missing (Debian package osslsigncode)")
    endif()
    # By its full path: the build runs in folders of its own.
    if(NOT IS_ABSOLUTE "${valdrome_signatur_pfx}" OR NOT EXISTS "${valdrome_signatur_pfx}")
        message(FATAL_ERROR "VALDROME_SIGNATUR_PFX names no file by its full path: ${valdrome_signatur_pfx}")
    endif()
    message(STATUS "valdrome.exe and the MSI package are signed with ${valdrome_signatur_pfx}")
else()
    message(STATUS "valdrome.exe and the MSI package are not signed (no VALDROME_SIGNATUR_PFX)")
endif()
# For the packages that the tests make as well.
set(VALDROME_SIGNATURDATEI "${valdrome_signatur_pfx}" CACHE INTERNAL "The PKCS#12 file that signs")

# valdrome_signierbefehl(VAR FILE): VAR becomes the COMMAND that signs FILE in
# place, or nothing when no certificate is named.
function(valdrome_signierbefehl var datei)
    set(befehl)
    if(VALDROME_SIGNATURDATEI)
        set(befehl COMMAND ${PROJECT_SOURCE_DIR}/packaging/windows/signieren.sh ${datei} ${VALDROME_SIGNATURDATEI}
            $ENV{VALDROME_SIGNATUR_ZEITSTEMPEL})
    endif()
    set(${var} ${befehl} PARENT_SCOPE)
endfunction()

valdrome_signierbefehl(signieren $<TARGET_FILE:valdrome>)
if(signieren)
    add_custom_command(TARGET valdrome POST_BUILD ${signieren} VERBATIM)
    # Another certificate in the same file signs anew.
    set_property(TARGET valdrome APPEND PROPERTY LINK_DEPENDS ${VALDROME_SIGNATURDATEI})
endif()
