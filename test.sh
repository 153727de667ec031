#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds, and runs every test.
#   --sanitize   under the address and undefined-behaviour sanitizers
#   --thread     the tests of saving and of the server under the thread sanitizer
# Further arguments go to CTest, as in: ./test.sh -R persistence
set -euo pipefail
cd "$(dirname "$0")"
source tools/build.sh

preset=release
selection=()
case "${1:-}" in
--sanitize) preset=sanitize && shift ;;
--thread) preset=thread && selection=(-R '^persistence\.|Save|^server\.') && shift ;;
esac

export LSAN_OPTIONS="suppressions=$PWD/tests/leaks.supp:print_suppressions=0"
# The leak checker's book of dynamic thread-local blocks goes wrong with those of the software GL driver, and it stops
# with a fault of its own. Without that book it still checks every thread's stack and static blocks.
export ASAN_OPTIONS="external_symbolizer_path=$(command -v addr2line):intercept_tls_get_addr=0"
# The kill sweeps end a forked copy of the game without joining its threads.
export TSAN_OPTIONS="suppressions=$PWD/tests/races.supp:report_thread_leaks=0:external_symbolizer_path=$(command -v addr2line)"

install_missing_packages
find src server tools tests \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -P "$(nproc)" -n 40 clang-format --dry-run --Werror
build "$preset"
ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error "${selection[@]}" "$@"
