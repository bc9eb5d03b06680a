#!/usr/bin/env bash
# Builds the Debian package of kitsplay and kitsview from a finished native
# build (both programs and the compressed manual pages):
#   bash packaging/debian/build-deb.sh <build dir> <output dir>
# The package is <output dir>/kitsplay_<version>_<architecture>.deb, in
# place of any earlier kitsplay package there; its path is printed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)

package=kitsplay
version=$(dpkg-parsechangelog -l "$here/changelog" -S Version)
architecture=$(dpkg --print-architecture)
deb=$out/${package}_${version}_${architecture}.deb

# The package carries the programs' own version: the changelog's newest
# entry must name the version the built kitsplay prints in its banner.
banner=$("$build/bin/kitsplay" || true)
if [[ $banner != *"decompiler v${version%-*}"$'\r'* ]]; then
    echo "build-deb: $build/bin/kitsplay is not version ${version%-*}, which" \
         "$here/changelog names; add a changelog entry for its version" >&2
    exit 1
fi

# dpkg's own tools work on a source-package layout: control and changelog
# in debian/, the package's files in debian/<package>/.
work=$(mktemp -d "$out/.$package-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT
root=$work/debian/$package
umask 022

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
# Stripped as Debian's own packages are: no symbols, no compiler notes.
strip --remove-section=.comment --remove-section=.note "$root/usr/bin/"*

doc=$root/usr/share/doc/$package
install -d "$doc"
install -m 644 "$here/copyright" "$doc/copyright"
gzip -9n -c "$here/changelog" >"$doc/changelog.Debian.gz"
install -D -m 644 "$here/lintian-overrides" "$root/usr/share/lintian/overrides/$package"

# The dependencies are those of the libraries the programs load, at the
# versions they need.
cp "$here/control" "$here/changelog" "$work/debian/"
mkdir "$root/DEBIAN"
(
    cd "$work"
    dpkg-shlibdeps -Tdebian/substvars "debian/$package/usr/bin/kitsplay" \
        "debian/$package/usr/bin/kitsview"
    echo "misc:Depends=" >>debian/substvars
    dpkg-gencontrol -p"$package" -P"debian/$package" -Tdebian/substvars
)
(
    cd "$root"
    find usr -type f | LC_ALL=C sort | xargs md5sum >DEBIAN/md5sums
)
chmod 644 "$root/DEBIAN/control" "$root/DEBIAN/md5sums"

# The same build gives the same package: every time stamp is the newest
# changelog entry's.
export SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$here/changelog" -S Timestamp)
find "$root" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +

rm -f "$out/${package}_"*.deb
dpkg-deb --root-owner-group -Zxz --build "$root" "$deb" >/dev/null
echo "$deb"
