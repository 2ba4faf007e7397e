#!/usr/bin/env bash
# The set-up script on a machine that lacks packages, with stub apt-get, sudo and dpkg-query
# first on PATH: nothing real is installed. Usage: setup_test.sh PATH/TO/setup.sh
set -uo pipefail
script=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A copy of the script in a checkout of its own, without a lockfile, so npm is never asked.
mkdir -p "$work/repo/scripts" "$work/bin"
cp "$script" "$work/repo/scripts/setup.sh"

# dpkg-query as the real one behaves: known packages on stdout, unknown ones on stderr, exit 1.
cat >"$work/bin/dpkg-query" <<'STUB'
#!/usr/bin/env bash
shift 2   # -W -f=FORMAT
status=0
for p in "$@"; do
    if [[ " $STUB_MISSING " == *" $p "* ]]; then
        echo "dpkg-query: no packages found matching $p" >&2
        status=1
    else
        echo "$p install ok installed"
    fi
done
exit $status
STUB
cat >"$work/bin/apt-get" <<'STUB'
#!/usr/bin/env bash
echo "$*" >>"$STUB_LOG"
if [ "$1" = install ] && [ -n "${STUB_FAIL:-}" ]; then
    echo "E: Unable to locate package $STUB_FAIL"
    exit 100
fi
exit 0
STUB
cat >"$work/bin/sudo" <<'STUB'
#!/usr/bin/env bash
echo "sudo $1" >>"$STUB_LOG"
exec "$@"
STUB
# Not root, so the script has to go through sudo; node and npm are present.
printf '#!/bin/sh\necho 1000\n' >"$work/bin/id"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/node"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/npm"
chmod +x "$work/bin/"*

run() { # MISSING FAIL -> sets out, status
    : >"$work/log"
    out=$(PATH="$work/bin:$PATH" STUB_MISSING="$1" STUB_FAIL="$2" STUB_LOG="$work/log" \
          bash "$work/repo/scripts/setup.sh" 2>&1)
    status=$?
}
check() { # WHAT CONDITION...
    local what=$1; shift
    if ! "$@"; then
        echo "FAIL: $what"
        echo "  output: $out"
        echo "  apt log: $(tr '\n' '|' <"$work/log")"
        failures=$((failures + 1))
    fi
}

# Two packages missing: one update, one install naming exactly those two, through sudo, exit 0.
run "libsdl2-dev fonts-noto-core" ""
check "exits 0 after installing" test "$status" -eq 0
check "one apt-get update" test "$(grep -c '^update' "$work/log")" -eq 1
check "installs exactly the missing packages" \
    test "$(grep '^install' "$work/log" | tr ' ' '\n' | grep -v -e '^-' -e '^install$' | sort | tr '\n' ' ')" = "fonts-noto-core libsdl2-dev "
check "goes through sudo when not root" grep -q '^sudo apt-get' "$work/log"

# The install fails: the message names what is missing and the status is not 0.
run "libcpp-httplib-dev" "libcpp-httplib-dev"
check "a failed install exits non-zero" test "$status" -ne 0
check "a failed install names the package" grep -q 'could not install: libcpp-httplib-dev' <<<"$out"

# Nothing missing: nothing installed, nothing printed.
run "" ""
check "nothing missing exits 0" test "$status" -eq 0
check "nothing missing asks apt-get nothing" test ! -s "$work/log"
check "nothing missing prints nothing" test -z "$out"

[ $failures -eq 0 ] && echo "setup script: all cases passed"
exit $failures
