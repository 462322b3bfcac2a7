#!/usr/bin/env bash
# The direction of the layers (src/CMakeLists.txt): a file of a layer that
# includes a header of a layer above it must fail to build, the header not
# found, while a header of its own layer builds. Each probe target holds, for
# one layer, a file that includes a header of its own and one file for each
# header of the layers above; the build of the probe must fail on exactly
# those. No include may climb out of its folder with "../" or name an
# absolute path, which would pass by the include folders.
#
# usage: layers.sh --cmake CMAKE --build-dir DIR --source-dir DIR --generator NAME PROBE:HEADER,HEADER... ...
set -euo pipefail
CMAKE=cmake BUILD_DIR= SOURCE_DIR= GENERATOR=
while [ $# -gt 0 ]; do
    case $1 in
        --cmake) CMAKE=$2; shift 2 ;;
        --build-dir) BUILD_DIR=$2; shift 2 ;;
        --source-dir) SOURCE_DIR=$2; shift 2 ;;
        --generator) GENERATOR=$2; shift 2 ;;
        *) break ;;
    esac
done
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -d "$BUILD_DIR" ] && [ -d "$SOURCE_DIR/src" ] && [ $# -gt 0 ] || fail "usage: see the head of $0"

# Build as much of a probe as can be built.
keep_going=(-k)
[ "$GENERATOR" = Ninja ] && keep_going=(-k 0)

if climbing=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"(\.\./|/)' "$SOURCE_DIR/src"); then
    echo "$climbing" >&2
    fail "an include leaves its folder"
fi

for probe in "$@"; do
    target=${probe%%:*}
    IFS=, read -r -a above <<<"${probe#*:}"
    find "$BUILD_DIR" -path "*/$target.dir/*" -name 'own.cpp.o' -delete
    if out=$("$CMAKE" --build "$BUILD_DIR" --target "$target" -- "${keep_going[@]}" 2>&1); then
        fail "$target built, though it includes the layers above its own: ${above[*]}"
    fi
    for header in "${above[@]}"; do
        if ! grep -qF "fatal error: $header: No such file or directory" <<<"$out"; then
            echo "$out" >&2
            fail "$target: $header was not refused as a header of a layer above"
        fi
    done
    refused=$(grep -c 'fatal error: .*: No such file or directory' <<<"$out" || true)
    [ "$refused" -eq "${#above[@]}" ] || { echo "$out" >&2; fail "$target: $refused headers refused, ${#above[@]} expected"; }
    [ -n "$(find "$BUILD_DIR" -path "*/$target.dir/*" -name 'own.cpp.o')" ] ||
        { echo "$out" >&2; fail "$target: a header of its own layer did not build"; }
    echo "$target: its own layer builds; refused: ${above[*]}"
done
echo "layers: every layer refuses the headers of the layers above it"
