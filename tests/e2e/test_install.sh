#!/usr/bin/env bash
# The desktop install: into a fresh prefix whose path holds a space, the
# executable, its data, a valid menu entry that starts the game without a
# terminal, the icon at every theme size, a manual page that renders without a
# warning and AppStream metadata that validates and names the menu entry,
# both in every language, the catalogues where the installed game finds them; the
# installed game, started from / by the
# entry's own Exec line read as a launcher reads it, plays and ends cleanly.
source "$(dirname "$0")/lib.sh"

: "${MIREHOLT_BUILD_DIR:?MIREHOLT_BUILD_DIR must name the build to install}"
prefix="$E2E_WORK/my games/prefix"
cmake --install "$MIREHOLT_BUILD_DIR" --prefix "$prefix" >"$E2E_WORK/install.log" ||
    fail "cmake --install failed: $(tail -n 5 "$E2E_WORK/install.log")"

[ -x "$prefix/bin/mireholt" ] || fail "no executable in bin/"
for file in Shader/basic.vert Shader/particles_render.frag Textures/tree.png Textures/grassGround2.jpg \
    Sounds/nature.wav Sounds/growl.wav; do
    cmp -s "$MIREHOLT_GAME_DIR/$file" "$prefix/share/mireholt/$file" || fail "$file not installed as built"
done
for size in 16 32 48 64 128 256; do
    [ -s "$prefix/share/icons/hicolor/${size}x$size/apps/mireholt.png" ] || fail "no ${size}x$size icon"
done

entry=$prefix/share/applications/mireholt.desktop
desktop-file-validate "$entry" || fail "the menu entry is not valid"
grep -qx "Terminal=false" "$entry" || fail "the menu entry opens a terminal: the game needs none"
grep -qx "Icon=mireholt" "$entry" || fail "the menu entry does not name the icon"
# A launcher undoes the string escapes (a doubled backslash), the field-code
# escape (%%), then splits the arguments by their double quotes, inside which
# a backslash escapes ", `, $ and \: the way the shell reads double quotes.
exec_value=$(sed -n '1,/^\[Desktop Action/ s/^Exec=//p' "$entry")
unescaped=${exec_value//\\\\/\\}
unescaped=${unescaped//%%/%}
eval "command_line=($unescaped)"
[ ${#command_line[@]} -eq 1 ] && [ "${command_line[0]}" = "$prefix/bin/mireholt" ] ||
    fail "the menu entry's Exec=$exec_value runs '${command_line[*]}'"
# The entry's second action: the same program, narrated.
action_exec=$(sed -n '/^\[Desktop Action narrate\]/,$ s/^Exec=//p' "$entry")
grep -qx "Name=Play with narration" "$entry" || fail "no action \"Play with narration\" in the menu entry"
unescaped=${action_exec//\\\\/\\}
unescaped=${unescaped//%%/%}
eval "command_line=($unescaped)"
[ "${command_line[*]}" = "$prefix/bin/mireholt --narrate" ] ||
    fail "the narrated action's Exec=$action_exec runs '${command_line[*]}'"

# Every language's words in the entry and the metadata, and its catalogue
# where the installed game finds it (the tests' own language stays out).
for pair in "de|GenericName[de]=Überlebensspiel" "ru|Comment[ru]=Продержись в холмистом лесу с копьём, пока звери идут за тобой" \
    "fr|Keywords[fr]=survie;forêt;3D;" "es|GenericName[es]=Juego de supervivencia" "pl|GenericName[pl]=Gra survivalowa"; do
    language=${pair%%|*}
    grep -qxF "${pair#*|}" "$entry" || fail "the menu entry lacks ${pair#*|}"
    [ -s "$prefix/share/locale/$language/LC_MESSAGES/mireholt.mo" ] || fail "no $language catalogue in share/locale"
done
[ ! -e "$prefix/share/locale/qps" ] || fail "the tests' language was installed"

manual=$prefix/share/man/man6/mireholt.6.gz
[ -s "$manual" ] || fail "no manual page in share/man/man6"
MANWIDTH=80 man -l --warnings "$manual" >"$E2E_WORK/manual.txt" 2>"$E2E_WORK/manual.err" ||
    fail "the manual page does not render: $(cat "$E2E_WORK/manual.err")"
[ ! -s "$E2E_WORK/manual.err" ] || fail "the manual page renders with warnings: $(cat "$E2E_WORK/manual.err")"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS CONTROLS FILES "EXIT STATUS"; do
    grep -qx "$section" "$E2E_WORK/manual.txt" || fail "the manual page has no $section section"
done

metainfo=$prefix/share/metainfo/io.github.mireholt.metainfo.xml
[ -s "$metainfo" ] || fail "no AppStream metadata in share/metainfo"
appstreamcli validate --no-net "$metainfo" >"$E2E_WORK/metainfo.log" 2>&1 ||
    fail "the AppStream metadata does not validate: $(cat "$E2E_WORK/metainfo.log")"
grep -q '^E:' "$E2E_WORK/metainfo.log" && fail "AppStream errors: $(cat "$E2E_WORK/metainfo.log")"
grep -qF '<launchable type="desktop-id">mireholt.desktop</launchable>' "$metainfo" ||
    fail "the AppStream metadata does not launch the installed menu entry"
grep -qF '<summary xml:lang="de">Halte mit einem Speer in einem hügeligen Wald durch, während die Tiere dich jagen</summary>' \
    "$metainfo" || fail "the AppStream metadata has no German summary"
grep -qF '<p xml:lang="ru">Небольшая игра на выживание' "$metainfo" || fail "the AppStream metadata has no Russian description"
# The installed game reads its catalogues from share/locale.
LANGUAGE=pl "$prefix/bin/mireholt" --help | head -n 1 | grep -qF "Użycie: mireholt" ||
    fail "the installed game's --help is not Polish with LANGUAGE=pl"

GAME_FOLDER=$(dirname "${command_line[0]}")
GAME_CWD=/
start_playing 320 180 0
quit_with_escape 30 || fail "the installed game: exit code $GAME_EXIT_CODE after Escape"
assert_no_mesa_errors
[ ! -s "$GAME_ERR" ] || fail "the installed game: messages on the error stream"
log "ok"
