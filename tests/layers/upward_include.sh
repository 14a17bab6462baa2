#!/usr/bin/env bash
# The layer check passes on the tree as it is and fails on a copy with one upward include.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/scripts/check-layers"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$root/src" "$scratch/src"
echo '#include "ui/HotspotFrame.h"' >>"$scratch/src/engine/QueueRunner.cpp"
if output=$("$root/scripts/check-layers" "$scratch/src"); then
    echo "an engine file including a window header was not noticed"
    exit 1
fi
grep -q 'engine/ may not include ui/' <<<"$output"
echo "$output"
