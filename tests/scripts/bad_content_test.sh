#!/usr/bin/env bash
# The game with a spoilt content folder: it must stop before anything is shown with exit status
# 2 and one line naming the file, the record and the field, and never abort.
# Usage: bad_content_test.sh EMBERLINE CONTENT_DIR
set -uo pipefail
game=$1
shipped=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# spoil NAME FILE SED_EXPRESSION EXPECTED_PART
spoil() {
    local name=$1 file=$2 expr=$3 expected=$4
    rm -rf "$work/content" && cp -r "$shipped" "$work/content"
    sed -i "$expr" "$work/content/$file"
    SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy EMBERLINE_CONTENT="$work/content" \
        "$game" --headless --profile "$work/profile.db" >"$work/out" 2>"$work/err"
    local status=$?
    local lines
    lines=$(wc -l <"$work/err")
    if [ "$status" -ne 2 ] || [ "$lines" -ne 1 ] || ! grep -qF -- "$expected" "$work/err"; then
        echo "FAIL $name: status $status, $lines lines on stderr:"
        cat "$work/err"
        failures=$((failures + 1))
    else
        echo "ok   $name: $(cat "$work/err")"
    fi
}

spoil "misspelt sound field" sounds.json '0,/"freq": 1500/s//"freq": 1500, "gian": 1/' \
    "sounds.json: sound 'click', layer 1: field 'gian': is not a known field"
spoil "unknown enemy" tiles.json 's/"enemy": "wolf"}/"enemy": "wolff"}/' \
    "tiles.json: forest[2]: field 'enemy': \"wolff\" is not an enemy of"
spoil "broken JSON" items.json '3s/^/{/' "items.json: not valid JSON: parse error at line 3"
exit "$failures"
