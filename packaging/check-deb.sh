#!/usr/bin/env bash
# Builds the Debian package from the build folder into a temporary folder and
# checks it as the distribution would: lintian (pedantic and informational
# tags shown, any error or warning fails), the games layout with the program
# in /usr/games and nothing in /usr/bin, the manual page, the copyright file
# and the changelog in their places, a stripped program, library
# dependencies worked out, a desktop entry whose Exec names the packaged
# program, and AppStream metainfo without a warning even when pedantic.
#
# The program hardened as Debian hardens its packages: no hardening tag of
# lintian at all, whatever its level, and readelf and nm showing what the
# flags leave in it (a position-independent executable, read-only
# relocations bound at start, the stack protector).
#
# The package is reproducible: the sources are copied (every file made anew,
# so with new times) into another folder, built there in a build folder of
# another name and depth, and packaged again; the two packages must be the
# same bytes. When they are not, it shows what differs, through diffoscope
# when it is installed.
#
# usage: check-deb.sh CMAKE CPACK SOURCE_DIR BUILD_DIR APP_ID
set -euo pipefail
CMAKE=$1 CPACK=$2 SOURCE_DIR=$3 BUILD_DIR=$4 APP_ID=$5

WORK=$(mktemp -d "${TMPDIR:-/tmp}/qvo-deb.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in lintian dpkg-deb appstreamcli file readelf nm; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/packages.txt)"
done

# The time stamped into the package is the build's own, not the caller's.
unset SOURCE_DATE_EPOCH

# package BUILD_DIR OUT_DIR: makes the package of the build in OUT_DIR and
# sets deb to it.
package() {
    mkdir -p "$2"
    "$CPACK" -G DEB --config "$1/CPackConfig.cmake" -B "$2" >"$2/cpack.log" 2>&1 ||
        { cat "$2/cpack.log"; fail "cpack in $1"; }
    shopt -s nullglob
    local debs=("$2"/qv-orbalin_*.deb)
    shopt -u nullglob
    [ ${#debs[@]} -eq 1 ] || fail "expected one package, cpack wrote ${#debs[@]} in $2"
    deb=${debs[0]}
}
package "$BUILD_DIR" "$WORK/first"
first_deb=$deb
deb=$first_deb
echo "package: $(basename "$deb")"

# lintian warns about running as root on its standard error; only its tags
# (lines "X: package: tag ...") count.
lintian --pedantic -I "$deb" >"$WORK/lintian.log" 2>/dev/null || true
cat "$WORK/lintian.log"
if grep -q '^[EW]: ' "$WORK/lintian.log"; then
    fail "lintian reports errors or warnings"
fi
if grep -q '^[A-Z]: [^ ]*: hardening-' "$WORK/lintian.log"; then
    fail "lintian finds the program not hardened: $(grep -o 'hardening-[a-z-]*' "$WORK/lintian.log" | sort -u | xargs)"
fi

dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' >"$WORK/files"
has() { grep -qx "$1" "$WORK/files" || fail "the package has no $1"; }
has /usr/games/qv-orbalin
has "/usr/share/applications/$APP_ID.desktop"
has "/usr/share/metainfo/$APP_ID.metainfo.xml"
has /usr/share/man/man6/qv-orbalin.6.gz
has /usr/share/doc/qv-orbalin/copyright
has /usr/share/doc/qv-orbalin/changelog.gz
! grep -q '^/usr/bin/' "$WORK/files" || fail "the package puts files in /usr/bin: $(grep '^/usr/bin/' "$WORK/files")"

depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6widgets6 libc6 qt6-qpa-plugins fonts-dejavu-core; do
    grep -q "\b$dep\b" <<<"$depends" || fail "Depends lacks $dep: $depends"
done

recommends=$(dpkg-deb -f "$deb" Recommends)
for recommended in qt6-wayland qt6-translations-l10n fonts-noto-core fonts-noto-cjk; do
    grep -q "\b$recommended\b" <<<"$recommends" || fail "the package does not recommend $recommended: $recommends"
done

dpkg-deb -x "$deb" "$WORK/root"
program=$WORK/root/usr/games/qv-orbalin
file "$program" | grep -q ', stripped' || fail "the program is not stripped"
readelf -h "$program" | grep -q 'Type: *DYN' || fail "the program is not a position-independent executable"
readelf -l "$program" | grep -q 'GNU_RELRO' || fail "the program has no read-only relocations (RELRO)"
readelf -d "$program" | grep -q 'BIND_NOW' || fail "the program's relocations are not bound at start (BIND_NOW)"
nm -D "$program" | grep -q ' __stack_chk_fail' || fail "the program has no stack protector (__stack_chk_fail)"

exec_line=$(sed -n 's/^Exec=//p' "$WORK/root/usr/share/applications/$APP_ID.desktop")
read -r -a exec_command <<<"$exec_line"
[ "${exec_command[0]}" = /usr/games/qv-orbalin ] || fail "Exec=$exec_line does not name /usr/games/qv-orbalin"
[ -x "$WORK/root${exec_command[0]}" ] || fail "Exec=$exec_line names no program of the package"

appstreamcli validate --pedantic --no-net "$WORK/root/usr/share/metainfo/$APP_ID.metainfo.xml" >"$WORK/as.log" 2>&1 ||
    { cat "$WORK/as.log"; fail "appstreamcli validate --pedantic"; }
cat "$WORK/as.log"
if grep -q '^[EW]: ' "$WORK/as.log"; then
    fail "appstreamcli reports errors or warnings"
fi

# --- the same package from another folder -----------------------------------
# What the first build was configured with, where it shapes the program.
cached() { sed -n "s/^$1:[A-Z]*=//p" "$BUILD_DIR/CMakeCache.txt"; }
other=$WORK/elsewhere/sources-of-qv-orbalin
mkdir -p "$other"
# The files of the checkout as they are now, without any build folder.
if git -C "$SOURCE_DIR" rev-parse --show-toplevel >/dev/null 2>&1; then
    (cd "$SOURCE_DIR" && git ls-files -z --cached --others --exclude-standard) >"$WORK/sources"
else
    (cd "$SOURCE_DIR" && find . \( -name .git -o -exec test -e {}/CMakeCache.txt \; \) -prune -o -type f -print0) \
        >"$WORK/sources"
fi
(cd "$SOURCE_DIR" && xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh) <"$WORK/sources" |
    (cd "$SOURCE_DIR" && xargs -0 -r cp --parents --no-preserve=all -t "$other")
echo "building again from a copy of the sources in $other"
"$CMAKE" -S "$other" -B "$WORK/elsewhere/b" -G "$(cached CMAKE_GENERATOR)" \
    -DCMAKE_BUILD_TYPE="$(cached CMAKE_BUILD_TYPE)" -DCMAKE_CXX_COMPILER="$(cached CMAKE_CXX_COMPILER)" \
    -DCMAKE_CXX_FLAGS="$(cached CMAKE_CXX_FLAGS)" -DQVO_SITE_ADDRESS="$(cached QVO_SITE_ADDRESS)" \
    -DBUILD_TESTING=OFF >"$WORK/configure.log" 2>&1 || { cat "$WORK/configure.log"; fail "configure the copy"; }
"$CMAKE" --build "$WORK/elsewhere/b" >"$WORK/build.log" 2>&1 || { cat "$WORK/build.log"; fail "build the copy"; }
package "$WORK/elsewhere/b" "$WORK/second"
second_deb=$deb
if ! cmp -s "$first_deb" "$second_deb"; then
    echo "the packages of $BUILD_DIR and of the copy differ:" >&2
    if command -v diffoscope >/dev/null; then
        timeout 300 diffoscope --text - --max-text-report-size 60000 "$first_deb" "$second_deb" >&2 || true
    else
        for which in first second; do
            mkdir "$WORK/$which/root"
            dpkg-deb -R "$WORK/$which"/qv-orbalin_*.deb "$WORK/$which/root"
            dpkg-deb -c "$WORK/$which"/qv-orbalin_*.deb >"$WORK/$which/list"
        done
        diff "$WORK/first/list" "$WORK/second/list" >&2 || true
        diff -r "$WORK/first/root" "$WORK/second/root" >&2 || true
        echo "(install diffoscope to see inside the files)" >&2
    fi
    fail "the package is not reproducible"
fi
echo "the package built from a copy in another folder is the same bytes: $(sha256sum <"$first_deb" | cut -c1-64)"
echo "deb: passed"
