#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks its name, control
# fields, contents, desktop entry, icon, manual pages, versions and metainfo:
# package.sh CMAKE CPACK BUILD_DIR [quelmarsh-levels]
# The last argument names the level tool when the build has one.
set -u
cmake=$1
cpack=$2
build=$3
level_tool=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    exit 1
fi

failures=0
check() {
    local what=$1
    shift
    if ! "$@"; then
        echo "FAILED: $what" >&2
        failures=$((failures + 1))
    fi
}

packages=("$work"/package/*.deb)
if [ ${#packages[@]} -ne 1 ] || [ ! -f "${packages[0]}" ]; then
    echo "expected one package, found: ${packages[*]}" >&2
    exit 1
fi
deb=${packages[0]}
field() { dpkg-deb --field "$deb" "$1"; }

check "the package is named quelmarsh_<version>_<architecture>.deb" \
    test "${deb##*/}" = "quelmarsh_$(field Version)_$(dpkg --print-architecture).deb"
check "the package is quelmarsh" test "$(field Package)" = quelmarsh
check "the section is games" test "$(field Section)" = games
check "a maintainer is named" test -n "$(field Maintainer)"
check "SFML is a dependency found from the binaries" grep -q 'libsfml-graphics2\.5' <<<"$(field Depends)"
check "the C++ runtime is a dependency found from the binaries" grep -q 'libstdc++6' <<<"$(field Depends)"
check "the description has a summary and a long text" test "$(field Description | wc -l)" -ge 3

# Nothing runs on installing or removing: the players' folders are theirs.
dpkg-deb --ctrl-tarfile "$deb" | tar -t >"$work/control-files"
check "the package has no maintainer scripts" \
    test -z "$(grep -E '(pre|post)(inst|rm)$' "$work/control-files")"

# "dpkg-deb --contents" lists like "ls -l": the path follows five fields.
dpkg-deb --contents "$deb" >"$work/contents"
sed -E 's/^([^ ]+ +){5}//' "$work/contents" | sed 's|/$||' | sort >"$work/packaged"
listed() { grep -qxF "./usr/$1" "$work/packaged"; }
for file in bin/quelmarsh libexec/quelmarsh/quelmarsh \
    share/quelmarsh/assets/textures.png share/quelmarsh/assets/lumbra.png share/quelmarsh/assets/cross.png \
    share/quelmarsh/assets/search.png share/quelmarsh/assets/SmallMemory.ttf \
    share/quelmarsh/assets/SmallMemory-LICENSE.txt "share/quelmarsh/sounds/Island Whip.wav" \
    share/quelmarsh/sounds/step.wav share/quelmarsh/level/1.txt share/quelmarsh/level/preset_1.txt \
    share/quelmarsh/level/l_summary.txt \
    share/applications/quelmarsh.desktop share/icons/hicolor/256x256/apps/quelmarsh.png \
    share/doc/quelmarsh/SmallMemory-LICENSE.txt share/man/man6/quelmarsh.6.gz \
    ${level_tool:+bin/$level_tool share/man/man6/$level_tool.6.gz}; do
    check "the package holds /usr/$file" listed "$file"
done
check "the launcher is executable" grep -qE '^-rwxr-xr-x .* \./usr/bin/quelmarsh$' "$work/contents"

# The package holds exactly what an installation does.
"$cmake" --install "$build" --prefix "$work/prefix" >/dev/null
(cd "$work/prefix" && find . -mindepth 1 | sed 's|^\./|./usr/|' | sort) >"$work/installed"
check "the package holds every installed file" test -z "$(comm -23 "$work/installed" "$work/packaged")"

dpkg-deb --extract "$deb" "$work/root"
desktop_entry=$work/root/usr/share/applications/quelmarsh.desktop
check "desktop-file-validate accepts the desktop entry without a remark" \
    test -z "$(desktop-file-validate "$desktop_entry" 2>&1)"
check "the desktop entry starts quelmarsh" grep -qx 'Exec=quelmarsh' "$desktop_entry"
check "the desktop entry shows the icon" grep -qx 'Icon=quelmarsh' "$desktop_entry"
check "the icon is a 256 x 256 picture" \
    grep -q 'PNG image data, 256 x 256' <<<"$(file "$work/root/usr/share/icons/hicolor/256x256/apps/quelmarsh.png")"

# The manual pages: formatted without a warning, naming the version.
version=$(field Version)
for page in "$work"/root/usr/share/man/man6/*.6.gz; do
    name=${page##*/}
    check "the manual page $name is compressed as Debian ships them" gzip -t "$page"
    check "groff formats $name without a warning" \
        test -z "$(zcat "$page" | groff -man -Tutf8 -ww -z 2>&1)"
    check "$name names version $version" grep -q "Quelmarsh $version" <<<"$(zcat "$page")"
done

# The commands give the package's version and their help without a display
# and without making a game folder.
for command in quelmarsh $level_tool; do
    check "$command --version prints the package's version" \
        test "$(env -u DISPLAY HOME="$work/nohome" "$work/root/usr/bin/$command" --version)" = "$command $version"
done
check "quelmarsh --help starts with the usage" \
    grep -q '^usage: quelmarsh' <<<"$(env -u DISPLAY HOME="$work/nohome" "$work/root/usr/bin/quelmarsh" --help)"
check "asking for help or the version makes no game folder" test ! -e "$work/nohome"

# The software centres' metadata: one file, of the package's release, valid
# where Debian's validator is installed.
metainfo=("$work"/root/usr/share/metainfo/*.metainfo.xml)
check "the package holds one metainfo file" test ${#metainfo[@]} -eq 1 -a -f "${metainfo[0]}"
check "the metainfo names release $version" grep -q "<release version=\"$version\"" "${metainfo[0]}"
check "the metainfo starts the desktop entry" \
    grep -q '<launchable type="desktop-id">quelmarsh.desktop</launchable>' "${metainfo[0]}"
if command -v appstreamcli >/dev/null; then
    check "appstreamcli accepts the metainfo" appstreamcli validate --no-net "${metainfo[0]}"
else
    echo "appstreamcli is not installed: the metainfo is not validated" >&2
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures checks failed" >&2
    exit 1
fi
echo "package ${deb##*/} checked"
