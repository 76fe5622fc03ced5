#!/usr/bin/env bash
# Installs the Debian packages named, as root: apt-install.sh PACKAGE...
# Another apt at work (a desktop's automatic updates, another install) holds the package
# locks; apt-get waits for them up to ten minutes rather than failing at once. Its update
# does not wait for the lists' lock, so it is tried again meanwhile.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
wait_s=600
apt=(apt-get -q -o DPkg::Lock::Timeout=$wait_s)
said=$(mktemp)
trap 'rm -f "$said"' EXIT
until "${apt[@]}" update 2>"$said"; do
  cat "$said" >&2
  if ! grep -q 'Could not get lock' "$said" || [ "$SECONDS" -ge "$wait_s" ]; then
    exit 1
  fi
  echo "Waiting for the package lists' lock..."
  sleep 5
done
cat "$said" >&2
"${apt[@]}" install -y --no-install-recommends "$@"
