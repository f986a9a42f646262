#!/usr/bin/env bash
# The Debian package: `--target package` writes mireholt_VERSION_amd64.deb
# with Depends from dpkg-shlibdeps; lintian (which must be there) finds no
# error or warning in it; it holds the game in /usr/games, its data, menu
# entry, icon, metainfo, manual page, copyright and changelog. As root with
# apt, it installs, the menu entry's Exec starts the game, and it removes
# leaving nothing of its own behind.
source "$(dirname "$0")/lib.sh"

: "${MIREHOLT_BUILD_DIR:?MIREHOLT_BUILD_DIR must name the build to package}"
cmake --build "$MIREHOLT_BUILD_DIR" --target package >"$E2E_WORK/package.log" 2>&1 ||
    fail "the package target failed: $(tail -n 5 "$E2E_WORK/package.log")"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$MIREHOLT_BUILD_DIR/CMakeCache.txt")
deb=$MIREHOLT_BUILD_DIR/mireholt_${version}_amd64.deb
[ -s "$deb" ] || fail "no $deb"

depends=$(dpkg-deb -f "$deb" Depends)
log "Depends: $depends"
for library in libglfw3 libglew2.2 libfreeimage3 libsdl2-mixer-2.0-0 libinih1 libspeechd2 libc6; do
    grep -q "\b$library\b" <<<"$depends" || fail "Depends lacks $library: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -q "\bspeech-dispatcher\b" <<<"$recommends" || fail "Recommends lacks speech-dispatcher: $recommends"
grep -q "\bspeech-dispatcher\b" <<<"$depends" && fail "Depends holds the speech service: $depends"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "not in section games"

# The README promises no errors and no warnings: only its informational notes.
command -v lintian >/dev/null || fail "lintian is not installed"
lintian --tag-display-limit 0 "$deb" >"$E2E_WORK/lintian.txt" 2>&1
grep -v "root privileges" "$E2E_WORK/lintian.txt" >&2 || true
grep -E '^[EW]: ' "$E2E_WORK/lintian.txt" && fail "lintian reports errors or warnings"

# One path a line, folders with a trailing slash.
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|' >"$E2E_WORK/contents.txt"
for file in /usr/games/mireholt /usr/share/mireholt/Shader/basic.vert /usr/share/mireholt/Textures/tree.png \
    /usr/share/mireholt/Sounds/nature.wav /usr/share/applications/mireholt.desktop \
    /usr/share/icons/hicolor/256x256/apps/mireholt.png /usr/share/metainfo/io.github.mireholt.metainfo.xml \
    /usr/share/man/man6/mireholt.6.gz /usr/share/doc/mireholt/copyright /usr/share/doc/mireholt/changelog.gz \
    /usr/share/locale/de/LC_MESSAGES/mireholt.mo /usr/share/locale/ru/LC_MESSAGES/mireholt.mo; do
    grep -qx "$file" "$E2E_WORK/contents.txt" || fail "$file not in the package"
done
grep -q '^/usr/bin/' "$E2E_WORK/contents.txt" && fail "the package puts something in /usr/bin"

if [ "$(id -u)" != 0 ] || ! command -v apt-get >/dev/null; then
    log "ok, without installing: installing with apt needs root (this test runs as $(id -un))"
    exit 0
fi
while fuser /var/lib/dpkg/lock-frontend >/dev/null 2>&1; do sleep 5; done
DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >"$E2E_WORK/apt-install.log" 2>&1 ||
    fail "apt-get install failed: $(tail -n 5 "$E2E_WORK/apt-install.log")"
removed=0
remove_package() {
    [ "$removed" = 1 ] && return 0
    removed=1
    DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -q mireholt >"$E2E_WORK/apt-remove.log" 2>&1
}
trap 'remove_package; e2e_cleanup' EXIT

exec_value=$(sed -n '1,/^\[Desktop Action/ s/^Exec=//p' /usr/share/applications/mireholt.desktop)
eval "command_line=($exec_value)"
[ "${command_line[*]}" = /usr/games/mireholt ] || fail "the menu entry runs '${command_line[*]}'"
GAME_FOLDER=/usr/games
GAME_CWD=/
start_playing 320 180 0
quit_with_escape 30 || fail "the installed game: exit code $GAME_EXIT_CODE after Escape"
assert_no_mesa_errors

remove_package || fail "apt-get remove failed: $(tail -n 5 "$E2E_WORK/apt-remove.log")"
dpkg-query -W mireholt >/dev/null 2>&1 && fail "still installed after the removal"
# Every file the package held is gone, and every folder of its own; the
# folders it shares (/usr/share, the icon theme's) stay.
while read -r path; do
    case "$path" in
    */) [[ $path == *mireholt* ]] || continue ;;
    esac
    [ ! -e "$path" ] && [ ! -L "$path" ] || fail "$path is left after the removal"
done <"$E2E_WORK/contents.txt"
log "ok: installed, played and removed $deb"
