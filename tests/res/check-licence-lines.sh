#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file says its licence in its first lines, as SPDX has it.
# Usage: check-licence-lines.sh SOURCE_DIR
set -euo pipefail
cd "$1"
missing=$(find app clock res scripts settings tray ui zones tests .ci CMakeLists.txt Makefile \
    -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.inc' -o -name '*.h.in' -o -name '*.py' \
    -o -name '*.sh' -o -name '*.cmake' -o -name CMakeLists.txt -o -name Makefile -o -name run \) |
    while read -r file; do
        head -3 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || echo "$file"
    done)
if [[ -n $missing ]]; then
    echo "no SPDX-License-Identifier line in:" >&2
    echo "$missing" >&2
    exit 1
fi
