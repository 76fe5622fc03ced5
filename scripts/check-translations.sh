#!/usr/bin/env bash
# Checks that the translations in translations/ hold every text of the program and
# nothing more: lupdate, run over the sources as it made them, must change neither file,
# and no entry may be unfinished. Made anew with `scripts/check-translations.sh --update`
# (then translate what is new with Qt Linguist).
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
sources=(app platform storage windows tools)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp translations/zelvo_*.ts "$scratch"
common=(-no-obsolete -locations none -source-language ru_RU "${sources[@]}")
# Every edition's file; each keeps the language it names. Russian is the source language:
# its file holds only the Russian forms of counts.
for file in "$scratch"/zelvo_*.ts; do
  if [ "${file##*/}" = zelvo_ru.ts ]; then
    "$lupdate" -silent -pluralonly "${common[@]}" -target-language ru_RU -ts "$file"
  else
    "$lupdate" -silent "${common[@]}" -ts "$file"
  fi
done
if [ "${1:-}" = --update ]; then
  cp "$scratch"/zelvo_*.ts translations/
  exit 0
fi
status=0
for file in $(cd translations && ls zelvo_*.ts); do
  if ! diff -u "translations/$file" "$scratch/$file"; then
    echo "translations/$file does not match the sources: run scripts/check-translations.sh --update" >&2
    status=1
  fi
  if grep -n 'type="unfinished"\|type="vanished"\|type="obsolete"' "$scratch/$file"; then
    echo "translations/$file has entries without a finished translation" >&2
    status=1
  fi
done
exit $status
