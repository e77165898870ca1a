# Copies a program and appends a mark to it, which Windows ignores: the same
# program, told apart by its bytes, for the upgrade test's newer package.
#
#   cmake -DQUELLE=valdrome.exe -DZIEL=valdrome-neu.exe -DMARKE=text -P Kennzeichnen.cmake
file(COPY_FILE "${QUELLE}" "${ZIEL}")
file(APPEND "${ZIEL}" "${MARKE}")
