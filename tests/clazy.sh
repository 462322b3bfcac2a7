#!/usr/bin/env bash
# Runs clazy, KDE's checker of Qt code, at levels 0 and 1 over every C++
# file of ours in the build's compile_commands.json (not over Qt's moc and
# rcc output), and fails on any of its warnings. Clang's own warnings are
# left to GCC, the compiler the program is built with.
#
# usage: clazy.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
SOURCE_DIR=$1 BUILD_DIR=$2

command -v clazy-standalone >/dev/null || { echo "FAIL: clazy is not installed (scripts/packages.txt)" >&2; exit 1; }
[ -f "$BUILD_DIR/compile_commands.json" ] || { echo "FAIL: no $BUILD_DIR/compile_commands.json" >&2; exit 1; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/qvo-clazy.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

# The files of ours: under the sources, not under a build folder.
python3 - "$SOURCE_DIR" "$BUILD_DIR" >"$WORK/files" <<'PY'
import json, os, sys
source, build = (os.path.realpath(p) + os.sep for p in sys.argv[1:3])
with open(os.path.join(build, "compile_commands.json")) as f:
    entries = json.load(f)
files = set()
for entry in entries:
    path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
    if path.startswith(source) and not path.startswith(build):
        files.add(path)
print("\n".join(sorted(files)))
PY
[ -s "$WORK/files" ] || { echo "FAIL: no source file of ours in compile_commands.json" >&2; exit 1; }
echo "clazy levels 0 and 1 over $(wc -l <"$WORK/files") files"

# One file per run, as many runs at a time as there are processors.
xargs -d '\n' -P "$(nproc)" -n 1 \
    clazy-standalone -p "$BUILD_DIR" -checks=level0,level1 -extra-arg=-w <"$WORK/files" >"$WORK/out" 2>&1 || true
if grep -q '\[-Wclazy-' "$WORK/out"; then
    grep -A3 '\[-Wclazy-' "$WORK/out" >&2
    echo "FAIL: clazy warns: $(grep -o '\[-Wclazy-[a-z0-9-]*\]' "$WORK/out" | sort | uniq -c | xargs)" >&2
    exit 1
fi
if grep -q 'error' "$WORK/out"; then
    cat "$WORK/out" >&2
    echo "FAIL: clazy could not read every file" >&2
    exit 1
fi
echo "clazy: no warning"
