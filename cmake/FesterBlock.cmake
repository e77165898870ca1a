# Run by the build (cmake -P) for each fixed block of the DXF file: writes a C++
# source that holds the block file's bytes, unchanged, as the std::string_view
# that src/dxf/FesteBloecke.h declares.
#
#   -DEINGABE=<block file>  -DNAME=<name of the view>  -DAUSGABE=<source to write>
#
# Every byte is written as a \x escape, so that no compiler's reading of a
# source file (line ends, character set) can change one; a line of the block
# is a line of the source.
cmake_minimum_required(VERSION 3.22)
file(READ "${EINGABE}" hex HEX)
if(hex STREQUAL "")
    message(FATAL_ERROR "${EINGABE} is empty or cannot be read")
endif()
string(REGEX REPLACE "(..)" "\\\\x\\1" text "${hex}")
string(REPLACE "\\x0d\\x0a" "\\x0d\\x0a\"\n    \"" text "${text}")
string(REGEX REPLACE "\"\n    \"$" "" text "${text}")
get_filename_component(datei "${EINGABE}" NAME)
file(WRITE "${AUSGABE}"
"// Made from ${datei} by cmake/FesterBlock.cmake; edit the block file, not this.
#include \"dxf/FesteBloecke.h\"

namespace valdrome::dxf {

namespace {

constexpr char bytes[] =
    \"${text}\";

}  // namespace

constinit const std::string_view ${NAME}(bytes, sizeof bytes - 1);

}  // namespace valdrome::dxf
")
