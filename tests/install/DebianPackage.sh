#!/usr/bin/env bash
# Makes the Debian package and checks its contents and run-time dependencies.
#   DebianPackage.sh BUILD_DIR
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch" >/dev/null
deb=$(ls "$scratch"/velmora_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
  grep -qxF "$package" <<<"$names" || fail "Depends lacks $package"
done
[ "$(dpkg-deb -f "$deb" Package)" = velmora ] || fail "package name"
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in ./usr/bin/velmora2010b ./usr/bin/velmora2010 ./usr/bin/velmora-batch \
            ./usr/share/velmora/help/HlpArtUk.html \
            ./usr/share/applications/io.github.velmora.Velmora2010B.desktop \
            ./usr/share/metainfo/io.github.velmora.Velmora2010B.metainfo.xml \
            ./usr/share/mime/packages/io.github.velmora.Velmora.xml \
            ./usr/share/man/man1/velmora-batch.1.gz ./usr/share/doc/velmora/LICENSE; do
  grep -qxF "$file" <<<"$contents" || fail "package lacks $file"
done
# Nothing of the build or the tests.
! grep -qE 'test|bench|/include/' <<<"$contents" || fail "package holds test, bench or header files"
echo "$(basename "$deb"): $(wc -l <<<"$contents") entries"
