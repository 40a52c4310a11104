#!/usr/bin/env bash
# wine.sh PROGRAM [ARGUMENT...]: runs a Windows program under Wine, quietly,
# in a Wine prefix of its own, made once (under a lock, as CTest runs tests
# side by side).
set -eu
export WINEDEBUG=-all
export WINEPREFIX=${ROMTOL_WINEPREFIX:-${TMPDIR:-/tmp}/romtol-wine-$(id -u)}
wine=${WINE:-/usr/lib/wine/wine64}
if [ ! -e "$WINEPREFIX/.made" ]; then
    mkdir -p "$WINEPREFIX"
    (
        flock 9
        if [ ! -e "$WINEPREFIX/.made" ]; then
            "$wine" wineboot --init > /dev/null 2>&1 || true
            touch "$WINEPREFIX/.made"
        fi
    ) 9> "$WINEPREFIX.lock"
fi
exec "$wine" "$@"
