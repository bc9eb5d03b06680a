#!/usr/bin/env bash
# Installs the Debian package on a clean Debian system as a user would, runs
# both programs from the PATH there, and removes the package again:
#   bash install_test.sh <package.deb> <build bin dir> <sample description> <cache dir>
# The clean system is a minimal root of the machine's own Debian release,
# made once with debootstrap from the machine's package archive and kept in
# the cache folder as a tar file; every run unpacks a fresh copy of it.
# Needs root (debootstrap, chroot); skipped otherwise.
set -euo pipefail
deb=$(realpath "$1")
bin=$(realpath "$2")
sample=$(realpath "$3")
cache=$4

if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: installing into a clean system needs root (debootstrap, chroot)"
    exit 77
fi
for tool in debootstrap chroot; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: apt-get install debootstrap" >&2; exit 1; }
done

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

. /etc/os-release
release=$VERSION_CODENAME
architecture=$(dpkg --print-architecture)
tarball=$cache/$release-$architecture-minbase-man-db.tar
work=$(mktemp -d "${TMPDIR:-/tmp}/kitsplay-install-test.XXXXXX")
trap 'rm -rf --one-file-system "$work"' EXIT

# The archive the machine itself installs from: the first source of the
# release's own suite.
archive() {
    apt-get indextargets --no-release-info --format '$(REPO_URI) $(RELEASE)' 'Identifier: Packages' |
        awk -v release="$release" '$2 == release { print $1; exit }'
}

if [ ! -s "$tarball" ]; then
    mirror=$(archive)
    if [ -z "$mirror" ]; then
        echo "no package source for $release in the apt sources" >&2
        exit 1
    fi
    echo "Making a clean $release system from $mirror (once; kept in $tarball)"
    mkdir -p "$cache" "$work/new"
    if ! debootstrap --variant=minbase --include=man-db "$release" "$work/new" "$mirror" \
        >"$work/debootstrap.log" 2>&1; then
        tail -n 30 "$work/debootstrap.log" >&2
        exit 1
    fi
    tar -C "$work/new" -cf "$tarball.partial" .
    mv "$tarball.partial" "$tarball"
    rm -rf --one-file-system "$work/new"
fi

root=$work/root
mkdir "$root"
tar -C "$root" -xf "$tarball"

# Commands as root and as an ordinary user in their home folder, with a
# plain environment.
PLAIN_PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
in_root() {
    chroot "$root" /usr/bin/env -i PATH="$PLAIN_PATH" LANG=C.UTF-8 "$@"
}
in_root useradd --create-home --shell /bin/sh designer
user_id=$(in_root id -u designer)
group_id=$(in_root id -g designer)
as_user() {
    chroot --userspec="$user_id:$group_id" "$root" /usr/bin/env -i HOME=/home/designer \
        PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 \
        /bin/sh -c 'cd "$HOME" && exec "$@"' sh "$@"
}

# Everything on the system outside the package manager's and the users' own
# folders, to compare after the package is removed.
system_files() {
    (cd "$root" && find . \( -path ./var/lib/dpkg -o -path ./var/log -o -path ./var/cache \
        -o -path ./tmp -o -path ./home -o -path ./root \) -prune -o -print | LC_ALL=C sort)
}
system_files >"$work/before"

cp "$deb" "$root/tmp/"
if ! in_root dpkg -i "/tmp/$(basename "$deb")" >"$work/install.log" 2>&1; then
    cat "$work/install.log" >&2
    fail "the package does not install on a clean system"
    exit 1
fi

# Both programs from the PATH.
for program in kitsplay kitsview; do
    found=$(as_user sh -c "command -v $program" || true)
    [ "$found" = "/usr/bin/$program" ] || fail "$program is not on the PATH (found '$found')"
done

# The sample board library, and the same run by the build's own programs
# beside it: the installed programs must give the same bytes.
reference=$work/reference
mkdir -p "$reference/PARTS" "$root/home/designer/PARTS"
"$bin/mkboardlib" "$sample" "$reference/PARTS/SAMPLE.LIB" >/dev/null
cp "$reference/PARTS/SAMPLE.LIB" "$root/home/designer/PARTS/"
chown -R "$user_id:$group_id" "$root/home/designer/PARTS"
(cd "$reference" && "$bin/kitsplay" /B /P PARTS/SAMPLE.LIB >kitsplay.out &&
    "$bin/kitsview" PARTS/SAMPLE.ddf >kitsview.out)

