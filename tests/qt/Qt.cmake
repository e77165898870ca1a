# Tests of the desktop program (Qt Test): one program per tst_*.cpp, run
# without a display.
find_package(Qt6 REQUIRED COMPONENTS Test)

set(fenstertest_umgebung QT_QPA_PLATFORM=offscreen)

file(GLOB fenstertests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/qt/tst_*.cpp)
foreach(quelle ${fenstertests})
    get_filename_component(name ${quelle} NAME_WE)
    add_executable(${name} ${quelle})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE valdrome_qt Qt6::Test)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${fenstertest_umgebung}" TIMEOUT 120)
endforeach()

# The window in English too, with the captions of the catalogue.
foreach(name tst_Fenster tst_Lesbarkeit tst_Vorschau)
    add_test(NAME ${name}_en COMMAND ${name})
    set_tests_properties(${name}_en PROPERTIES
        ENVIRONMENT "${fenstertest_umgebung};VALDROME_TESTSPRACHE=en" TIMEOUT 120)
endforeach()

# The preview's test puts a mapping file beside itself, where the program looks
# for one: in a folder that no other test runs from, and one run at a time.
set_target_properties(tst_Vorschau PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/vorschau)
target_compile_definitions(tst_Vorschau PRIVATE
    VALDROME_TESTDATEN="${CMAKE_CURRENT_SOURCE_DIR}/umwandlung/faelle")
set_tests_properties(tst_Vorschau tst_Vorschau_en PROPERTIES RESOURCE_LOCK zuordnungsdatei_der_vorschau)

# The layout at 150 % and 200 % display scaling as well, in each language.
foreach(sprache de en)
    foreach(skalierung 1.5 2)
        set(name tst_Lesbarkeit_${sprache}_Skalierung_${skalierung})
        add_test(NAME ${name} COMMAND tst_Lesbarkeit)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT
            "${fenstertest_umgebung};QT_SCALE_FACTOR=${skalierung};VALDROME_TESTSPRACHE=${sprache}"
            TIMEOUT 120)
    endforeach()
endforeach()

# The real program under Xvfb, driven from outside with xdotool.
if(UNIX AND NOT APPLE)
    set(e2e_umgebung "")
    if(VALDROME_SANITIZE)
        # On X11 Qt talks to D-Bus, whose library keeps a buffer to the end,
        # which LeakSanitizer would report as the program's exit status.
        set(e2e_umgebung ASAN_OPTIONS=detect_leaks=0)
    endif()
    foreach(sprache de en)
        add_test(NAME e2e_${sprache}
            COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/qt/e2e.sh $<TARGET_FILE:valdrome> ${PROJECT_VERSION}
                    ${sprache})
        # Alone, so that no other test's load delays its windows past their deadline.
        set_tests_properties(e2e_${sprache} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 RUN_SERIAL TRUE
            ENVIRONMENT "${e2e_umgebung}")
    endforeach()
endif()
