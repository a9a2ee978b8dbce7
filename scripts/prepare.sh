# Sourced by ./play, ./check and .ci/run, which set $root to the top of the checkout.

install_missing_packages() {
    local packages missing=() package as_root=()
    mapfile -t packages < <(grep -Ev '^(#|$)' "$root/scripts/packages.txt")

    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        command -v clang++-16 >/dev/null && command -v cmake >/dev/null && command -v ninja >/dev/null && return
        echo "This system has no apt. Install its equivalents of these Debian packages, then try again:" >&2
        echo "  ${packages[*]}" >&2
        exit 1
    fi

    for package in "${packages[@]}"; do
        [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Packages are missing and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: everything when no target is named.
build() (
    cd "$root"
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    [[ -L compile_commands.json ]] || ln -sf "build/$preset/compile_commands.json" .
    cmake --build --preset "$preset" --target "${@:-all}"
) >&2

# run_tests PRESET [CTEST OPTION...]
run_tests() (
    cd "$root"
    ctest --preset "$1" --parallel "$(nproc)" --no-tests=error "${@:2}"
)
