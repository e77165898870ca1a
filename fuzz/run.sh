#!/usr/bin/env bash
# Builds the libFuzzer targets in build/fuzz and runs each for a bounded time.
#
#   fuzz/run.sh [SECONDS] [TARGET ...]
#
# SECONDS per target, default 60 (or $VALDROME_FUZZ_SEKUNDEN). TARGETs are
# layerliste, konfiguration and sonderz, default all three. Extra libFuzzer
# options can be given in $VALDROME_FUZZ_OPTIONEN, e.g. "-jobs=4 -workers=4".
#
# Each target starts from a scratch copy of its seed corpus in fuzz/corpus/, so
# the repository is never changed; what a run adds to the corpus stays in
# build/fuzz/lauf/TARGET/korpus. The exit status is non-zero as soon as a target
# finds anything (crash, sanitizer report, leak, timeout, memory limit); the
# input that did it is kept in build/fuzz/funde/TARGET/.
set -euo pipefail
cd "$(dirname "$0")/.."

sekunden=${1:-${VALDROME_FUZZ_SEKUNDEN:-60}}
(($# > 0)) && shift
ziele=("$@")
((${#ziele[@]} == 0)) && ziele=(layerliste konfiguration sonderz)
if ! [[ $sekunden =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: fuzz/run.sh [SECONDS] [layerliste|konfiguration|sonderz ...]" >&2
    exit 2
fi

scripts/installiere.sh cmake ninja-build clang
# libFuzzer and the sanitizer runtimes come with the compiler-rt package of
# clang's own version.
scripts/installiere.sh "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"

bau=$PWD/build/fuzz
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
CC=clang CXX=clang++ cmake -S . -B "$bau" "${generator[@]}" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVALDROME_FUZZ=ON \
    -DVALDROME_APP=OFF -DVALDROME_TESTS=OFF >/dev/null
cmake --build "$bau"

# The targets' working files go to a folder of this run, removed afterwards; in
# memory where the system offers it, since every conversion syncs its output.
# shellcheck source=../scripts/testumgebung.sh
source scripts/testumgebung.sh
basis=${TMPDIR:-/tmp}
[[ -d /dev/shm && -w /dev/shm ]] && basis=/dev/shm
TMPDIR=$basis arbeitsordner

fehler=0
for ziel in "${ziele[@]}"; do
    programm=$bau/fuzz/fuzz_$ziel
    if [[ ! -x $programm || ! -d fuzz/corpus/$ziel ]]; then
        echo "unknown fuzz target: $ziel" >&2
        exit 2
    fi
    korpus=$bau/lauf/$ziel/korpus
    funde=$bau/funde/$ziel
    rm -rf "$bau/lauf/$ziel" "$funde"
    mkdir -p "$korpus" "$funde"
    cp -R "fuzz/corpus/$ziel/." "$korpus/"
    echo "== fuzz_$ziel for $sekunden s"
    # Run inside the scratch folder: with -jobs libFuzzer writes its logs there.
    # shellcheck disable=SC2086 # the extra options are split on purpose
    if (cd "$bau/lauf/$ziel" && TMPDIR=$ordner "$programm" -max_total_time="$sekunden" \
        -timeout=25 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$funde/" \
        ${VALDROME_FUZZ_OPTIONEN:-} "$korpus" >"$bau/lauf/$ziel/log" 2>&1); then
        grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$bau/lauf/$ziel/log" || true
    else
        fehler=1
        echo "!! fuzz_$ziel found a fault; its log is $bau/lauf/$ziel/log, the input in $funde/:" >&2
        ls -l "$funde" >&2
        tail -n 60 "$bau/lauf/$ziel/log" >&2
    fi
done
exit $fehler
