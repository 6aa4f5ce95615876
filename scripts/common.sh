# Shared by ./play and ./check. Run from the root of the checkout.

# install_packages PACKAGE...: installs those of the Debian packages named that are missing.
install_packages() {
  local missing=() package
  for package in "$@"; do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  echo "Installing missing Debian packages: ${missing[*]}"
  local as_root=(env DEBIAN_FRONTEND=noninteractive)
  [ "$(id -u)" -eq 0 ] || as_root=(sudo "${as_root[@]}")
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The packages that the build and the game need (packages.txt).
install_missing_packages() {
  local packages
  mapfile -t packages < <(grep -vE '^(#|$)' packages.txt)
  install_packages "${packages[@]}"
}

# How many jobs build and test at once: JOBS=N, or every core.
job_count() {
  local jobs=${JOBS:-$(nproc)}
  [[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "JOBS must be a whole number above 0, not '$jobs'" >&2; exit 2; }
  echo "$jobs"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
  ninja -C "build/$preset" -j "$(job_count)" "$@"
}

# free_display: a virtual X display number that no other X server on this machine holds, as ":N".
free_display() {
  local number
  while :; do
    number=$((200 + RANDOM % 700))
    [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] || break
  done
  echo ":$number"
}

# start_store FOLDER [LOG]: starts the release build's stand-in store with its home in FOLDER and waits until it
# listens; its process is then $store_pid. A server given `--store FOLDER` tells the game where it is.
start_store() {
  local folder=$1 log=${2:-/dev/stderr}
  mkdir -p "$folder"
  rm -f "$folder/store.json"
  build/release/bin/kelo-store --home "$folder" >>"$log" 2>&1 &
  store_pid=$!
  until [ -s "$folder/store.json" ]; do
    kill -0 "$store_pid" 2>/dev/null || { echo "the stand-in store did not start" >&2; exit 1; }
    sleep 0.1
  done
}
