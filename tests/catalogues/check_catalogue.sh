#!/usr/bin/env bash
# A catalogue is complete against the template the sources make now: merged
# with it, no entry is untranslated or fuzzy (a string new or changed since
# the translation), msgfmt's checks pass (every printf directive of the
# English kept, plural forms as the header says) and its header says UTF-8.
set -euo pipefail
pot=$1 po=$2
name=$(basename "$po")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
grep -q '^"Content-Type: text/plain; charset=UTF-8\\n"$' "$po" || { echo "$name: the header's charset is not UTF-8"; status=1; }
msgmerge --quiet --no-wrap -o "$work/merged.po" "$po" "$pot"
if ! msgfmt --check --statistics -o /dev/null "$work/merged.po" 2>"$work/msgfmt.txt"; then
    echo "$name: msgfmt --check fails:"; cat "$work/msgfmt.txt"; status=1
fi
for kind in untranslated only-fuzzy; do
    msgattrib --no-wrap --"$kind" --no-obsolete -o "$work/$kind.po" "$work/merged.po"
    # The header is an entry of its own: any msgid after it is one too many.
    if [ -s "$work/$kind.po" ] && [ "$(grep -c '^msgid ' "$work/$kind.po")" -gt 1 ]; then
        echo "$name: ${kind#only-} entries:"; grep -A1 '^msgid ' "$work/$kind.po" | tail -n +3; status=1
    fi
done
cat "$work/msgfmt.txt"
exit $status
