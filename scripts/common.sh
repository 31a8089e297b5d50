# shellcheck shell=bash
# What the scripts share: installing packages, building, and the kit of the tests.

project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$project/build
PATH=$PATH:/usr/sbin:/sbin

asroot() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

# packagesfor GROUP: the names in that group of packages.txt.
packagesfor() {
    awk -v group="$1" '$1 == group { for (i = 2; i <= NF; i++) print $i }' "$project/scripts/packages.txt"
}

# installpackages GROUP...: installs those that are missing.
installpackages() {
    local group name missing=()
    for group; do
        for name in $(packagesfor "$group"); do
            dpkg-query -W -f '${db:Status-Status}\n' "$name" 2>/dev/null | grep -qx installed || missing+=("$name")
        done
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing ${missing[*]}"
    asroot apt-get update -qq
    asroot env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# buildin DIRECTORY TARGET [CMAKE OPTION...]
buildin() {
    cmake -S "$project" -B "$1" -G Ninja --log-level=WARNING "${@:3}"
    cmake --build "$1" --target "$2" --parallel "$(nproc)"
}

# Downloads and unpacks the "kit" packages, unless build/kit holds them already.
preparekit() {
    local kit=$build/kit name
    [ "$(cat "$kit/contents" 2>/dev/null)" != "$(packagesfor kit)" ] || return 0
    echo "Fetching the tests' kernel, web server and sample images"
    rm -rf "$kit"
    mkdir -p "$kit"
    asroot apt-get update -qq
    for name in $(packagesfor kit); do
        [[ $name != */ ]] || name=$(apt-cache depends "${name%/}" | awk '$1 == "Depends:" { print $2; exit }')
        (cd "$kit" && apt-get download -qq -o APT::Sandbox::User="$(id -un)" "$name" && dpkg-deb -x ./*.deb . && rm ./*.deb)
    done
    depmod -b "$kit" "$(ls "$kit/lib/modules")"
    packagesfor kit >"$kit/contents"
}

# Everything that the tests' machinery needs, with TARGET built.
preparetests() {
    installpackages program tests
    preparekit
    buildin "$build" "$@"
}

# runtests DIRECTORY [CTEST OPTION...]: as root, since every test sets up a sandbox of its own.
runtests() {
    local status=0
    asroot ctest --test-dir "$1" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}" || status=$?
    asroot chown -R "$(id -u):$(id -g)" "$1/Testing"
    return $status
}
