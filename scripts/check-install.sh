#!/usr/bin/env bash
# Installs a built tree into a scratch prefix and builds its Debian package, then checks that the
# installed program and the unpacked package have their files and start:
#
#   scripts/check-install.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "check-install: $*" >&2
    exit 1
}

prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/tessaro bin/tessaro-cli bin/tessaro-feed share/tessaro/yippee.wav \
    share/tessaro/Tessaro.pdf share/applications/de.brandel.Tessaro.desktop \
    share/icons/hicolor/scalable/apps/de.brandel.Tessaro.svg \
    share/metainfo/de.brandel.Tessaro.metainfo.xml; do
    [ -e "$prefix/$f" ] || fail "cmake --install did not install $f"
done
HOME="$scratch/home" "$prefix/bin/tessaro-cli" --help >/dev/null || fail "installed tessaro-cli --help failed"
# The installed program keeps its data in the user's folder, not beside its binary.
printf '2024-01-03,1,2,3,4,5,6,7\n' >"$scratch/one.csv"
HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/data" "$prefix/bin/tessaro-cli" \
    import "$scratch/one.csv" >/dev/null || fail "installed tessaro-cli import failed"
[ -s "$scratch/home/data/Tessaro/ZahlenGR.dat" ] ||
    fail "installed tessaro-cli did not use the user's data folder"
[ ! -e "$prefix/bin/ZahlenGR.dat" ] || fail "installed tessaro-cli wrote beside its binary"

(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null) ||
    fail "cpack -G DEB failed"
deb=$(ls "$scratch"/_CPack_Packages/*/DEB/*.deb "$scratch"/*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || fail "no .deb was built"
depends=$(dpkg-deb -f "$deb" Depends)
case "$depends" in
*libqt6widgets6*libcurl4*) ;;
*) fail "the package does not name its dependencies: $depends" ;;
esac
root="$scratch/root"
dpkg -x "$deb" "$root"
HOME="$scratch/home" "$root/usr/bin/tessaro-cli" --help >/dev/null || fail "packaged tessaro-cli --help failed"
HOME="$scratch/home" QT_QPA_PLATFORM=offscreen "$root/usr/bin/tessaro" --version >/dev/null 2>&1 ||
    fail "packaged tessaro --version failed"
[ -e "$root/usr/share/tessaro/Tessaro.pdf" ] || fail "the package has no guide"
echo "check-install: installed and packaged tree complete"
