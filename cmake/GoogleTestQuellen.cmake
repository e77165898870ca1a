# GoogleTest built from its sources inside this build, for builds that cannot
# use the installed library, such as the cross build for Windows. Debian's
# "googletest" package puts the sources into /usr/src/googletest.
#
# Gives the same targets as find_package(GTest): GTest::gtest, GTest::gtest_main.

set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)

# GoogleTest is not held to this project's warnings-as-errors.
get_directory_property(valdrome_optionen COMPILE_OPTIONS)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "")
add_subdirectory(${VALDROME_GTEST_QUELLEN} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "${valdrome_optionen}")

if(NOT TARGET GTest::gtest_main)
    message(FATAL_ERROR "${VALDROME_GTEST_QUELLEN} did not define GTest::gtest_main")
endif()
