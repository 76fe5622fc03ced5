#!/usr/bin/env bash
# Makes the upstream tarball a source package is built from, beside this folder, as
# dpkg-buildpackage looks for it (../zelvo_VERSION.orig.tar.xz, the version being the
# upstream part of debian/changelog's): the committed tree of HEAD without debian/, from
# git, so that the same commit always gives the same bytes. Prints the tarball's path.
set -euo pipefail
cd "$(dirname "$0")/.."
version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}
# What is not committed would be missing from the tarball, and dpkg-source would then
# stop at the tree's "unexpected upstream changes".
if ! git diff --quiet HEAD -- . ':(exclude)debian'; then
  echo "orig-tarball.sh: the tree has changes that are not committed; commit them first" >&2
  exit 1
fi
tarball=../zelvo_$upstream.orig.tar.xz
git archive --format=tar --prefix="zelvo-$upstream/" HEAD -- . ':(exclude)debian' | xz -9 > "$tarball.new"
mv "$tarball.new" "$tarball"
echo "$tarball"
