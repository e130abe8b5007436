#!/usr/bin/env bash
# deps.sh PREFIX [WORKDIR]  (called by scripts/setup)
#
# Idempotent set-up of the native dependencies on Debian 12 (bookworm, amd64):
#   1. Debian -dev packages from the system's own apt sources (skipped when installed);
#   2. SDL3 source package from Debian 13 (trixie) via a PRIVATE apt configuration,
#      built with cmake+ninja and installed into PREFIX (skipped when the stamp matches);
#   3. miniaudio header package from trixie, unpacked with dpkg -x into PREFIX/include.
# The archive address is read at run time from the system's apt sources; the system's
# apt configuration, lists and cache are never written to by the private steps.
#
# Environment knobs: JOBS (default nproc), TRIXIE_SUITE (default trixie),
#                    SKIP_APT=1 (do not touch system packages).
set -euo pipefail

PREFIX=${1:?usage: deps.sh PREFIX [WORKDIR]}
PREFIX=$(realpath -m "$PREFIX")
WORK=$(realpath -m "${2:-${PREFIX%/}.work}")
JOBS=${JOBS:-$(nproc)}
SUITE=${TRIXIE_SUITE:-trixie}
ARCH=$(dpkg --print-architecture)
export DEBIAN_FRONTEND=noninteractive

T0=$SECONDS
step() { printf '\n== [%4ss] %s\n' "$((SECONDS - T0))" "$*"; }
die()  { echo "deps: $*" >&2; exit 1; }

# ---------------------------------------------------------------------------
# 1. Debian 12 packages
# ---------------------------------------------------------------------------
PKGS=(
  # toolchain bits the steps below use
  cmake ninja-build pkgconf dpkg-dev xz-utils g++
  # project libraries
  libfreetype-dev liblua5.3-dev zlib1g-dev libminizip-dev libpugixml-dev libstb-dev
  libcurl4-openssl-dev libicu-dev
  # headless OpenGL / EGL (Mesa llvmpipe) and a virtual X server
  libegl-dev libgl-dev libgles-dev libgl1-mesa-dri libegl-mesa0 mesa-utils xvfb xauth xdotool
  # a window manager for the window tests (the frame, its title bar and close button)
  openbox wmctrl x11-utils
  # what SDL3's X11 driver needs to build (everything else is switched off)
  libx11-dev libxext-dev
  # tests, benchmarks and build speed
  libgtest-dev libgmock-dev libbenchmark-dev ccache clang libclang-rt-14-dev
  # real tools the tests run against
  nginx-light glslang-tools imagemagick zip unzip openssl libxml2-utils lua5.3 curl
  python3-cryptography-vectors python3-scipy sox sound-theme-freedesktop
  # PngSuite, the PNG format's own test images (as Go's image tests ship them)
  golang-1.19-src
  # real fonts the text tests draw with (none is committed)
  fonts-dejavu fonts-unifont fonts-wqy-zenhei fonts-urw-base35
)
step "Debian packages (${#PKGS[@]})"
missing=()
for p in "${PKGS[@]}"; do
  [[ $(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true) == "install ok installed" ]] || missing+=("$p")
