#!/usr/bin/env bash
# Installs the build into a scratch home (prefix ~/.local, so its data folder
# is the XDG_DATA_HOME of the checks), checks the tree, validates the desktop
# entries and the metainfo, asks xdg-mime about a document, and uninstalls.
#   InstallTree.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
home=$scratch/home
prefix=$home/.local
data=$prefix/share
fail() { echo "FAIL: $*" >&2; exit 1; }

# Installed as the component all our rules belong to, so the manifest is
# install_manifest_Unspecified.txt and the user's install_manifest.txt stays.
manifest=$build/install_manifest_Unspecified.txt
cmake --install "$build" --component Unspecified --prefix "$prefix" >/dev/null

# The tree.
expected=(
  bin/velmora2010b bin/velmora2010 bin/velmora-batch
  share/velmora/help/HlpArtUk.html share/velmora/help/HlpArtRu.html share/velmora/help/HlpArtPl.html
  share/velmora/translations/velmora_uk.qm share/velmora/translations/velmora_ru.qm
  share/velmora/translations/velmora_pl.qm
  share/applications/io.github.velmora.Velmora2010B.desktop
  share/applications/io.github.velmora.Velmora2010.desktop
  share/metainfo/io.github.velmora.Velmora2010B.metainfo.xml
  share/metainfo/io.github.velmora.Velmora2010.metainfo.xml
  share/mime/packages/io.github.velmora.Velmora.xml
  share/icons/hicolor/scalable/apps/io.github.velmora.Velmora.svg
  share/man/man1/velmora2010b.1.gz share/man/man1/velmora2010.1.gz share/man/man1/velmora-batch.1.gz
  share/doc/velmora/LICENSE share/doc/velmora/README.md
  share/velmora/examples/sweep.sh
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/io.github.velmora.Velmora.png")
done
for example in "$source"/examples/*.velm; do
  name=$(basename "$example" .velm)
  expected+=("share/velmora/examples/$name.velm" "share/velmora/examples/$name..txt")
done
for file in "${expected[@]}"; do [ -f "$prefix/$file" ] || fail "not installed: $file"; done
for program in bin/velmora2010b bin/velmora2010 bin/velmora-batch share/velmora/examples/sweep.sh; do
  [ -x "$prefix/$program" ] || fail "$program not executable"
done
installed=$(grep -c "" "$manifest")
[ "$installed" -eq "${#expected[@]}" ] || fail "installed $installed files, expected ${#expected[@]}"

# Icons have the sizes their folders say.
for size in 16 22 24 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/io.github.velmora.Velmora.png
  read -r w h < <(/usr/bin/python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print(*struct.unpack(">II", d[16:24]))' "$png")
  [ "$w" -eq "$size" ] && [ "$h" -eq "$size" ] || fail "icon ${size}x${size} is ${w}x${h}"
done

# Manual pages are gzip files of man source.
for page in velmora2010b velmora2010 velmora-batch; do
  zcat "$prefix/share/man/man1/$page.1.gz" | grep -q "^\.TH ${page^^} \"1\"" || fail "man page $page"
done

# The programs answer without a display, and find the help pages from
# their own folder.
env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/velmora2010b" --version | grep -q '^velmora2010b [0-9]' || fail "--version"
env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/velmora2010" --help | grep -qi '^usage: velmora2010 ' || fail "--help"
# Read whole: the runner reports a reader that leaves early as an I/O error.
help=$("$prefix/bin/velmora-batch" --help) || fail "velmora-batch --help"
grep -q '^Usage: velmora-batch ' <<<"$help" || fail "velmora-batch --help"
"$prefix/bin/velmora-batch" --version | grep -q '^velmora-batch [0-9]' || fail "velmora-batch --version"
[ -f "$prefix/bin/../share/velmora/help/HlpArtUk.html" ] || fail "help pages not beside ../share"
# The translations are files the programs find the same way, and the
# desktop's entries and metainfo carry the languages' names and summaries.
for language in uk ru pl; do
  [ -s "$prefix/bin/../share/velmora/translations/velmora_$language.qm" ] || fail "velmora_$language.qm not beside ../share"
  grep -q "^Comment\[$language\]=" "$prefix"/share/applications/io.github.velmora.Velmora2010B.desktop ||
    fail "no Comment[$language] in the desktop entry"
  grep -q "<summary xml:lang=\"$language\">" "$prefix"/share/metainfo/io.github.velmora.Velmora2010.metainfo.xml ||
    fail "no $language summary in the metainfo"
done

# The examples run from the installed folder.
for example in "$prefix"/share/velmora/examples/*.velm; do
  "$prefix/bin/velmora-batch" --steps 1 "$example" || fail "velmora-batch on $example"
done

# The desktop's own checks.
for entry in "$data"/applications/*.desktop; do
  out=$(desktop-file-validate "$entry") || fail "desktop-file-validate $entry: $out"
  [ -z "$out" ] || fail "desktop-file-validate $entry: $out"
done
appstreamcli validate --no-net "$data"/metainfo/*.metainfo.xml >/dev/null || \
  { appstreamcli validate --no-net "$data"/metainfo/*.metainfo.xml; fail "appstreamcli validate"; }

# A document is of our type, and the fuller edition opens it. The install
# refreshed the MIME and desktop caches of the data folder; run them again
# in case the tools were missing then.
update-mime-database "$data/mime"
update-desktop-database "$data/applications"
cp "$source/bench/lattice.velm" "$scratch/some document.velm"
query() {
  env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
    HOME="$home" XDG_DATA_HOME="$data" XDG_DATA_DIRS=/usr/share XDG_CONFIG_HOME="$home/.config" \
    xdg-mime query "$@"
}
type=$(query filetype "$scratch/some document.velm")
[ "$type" = application/x-velmora-taons ] || fail "xdg-mime filetype: '$type'"
default=$(query default application/x-velmora-taons)
[ "$default" = io.github.velmora.Velmora2010B.desktop ] || fail "xdg-mime default: '$default'"

# Uninstall removes every installed file and our folders; only the
# desktop's caches, rebuilt for what is left, stay.
cmake -DVELMORA_MANIFEST="$manifest" -P "$build/Uninstall.cmake" >/dev/null
for file in "${expected[@]}"; do [ ! -e "$prefix/$file" ] || fail "left after uninstall: $file"; done
[ ! -e "$data/velmora" ] || fail "share/velmora left after uninstall"
[ ! -e "$data/doc/velmora" ] || fail "share/doc/velmora left after uninstall"
[ ! -e "$manifest" ] || fail "manifest left after uninstall"
type=$(query filetype "$scratch/some document.velm")
[ "$type" != application/x-velmora-taons ] || fail "the document type is still known after uninstall"
echo "installed and uninstalled ${#expected[@]} files"
