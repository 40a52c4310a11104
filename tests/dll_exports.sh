#!/usr/bin/env bash
# dll_exports.sh OBJDUMP DLL: the DLL's export table names the six
# functions of romtol.h and nothing else.
set -eu
exports=$("$1" -p "$2" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | grep '\[' | grep -v 'Ordinal/Name' |
    awk '{print $NF}' | sort | tr '\n' ' ')
echo "exports: $exports"
[ "$exports" = "is_roman ltorom romtol romtol_natcmp romtonum romtonumf " ]