# Runs a program as the user; its messages and the file it writes must be
# those of the build's own program.
same_as_build() {
    local written=$1 program=$2 status=0
    shift
    as_user "$@" >"$work/$program.out" || status=$?
    [ $status -eq 0 ] || fail "$* ended with status $status"
    cmp -s "$work/$program.out" "$reference/$program.out" ||
        fail "$program's messages differ from the build's: $(cat -A "$work/$program.out")"
    cmp -s "$root/home/designer/$written" "$reference/$written" ||
        fail "the installed $program wrote another $written than the build's"
}
same_as_build PARTS/SAMPLE.ddf kitsplay /B /P PARTS/SAMPLE.LIB
same_as_build PARTS/SAMPLE.svg kitsview PARTS/SAMPLE.ddf

status=0
as_user kitsplay >"$work/usage.out" || status=$?
[ $status -eq 1 ] && grep -q "KITSPLAY <options> <library-file>" "$work/usage.out" ||
    fail "kitsplay without arguments: status $status, not the usage"
as_user kitsplay --help >"$work/kitsplay-help.out" || fail "kitsplay --help failed"
grep -q "KITSPLAY <options> <library-file>" "$work/kitsplay-help.out" ||
    fail "kitsplay --help printed no usage"
as_user kitsplay --version >"$work/kitsplay-version.out" || fail "kitsplay --version failed"
grep -q "v5\.62" "$work/kitsplay-version.out" || fail "kitsplay --version printed no version"
as_user kitsview --version >"$work/kitsview-version.out" || fail "kitsview --version failed"
grep -q "5\.62" "$work/kitsview-version.out" || fail "kitsview --version printed no version"
as_user kitsview --help >"$work/help.out" || fail "kitsview --help failed"
grep -q "^usage: kitsview" "$work/help.out" || fail "kitsview --help printed no usage"

# The manual pages: found by man and formatted without a warning.
for program in kitsplay kitsview; do
    page=$(as_user man -w "$program" || true)
    [ "$page" = "/usr/share/man/man1/$program.1.gz" ] ||
        fail "man -w $program gives '$page'"
    status=0
    as_user env MANWIDTH=80 man --warnings "$program" >"$work/$program.page" \
        2>"$work/$program.warnings" || status=$?
    [ $status -eq 0 ] && [ ! -s "$work/$program.warnings" ] ||
        fail "man $program: status $status, $(cat "$work/$program.warnings")"
    grep -q "^NAME" "$work/$program.page" && grep -q "^EXIT STATUS" "$work/$program.page" ||
        fail "man $program does not show the page"
done

# Removing the package leaves the system as it was.
in_root dpkg -L kitsplay >"$work/listed"
if ! in_root dpkg -r kitsplay >"$work/remove.log" 2>&1; then
    cat "$work/remove.log" >&2
    fail "dpkg -r kitsplay failed"
fi
state=$(in_root dpkg-query -W -f='${db:Status-Status}' kitsplay 2>/dev/null || true)
[ -z "$state" ] || [ "$state" = "not-installed" ] || fail "after dpkg -r the package is '$state'"
while IFS= read -r path; do
    [ -d "$root$path" ] || [ ! -e "$root$path" ] || fail "dpkg -r left $path"
done <"$work/listed"
as_user sh -c 'command -v kitsplay || command -v kitsview' >/dev/null &&
    fail "a program is still on the PATH after dpkg -r"
as_user man -w kitsplay >/dev/null 2>&1 && fail "man -w kitsplay still finds a page after dpkg -r"
system_files >"$work/after"
diff "$work/before" "$work/after" >&2 || fail "the system's files differ after dpkg -r (above)"

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "The package installed on a clean $release system, both programs ran from the PATH," \
     "the manual pages were found, and dpkg -r removed everything."
