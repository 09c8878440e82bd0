#!/usr/bin/env bash
# scripts/run on a machine without a display: it says how to run the editor
# under xvfb-run and exits with an error, before installing or building
# anything.
set -u
root=$1
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM bash "$root/scripts/run" 2>&1)
code=$?
if [ "$code" -eq 0 ]; then
  echo "scripts/run exited with 0 without a display"
  exit 1
fi
if ! grep -qF "xvfb-run -a scripts/run" <<<"$out"; then
  echo "scripts/run gave no xvfb-run hint:"
  echo "$out"
  exit 1
fi
echo "scripts/run without a display: exit $code with the xvfb-run hint"
