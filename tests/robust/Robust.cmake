# Hostile input, memory and system faults on the output side. The tests start
# the program on its command line as a child process (to measure its memory, to hand it to
# another user, to limit its file size) and so need a POSIX system.
if(UNIX)
    file(GLOB robusttests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*Test.cpp)
    add_executable(valdrome_robusttests ${robusttests})
    target_include_directories(valdrome_robusttests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(valdrome_robusttests PRIVATE valdrome_wortlaut GTest::gtest_main)
    target_compile_definitions(valdrome_robusttests PRIVATE
        VALDROME_PROGRAMM="$<TARGET_FILE:valdrome>")
    add_dependencies(valdrome_robusttests valdrome)
    # The program speaks German, whatever the language of the machine that tests.
    gtest_discover_tests(valdrome_robusttests TEST_PREFIX "robust." DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES ENVIRONMENT "LANGUAGE=;LC_ALL=C.UTF-8" LABELS schnell)
endif()
