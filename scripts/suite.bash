# The shell functions that start.sh and test.sh share (sourced, never run): installing what the
# suite needs from Debian's packages, once, the locales of the tests, and an incremental build.
# Usage: suite_setup <package group>...   (groups: build, test)

suite_as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

suite_packages_build=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-translations-l10n libgl-dev libxcb1-dev
    fonts-liberation2 python3-fonttools python3-brotli
)
suite_packages_test=(
    xvfb x11-utils locales clang-14 libclang-rt-14-dev
    openbox dbus-daemon at-spi2-core libxcb-xtest0-dev
)

suite_setup() {
    local wanted=() missing=() group package
    for group in "$@"; do
        local -n list="suite_packages_${group}"
        wanted+=("${list[@]}")
    done
    # The build fetches a font with npm; any installed npm will do (some machines have Node.js
    # from elsewhere, whose npm conflicts with Debian's package).
    if [[ " $* " == *" build "* ]] && ! command -v npm >/dev/null; then
        wanted+=(npm)
    fi
    for package in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    if [ "${#missing[@]}" -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        suite_as_root apt-get -o DPkg::Lock::Timeout=600 update -q
        suite_as_root env DEBIAN_FRONTEND=noninteractive \
            apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}"
    fi
}

# The tests run under a Russian and an American locale: make sure the C library has both.
suite_setup_locales() {
    local have
    have=$(locale -a 2>/dev/null | tr 'A-Z' 'a-z')
    if ! grep -qx 'ru_ru.utf8' <<<"$have" || ! grep -qx 'en_us.utf8' <<<"$have"; then
        suite_as_root sed -i -E 's/^# *((ru_RU|en_US)\.UTF-8 UTF-8)/\1/' /etc/locale.gen
        suite_as_root locale-gen
    fi
}

# suite_build <build dir> [cmake options...]
suite_build() {
    local dir=$1
    shift
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$suite_root" -B "$dir" -G Ninja "$@"
    fi
    cmake --build "$dir"
}

suite_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
