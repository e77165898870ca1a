# Hostile input, memory and system faults on the output side. The tests start
# valdrome_umwandeln as a child process (to measure its memory, to hand it to
# another user, to limit its file size) and so need a POSIX system.
if(UNIX)
    file(GLOB robusttests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*Test.cpp)
    add_executable(valdrome_robusttests ${robusttests})
    target_include_directories(valdrome_robusttests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(valdrome_robusttests PRIVATE valdrome_umwandlung GTest::gtest_main)
    target_compile_definitions(valdrome_robusttests PRIVATE
        VALDROME_UMWANDELN="$<TARGET_FILE:valdrome_umwandeln>")
    add_dependencies(valdrome_robusttests valdrome_umwandeln)
    gtest_discover_tests(valdrome_robusttests TEST_PREFIX "robust." DISCOVERY_TIMEOUT 60)
endif()
