# Tests of the Win32 window (GoogleTest), run under Wine without a display:
# the window is driven through its messages, as the program's own code and
# Windows' dialog keys drive it.
add_executable(valdrome_fenstertests
    win32/Testmain.cpp
    win32/FensterTest.cpp
    win32/KennungsfeldTest.cpp
    win32/LesbarkeitTest.cpp
    win32/SystemdialogeTest.cpp
    win32/LaufTest.cpp
    win32/AblageTest.cpp
    win32/BefehlszeileTest.cpp
    win32/RessourcenTest.cpp
    win32/VorschauTest.cpp
    $<TARGET_OBJECTS:valdrome_ressourcen>
)
# The command line's tests start the program itself.
add_dependencies(valdrome_fenstertests valdrome)
target_compile_definitions(valdrome_fenstertests PRIVATE
    VALDROME_TESTDATEN="${CMAKE_CURRENT_SOURCE_DIR}/umwandlung/faelle")
target_include_directories(valdrome_fenstertests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}
                                                         ${CMAKE_CURRENT_SOURCE_DIR}/win32)
target_link_libraries(valdrome_fenstertests PRIVATE valdrome_win32 GTest::gtest version)
add_test(NAME valdrome_fenstertests COMMAND valdrome_fenstertests)
set_tests_properties(valdrome_fenstertests PROPERTIES TIMEOUT 300)
# The window in English too, with the captions of the catalogue.
add_test(NAME valdrome_fenstertests_en
    COMMAND valdrome_fenstertests --gtest_filter=WindowsFenster*:WindowsLesbarkeit*:WindowsVorschau*)
set_tests_properties(valdrome_fenstertests_en PROPERTIES TIMEOUT 300
    ENVIRONMENT VALDROME_TESTSPRACHE=en)

# The exe searches only Windows' own folder for DLLs loaded by name: read from
# its import table, with the objdump of the cross compiler.
if(CMAKE_OBJDUMP)
    add_test(NAME importe_windows
        COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} -DPROGRAMM=$<TARGET_FILE:valdrome>
                -P ${CMAKE_CURRENT_SOURCE_DIR}/win32/Importe.cmake)
else()
    message(SEND_ERROR "no objdump for the import table of valdrome.exe (binutils-mingw-w64)")
endif()

# valdrome.exe under Wine and Xvfb with its real dialogs, compared with a
# conversion on the command line: that of a native build when one is given
# (scripts/windows-build.sh gives build/release's), else valdrome.exe's own.
set(VALDROME_REFERENZ "" CACHE FILEPATH
    "valdrome of a native build, for the reference of the Windows end-to-end test")
if(VALDROME_REFERENZ)
    set(e2e_referenz ${VALDROME_REFERENZ})
else()
    set(e2e_referenz $<TARGET_FILE:valdrome>)
endif()
foreach(sprache de en)
    add_test(NAME e2e_windows_${sprache}
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/win32/e2e.sh $<TARGET_FILE:valdrome> ${e2e_referenz}
                ${PROJECT_VERSION} ${sprache})
    set_tests_properties(e2e_windows_${sprache} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300
        RUN_SERIAL TRUE)
endforeach()

# The MSI package installed, replaced by a newer one, and removed silently in
# a fresh Wine. The newer one is this program as the next patch version, with a
# mark appended to valdrome.exe so that the test sees which file is installed.
set(msi_test_argumente ${VALDROME_MSI} ${PROJECT_VERSION})
if(VALDROME_WIXL)
    math(EXPR naechster_patch "${PROJECT_VERSION_PATCH} + 1")
    set(neuere_version ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${naechster_patch})
    set(neueres_msi ${CMAKE_CURRENT_BINARY_DIR}/valdrome-${neuere_version}-x64-test.msi)
    set(neuere_exe ${CMAKE_CURRENT_BINARY_DIR}/valdrome-${neuere_version}.exe)
    add_custom_command(OUTPUT ${neuere_exe}
        COMMAND ${CMAKE_COMMAND} -DQUELLE=$<TARGET_FILE:valdrome> -DZIEL=${neuere_exe}
                "-DMARKE=Valdrome ${neuere_version} test" -P ${CMAKE_CURRENT_SOURCE_DIR}/paket/Kennzeichnen.cmake
        DEPENDS valdrome ${CMAKE_CURRENT_SOURCE_DIR}/paket/Kennzeichnen.cmake
        VERBATIM)
    valdrome_msi(${neueres_msi} ${neuere_version} ${CMAKE_CURRENT_BINARY_DIR}/msi-neuer ${neuere_exe})
    add_custom_target(valdrome_msi_neuer ALL DEPENDS ${neueres_msi})
    list(APPEND msi_test_argumente ${neueres_msi} ${neuere_version} ${neuere_exe})
endif()
add_test(NAME msi_windows COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/paket/msi-test.sh ${msi_test_argumente})
set_tests_properties(msi_windows PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 RUN_SERIAL TRUE)

# valdrome.exe and the MSI package built signed, as a release is, in a build
# folder of their own, with a certificate made for the test; checked with
# osslsigncode, run and installed under Wine.
add_test(NAME signatur_windows COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/paket/signatur-test.sh
    ${PROJECT_BINARY_DIR}/signiert ${PROJECT_VERSION} $<TARGET_FILE:valdrome>)
set_tests_properties(signatur_windows PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 1500 RUN_SERIAL TRUE)
