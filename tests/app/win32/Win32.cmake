# Tests of the Win32 window (GoogleTest), run under Wine without a display:
# the window is driven through its messages, as the program's own code and
# Windows' dialog keys drive it.
add_executable(valdrome_fenstertests
    app/win32/Testmain.cpp
    app/win32/FensterTest.cpp
    app/win32/KennungsfeldTest.cpp
    app/win32/LesbarkeitTest.cpp
    app/win32/SystemdialogeTest.cpp
    app/win32/LaufTest.cpp
    $<TARGET_OBJECTS:valdrome_ressourcen>
)
target_include_directories(valdrome_fenstertests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}
                                                         ${CMAKE_CURRENT_SOURCE_DIR}/app/win32)
target_link_libraries(valdrome_fenstertests PRIVATE valdrome_win32 GTest::gtest)
add_test(NAME valdrome_fenstertests COMMAND valdrome_fenstertests)
set_tests_properties(valdrome_fenstertests PROPERTIES TIMEOUT 300)
