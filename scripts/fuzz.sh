#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given seconds on its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)"
shopt -s nullglob
for target in build/fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="build/fuzz/corpus/$name"
  mkdir -p "$corpus"
  seeds="fuzz/seeds/${name#fuzz_}"
  [ -d "$seeds" ] && cp -n "$seeds"/* "$corpus"/ 2>/dev/null || true
  # Long enough for the largest seed, so mutations can still reach what only a long input shows.
  longest=$(find "$corpus" -type f -printf '%s\n' | sort -n | tail -1)
  max_len=$(( ${longest:-0} > 4096 ? ${longest:-0} : 4096 ))
  echo "fuzz: $name for ${seconds}s, inputs up to $max_len bytes"
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$max_len" "$corpus"
done
