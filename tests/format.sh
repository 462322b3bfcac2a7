#!/usr/bin/env bash
# Fails when a C++ file of the project is not as clang-format (with the
# project's .clang-format) would write it, and names each such file with the
# lines it would change. Tables laid out by hand are fenced with
# "// clang-format off" and "// clang-format on".
#
# usage: tests/format.sh [SOURCE-DIR]     (clang-format 14, Debian's clang-format)
set -euo pipefail
ROOT=$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" && pwd)
cd "$ROOT"
command -v clang-format >/dev/null || { echo "FAIL: clang-format is not installed (scripts/packages.txt)" >&2; exit 1; }
mapfile -t files < <(find src tests bench tools -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
[ ${#files[@]} -gt 0 ] || { echo "FAIL: no C++ files found under $ROOT" >&2; exit 1; }
bad=()
for f in "${files[@]}"; do
    if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
        bad+=("$f")
    fi
done
echo "clang-format $(clang-format --version | sed 's/.*version \([0-9.]*\).*/\1/') over ${#files[@]} files"
if [ ${#bad[@]} -gt 0 ]; then
    for f in "${bad[@]}"; do
        echo "--- $f would change:"
        clang-format "$f" | diff -u "$f" - | sed -n '3,40p' || true
    done
    echo "FAIL: ${#bad[@]} file(s) not formatted; run: clang-format -i ${bad[*]}" >&2
    exit 1
fi
echo "every file formatted"
