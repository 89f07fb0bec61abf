#!/usr/bin/env bash
# Makes the Debian packages in a package build of their own (BUILD/package-build:
# prefix /usr, hardened, a test maintainer) and checks them: contents and
# dependencies, lintian without an error or a warning, hardened programs,
# and the hardened runner giving the same bits as the test build's.
#   DebianPackage.sh BUILD_DIR SOURCE_DIR VELMORA_BATCH
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
batch=$(realpath "$3")
package_build=$build/package-build
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in lintian hardening-check dpkg-deb; do
  command -v "$tool" >/dev/null || fail "no $tool (scripts/install-deps test installs it)"
done
cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }

# The test build, configured for no package, is refused with the option to
# give.
refused=$( (cd "$scratch" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/refused") 2>&1) && \
  fail "cpack made a package without a maintainer"
grep -q "VELMORA_PACKAGE_MAINTAINER" <<<"$refused" || fail "cpack's refusal: $refused"

# The package build: configured once, then brought up to date on each run,
# with the test build's generator, compiler launcher and Python choice.
launcher=$(cache CMAKE_CXX_COMPILER_LAUNCHER)
cmake -S "$source" -B "$package_build" -G "$(cache CMAKE_GENERATOR)" -DCMAKE_BUILD_TYPE=Release \
  ${launcher:+-DCMAKE_CXX_COMPILER_LAUNCHER="$launcher"} -DCMAKE_INSTALL_PREFIX=/usr \
  -DVELMORA_HARDENING=ON -DVELMORA_PACKAGE_MAINTAINER="Velmora Test <velmora-test@example.org>" \
  -DVELMORA_BUILD_PYTHON="$(cache VELMORA_BUILD_PYTHON)" -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCH=OFF \
  >"$scratch/configure.log" || \
  { cat "$scratch/configure.log"; fail "configuring the package build"; }
cmake --build "$package_build" >"$scratch/build.log" 2>&1 || { tail -50 "$scratch/build.log"; fail "package build"; }
(cd "$scratch" && cpack --config "$package_build/CPackConfig.cmake" -G DEB -B "$scratch/out" >/dev/null)

deb=$(ls "$scratch"/out/velmora_*.deb)
[ "$(dpkg-deb -f "$deb" Package)" = velmora ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Maintainer)" = "Velmora Test <velmora-test@example.org>" ] || fail "maintainer"
depends=$(dpkg-deb -f "$deb" Depends)
echo "velmora Depends: $depends"
names() { tr ',|' '\n\n' <<<"$1" | awk '{print $1}'; }
# libhdf5-103-1: the run files (velmora-batch --run-file).
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins libhdf5-103-1; do
  names "$depends" | grep -qxF "$package" || fail "velmora's Depends lacks $package"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
names "$recommends" | grep -qxF ffmpeg || fail "velmora's Recommends lacks ffmpeg"
listing=$(dpkg-deb -c "$deb")
contents=$(awk '{print $6}' <<<"$listing")
for file in ./usr/bin/velmora2010b ./usr/bin/velmora2010 ./usr/bin/velmora-batch \
            ./usr/share/velmora/help/HlpArtUk.html ./usr/share/velmora/examples/stable.velm \
            ./usr/share/velmora/examples/sweep.sh \
            ./usr/share/applications/io.github.velmora.Velmora2010B.desktop \
            ./usr/share/metainfo/io.github.velmora.Velmora2010B.metainfo.xml \
            ./usr/share/mime/packages/io.github.velmora.Velmora.xml \
            ./usr/share/man/man1/velmora-batch.1.gz ./usr/share/man/man1/velmora2010b.1.gz \
            ./usr/share/doc/velmora/copyright ./usr/share/doc/velmora/changelog.Debian.gz; do
  grep -qxF "$file" <<<"$contents" || fail "velmora lacks $file"
done
grep -qE '^-rwxr-xr-x .* \./usr/share/velmora/examples/sweep\.sh$' <<<"$listing" || fail "sweep.sh not executable"
# Nothing of the build, the tests or the Python module.
! grep -qE 'test|bench|/include/|python' <<<"$contents" || fail "velmora holds test, bench, header or Python files"
debs=("$deb")

# The Python module, when the build has it: a package of its own in
# Debian's folder, depending on the interpreter and numpy.
if [ -d "$build/python/velmora" ]; then
  python_deb=$(ls "$scratch"/out/python3-velmora_*.deb)
  python_depends=$(dpkg-deb -f "$python_deb" Depends)
  echo "python3-velmora Depends: $python_depends"
  for package in python3 python3-numpy libc6 libhdf5-103-1; do
    names "$python_depends" | grep -qxF "$package" || fail "python3-velmora's Depends lacks $package"
  done
  python_contents=$(dpkg-deb -c "$python_deb" | awk '{print $6}')
  for file in ./usr/lib/python3/dist-packages/velmora/__init__.py ./usr/share/velmora/examples/sweep_centroid.py \
              ./usr/share/doc/python3-velmora/copyright ./usr/share/doc/python3-velmora/changelog.Debian.gz; do
    grep -qxF "$file" <<<"$python_contents" || fail "python3-velmora lacks $file"
  done
  grep -qE '^\./usr/lib/python3/dist-packages/velmora/_velmora\..*so$' <<<"$python_contents" || \
    fail "python3-velmora lacks the compiled module"
  # No file in both packages.
  both=$(comm -12 <(grep -v '/$' <<<"$contents" | sort) <(grep -v '/$' <<<"$python_contents" | sort))
  [ -z "$both" ] || fail "in both packages: $both"
  debs+=("$python_deb")
else
  ! ls "$scratch"/out/python3-velmora_*.deb 2>/dev/null || fail "a Python package without the module"
fi

# lintian: no error and no warning (informational tags are shown).
lintian_out=$(lintian --display-info --tag-display-limit 0 "${debs[@]}" 2>&1) || true
echo "lintian:"
echo "${lintian_out:-  (nothing)}"
! grep -qE '^[EW]: ' <<<"$lintian_out" || fail "lintian reports errors or warnings"

# The programs and the module are hardened: PIE, stack protector, fortified
# libc calls, read-only relocations and immediate binding. (Control-flow
# protection is no flag of Debian 12's dpkg-buildflags.)
root=$scratch/root
for d in "${debs[@]}"; do dpkg-deb -x "$d" "$root"; done
binaries=("$root"/usr/bin/velmora2010b "$root"/usr/bin/velmora2010 "$root"/usr/bin/velmora-batch)
[ -d "$build/python/velmora" ] && binaries+=("$root"/usr/lib/python3/dist-packages/velmora/_velmora.*.so)
hardening-check --nocfprotection "${binaries[@]}" || fail "hardening-check"

# Hardening changes no result: the packaged runner and the test build's
# write the same document, for both engines and both editions.
for engine in reference fast; do
  for edition in 2010B 2010; do
    "$root/usr/bin/velmora-batch" --engine "$engine" --edition "$edition" --steps 150 \
      --out "$scratch/packaged.velm" "$source/bench/lattice.velm"
    "$batch" --engine "$engine" --edition "$edition" --steps 150 --out "$scratch/tested.velm" "$source/bench/lattice.velm"
    cmp "$scratch/packaged.velm" "$scratch/tested.velm" || fail "hardened run differs ($engine, $edition)"
  done
done
for d in "${debs[@]}"; do echo "$(basename "$d"): $(dpkg-deb -c "$d" | wc -l) entries"; done