done
if ((${#missing[@]} == 0)); then
  echo "all present, skipping apt"
elif [[ ${SKIP_APT:-0} == 1 ]]; then
  die "missing packages and SKIP_APT=1: ${missing[*]}"
else
  [[ $(id -u) == 0 ]] || die "need root to install: ${missing[*]}"
  echo "installing: ${missing[*]}"
  # Another package manager at work holds dpkg's lock: wait for it, bounded, instead of failing at once.
  LOCK_WAIT=(-o DPkg::Lock::Timeout=300)
  echo "(waiting up to 5 minutes for the package manager's lock if another one holds it)"
  apt-get "${LOCK_WAIT[@]}" update -qq
  apt-get "${LOCK_WAIT[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi

# ---------------------------------------------------------------------------
# 2. Private apt configuration pointing at trixie (deb + deb-src)
# ---------------------------------------------------------------------------
archive_uri() {
  # deb822 files first: first URI of a 'deb' stanza that is not a security archive
  local f u
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -r $f ]] || continue
    u=$(awk 'BEGIN { RS = "" }            # one deb822 stanza per record (mawk and gawk)
      {
        n = split($0, L, "\n"); types = ""; uris = ""; suites = ""; enabled = "yes"
        for (i = 1; i <= n; i++) {
          if (L[i] ~ /^[ \t]*#/ || index(L[i], ":") == 0) continue
          k = tolower(substr(L[i], 1, index(L[i], ":") - 1)); v = substr(L[i], index(L[i], ":") + 1)
          if (k == "types") types = " " v " "; else if (k == "uris") uris = v
          else if (k == "suites") suites = v; else if (k == "enabled") enabled = tolower(v)
        }
        if (types !~ /[ \t]deb[ \t]/ || enabled ~ /no/ || suites ~ /-security/) next
        m = split(uris, U, /[ \t]+/)
        for (j = 1; j <= m; j++) if (U[j] != "" && U[j] !~ /security/) { print U[j]; exit }
      }' "$f")
    [[ -n $u ]] && { echo "$u"; return; }
  done
  # one-line format: deb [opts] URI suite components
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -r $f ]] || continue
    u=$(sed -E 's/\[[^]]*\]//' "$f" | awk '$1=="deb" && $3 !~ /-security/ && $2 !~ /security/ {print $2; exit}')
    [[ -n $u ]] && { echo "$u"; return; }
  done
  return 1
}
URI=$(archive_uri) || die "no Debian archive URI found in the system's apt sources"
KEYRING=/usr/share/keyrings/debian-archive-keyring.gpg
[[ -r $KEYRING ]] || die "missing $KEYRING (package debian-archive-keyring)"

APTD=$WORK/apt
mkdir -p "$APTD"/{sources.list.d,preferences.d,lists/partial,cache/archives/partial} "$WORK/dl"
cat > "$APTD/sources.list.new" <<EOF
deb [arch=$ARCH signed-by=$KEYRING] $URI $SUITE main
deb-src [signed-by=$KEYRING] $URI $SUITE main
EOF
if ! cmp -s "$APTD/sources.list.new" "$APTD/sources.list" 2>/dev/null; then
  mv "$APTD/sources.list.new" "$APTD/sources.list"; rm -f "$APTD/updated"
else
  rm -f "$APTD/sources.list.new"
fi
PAPT=(-o Dir::Etc::sourcelist="$APTD/sources.list" -o Dir::Etc::sourceparts="$APTD/sources.list.d"
      -o Dir::Etc::preferencesparts="$APTD/preferences.d" -o Dir::State::Lists="$APTD/lists"
      -o Dir::Cache="$APTD/cache" -o Acquire::Languages=none)
# let apt's unprivileged downloader write into our download folder
id _apt >/dev/null 2>&1 && chown _apt "$WORK/dl" || true
private_update() {
  [[ -e $APTD/updated ]] && return 0
  step "private apt-get update ($SUITE, from the system's archive URI)"
  apt-get "${PAPT[@]}" update -qq
  touch "$APTD/updated"
}

# ---------------------------------------------------------------------------
# 3. SDL3 from the trixie source package
# ---------------------------------------------------------------------------
SDL_OPTS=(
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_LIBDIR=lib
  -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST_LIBRARY=OFF -DSDL_TESTS=OFF -DSDL_EXAMPLES=OFF
  # video: X11 + offscreen (EGL) + dummy, OpenGL and GLES through EGL/GLX
  -DSDL_X11=ON -DSDL_OFFSCREEN=ON -DSDL_DUMMYVIDEO=ON -DSDL_OPENGL=ON -DSDL_OPENGLES=ON -DSDL_VULKAN=ON
  -DSDL_X11_XCURSOR=OFF -DSDL_X11_XINPUT=OFF -DSDL_X11_XFIXES=OFF -DSDL_X11_XRANDR=OFF -DSDL_X11_XSCRNSAVER=OFF
  -DSDL_WAYLAND=OFF -DSDL_KMSDRM=OFF
  # audio: dummy + disk only
  -DSDL_DUMMYAUDIO=ON -DSDL_DISKAUDIO=ON -DSDL_ALSA=OFF -DSDL_PULSEAUDIO=OFF -DSDL_PIPEWIRE=OFF
  -DSDL_JACK=OFF -DSDL_SNDIO=OFF -DSDL_OSS=OFF
  # desktop integration not wanted here
  -DSDL_DBUS=OFF -DSDL_IBUS=OFF -DSDL_LIBURING=OFF -DSDL_LIBUDEV=OFF -DSDL_HIDAPI_LIBUSB=OFF
)
SDL_STAMP=$PREFIX/share/vyr-deps/sdl3.stamp
find_dsc() { ls -1 "$WORK"/dl/libsdl3_*.dsc 2>/dev/null | sort -V | tail -1; }

DSC=$(find_dsc || true)
if [[ -z $DSC ]]; then
  private_update
  step "apt-get source --download-only libsdl3"
  (cd "$WORK/dl" && apt-get "${PAPT[@]}" source --download-only -qq libsdl3)
  DSC=$(find_dsc) || true
  [[ -n $DSC ]] || die "libsdl3 source not downloaded"
fi
SDL_DEBVER=$(sed -n 's/^Version: //p' "$DSC")
WANT_STAMP="$SDL_DEBVER ${SDL_OPTS[*]}"
if [[ -f $SDL_STAMP && $(cat "$SDL_STAMP") == "$WANT_STAMP" && -f $PREFIX/lib/cmake/SDL3/SDL3Config.cmake ]]; then
  step "SDL3 $SDL_DEBVER already installed in $PREFIX, skipping"
else
  SRC=$WORK/sdl3-$SDL_DEBVER
  if [[ ! -f $SRC/CMakeLists.txt ]]; then
    step "dpkg-source -x $(basename "$DSC")"
    rm -rf "$SRC"
    # apt checked the files against the signed Sources index; the .dsc's own
    # maintainer signature cannot be checked without debian-keyring (warning only).
    (cd "$WORK/dl" && dpkg-source -x "$DSC" "$SRC" >/dev/null)
  fi
  step "configure SDL3 $SDL_DEBVER"
  rm -rf "$WORK/build-sdl3"
  cmake -S "$SRC" -B "$WORK/build-sdl3" -G Ninja -DCMAKE_INSTALL_PREFIX="$PREFIX" "${SDL_OPTS[@]}" >"$WORK/sdl3-configure.log" \
    || { tail -30 "$WORK/sdl3-configure.log"; die "SDL3 configure failed"; }
  step "build SDL3 (ninja -j$JOBS)"
  ninja -C "$WORK/build-sdl3" -j"$JOBS" >"$WORK/sdl3-build.log" || { tail -30 "$WORK/sdl3-build.log"; die "SDL3 build failed"; }
  step "install SDL3 into $PREFIX"
  cmake --install "$WORK/build-sdl3" >"$WORK/sdl3-install.log"
  mkdir -p "$(dirname "$SDL_STAMP")" && printf '%s' "$WANT_STAMP" > "$SDL_STAMP"
fi

# ---------------------------------------------------------------------------
# 4. miniaudio (header only, Architecture: all) from trixie
# ---------------------------------------------------------------------------
MA_STAMP=$PREFIX/share/vyr-deps/miniaudio.stamp
MA_DEB=$(ls -1 "$WORK"/dl/libminiaudio-dev_*_all.deb 2>/dev/null | sort -V | tail -1 || true)
if [[ -z $MA_DEB ]]; then
  private_update
  step "apt-get download libminiaudio-dev"
  (cd "$WORK/dl" && apt-get "${PAPT[@]}" download -qq libminiaudio-dev)
  MA_DEB=$(ls -1 "$WORK"/dl/libminiaudio-dev_*_all.deb | sort -V | tail -1)
fi
MA_VER=$(dpkg-deb -f "$MA_DEB" Version)
if [[ -f $MA_STAMP && $(cat "$MA_STAMP") == "$MA_VER" && -f $PREFIX/include/miniaudio.h ]]; then
  step "miniaudio $MA_VER already in $PREFIX/include, skipping"
else
  step "dpkg -x $(basename "$MA_DEB")"
  rm -rf "$WORK/stage-miniaudio"
  dpkg -x "$MA_DEB" "$WORK/stage-miniaudio"
  mkdir -p "$PREFIX/include" "$PREFIX/share/doc"
  cp -R --no-preserve=timestamps "$WORK/stage-miniaudio/usr/include/." "$PREFIX/include/"
  cp -R "$WORK/stage-miniaudio/usr/share/doc/libminiaudio-dev" "$PREFIX/share/doc/"
  mkdir -p "$(dirname "$MA_STAMP")" && printf '%s' "$MA_VER" > "$MA_STAMP"
fi

# ---------------------------------------------------------------------------
# 5. quick check: find_package(SDL3 CONFIG) from a consumer project
# ---------------------------------------------------------------------------
step "check find_package(SDL3 CONFIG) with CMAKE_PREFIX_PATH=$PREFIX"
CHK=$WORK/check
mkdir -p "$CHK"
cat > "$CHK/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.16)
project(check_deps C)
find_package(SDL3 3.2 CONFIG REQUIRED)
find_path(MINIAUDIO_H miniaudio.h REQUIRED)
message(STATUS "found SDL3 ${SDL3_VERSION} in ${SDL3_DIR}; miniaudio.h in ${MINIAUDIO_H}")
EOF
rm -rf "$CHK/build"
cmake -S "$CHK" -B "$CHK/build" -DCMAKE_PREFIX_PATH="$PREFIX" >"$CHK/log" 2>&1 || { cat "$CHK/log"; die "consumer check failed"; }
grep "found SDL3" "$CHK/log"
step "done: SDL3 $SDL_DEBVER, miniaudio $MA_VER in $PREFIX (total $((SECONDS - T0)) s)"
