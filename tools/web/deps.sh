#!/usr/bin/env bash
# Builds the C and C++ libraries the browser build links, from Debian's own source packages, with
# Emscripten, into a cache folder outside the repository (LUMO_WEB_CACHE, ~/.cache/lumo-web by
# default). A library already built there is kept, so only the first run on a machine pays for it.
#
# The sources come through a private apt configuration inside the cache: the machine's own sources
# with deb-src added, its own lists folder and package cache. The machine's apt configuration is
# only read, never changed.
set -euo pipefail
cache="${LUMO_WEB_CACHE:-$HOME/.cache/lumo-web}"
prefix="$cache/prefix"
jobs="${LUMO_WEB_JOBS:-$(nproc)}"
mkdir -p "$cache/src" "$prefix/include" "$prefix/lib/pkgconfig"

apt_private() {
  local etc="$cache/apt/sources.list.d"
  mkdir -p "$etc" "$cache/apt/lists/partial" "$cache/apt/cache/archives/partial"
  local source
  for source in /etc/apt/sources.list.d/*.sources; do
    sed -E 's/^Types:.*/Types: deb deb-src/' "$source" >"$etc/$(basename "$source")"
  done
  apt-get -q -o Dir::Etc::SourceParts="$etc" -o Dir::Etc::SourceList=/dev/null \
    -o Dir::State::Lists="$cache/apt/lists" -o Dir::Cache="$cache/apt/cache" "$@"
}

# fetch PACKAGE: unpacks the Debian source package into $cache/src/PACKAGE and prints that folder.
fetch() {
  local package="$1" target="$cache/src/$1"
  if [[ ! -d "$target" ]]; then
    [[ -f "$cache/apt/updated" ]] || { apt_private update >&2 && touch "$cache/apt/updated"; }
    local download="$cache/download/$package"
    rm -rf "$download" && mkdir -p "$download"
    (cd "$download" && apt_private source --download-only "$package" >&2)
    dpkg-source --no-check -x "$download"/*.dsc "$target.partial" >&2
    mv "$target.partial" "$target"
  fi
  echo "$target"
}

emcmake_build() {
  local source="$1" build="$2"
  shift 2
  emcmake cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" >/dev/null
  cmake --build "$build" -j "$jobs" >/dev/null
  cmake --install "$build" >/dev/null
}

build_sdl2() {
  [[ -f "$prefix/lib/libSDL2.a" ]] && return
  echo "Building SDL2 for the browser"
  local source
  source="$(fetch libsdl2)"
  emcmake_build "$source" "$cache/build/sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF
}

build_sdl2_mixer() {
  [[ -f "$prefix/lib/libSDL2_mixer.a" ]] && return
  echo "Building SDL2_mixer for the browser"
  local source
  source="$(fetch libsdl2-mixer)"
  # The game's sounds are WAV files: every other decoder stays out of the download.
  emcmake_build "$source" "$cache/build/sdl2-mixer" -DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
    -DSDL2MIXER_WAVE=ON
}

build_bullet() {
  [[ -f "$prefix/lib/libbullet.a" ]] && return
  echo "Building Bullet for the browser"
  local source build="$cache/build/bullet"
  source="$(fetch bullet)"
  mkdir -p "$build"
  # Bullet's own build drags in its demos and extras; the three unity files are the whole library.
  local unit pids=() objects=()
  for unit in btLinearMathAll btBulletCollisionAll btBulletDynamicsAll; do
    em++ -O2 -fexceptions -I"$source/src" -c "$source/src/$unit.cpp" -o "$build/$unit.o" &
    pids+=("$!")
    objects+=("$build/$unit.o")
  done
  local pid
  for pid in "${pids[@]}"; do wait "$pid"; done
  emar rcs "$prefix/lib/libbullet.a" "${objects[@]}"
  rm -rf "$prefix/include/bullet" && mkdir -p "$prefix/include/bullet"
  (cd "$source/src" && find . -name '*.h' -exec cp --parents {} "$prefix/include/bullet/" \;)
  cat >"$prefix/lib/pkgconfig/bullet.pc" <<PC
Name: bullet
Description: Bullet physics, built for the browser
Version: 3
Cflags: -I$prefix/include/bullet
Libs: -L$prefix/lib -lbullet
PC
}

build_sqlite() {
  [[ -f "$prefix/lib/libsqlite3.a" ]] && return
  echo "Building SQLite for the browser"
  local source build="$cache/build/sqlite"
  source="$(fetch sqlite3)"
  rm -rf "$build" && mkdir -p "$build"
  (cd "$build" && "$source/configure" --disable-tcl >/dev/null && make -j "$jobs" sqlite3.c >/dev/null)
  # One thread, no loadable extensions: neither exists in the browser.
  emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$build/sqlite3.c" -o "$build/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$build/sqlite3.o"
  cp "$build/sqlite3.h" "$build/sqlite3ext.h" "$prefix/include/"
}

# The header-only libraries are Debian's own headers, linked into the prefix as they are.
link_headers() {
  local header
  for header in glm nlohmann fmt stb tiny_obj_loader.h; do
    ln -sfn "/usr/include/$header" "$prefix/include/$header"
  done
}

link_headers
build_sdl2
build_sdl2_mixer
build_bullet
build_sqlite
echo "Browser libraries ready in $prefix"
