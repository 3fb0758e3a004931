# Installs, with apt-get, what building and testing need and is missing.
# Sourced by scripts/run and scripts/test.
talvero_install_deps() {
  local pkgs="cmake g++ make qt6-base-dev qt6-translations-l10n libgl-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation fonts-dejavu-core poppler-utils xdg-utils"
  # LibreOffice Calc without a user interface: the tests open the exported
  # spreadsheets with it (a headless conversion to CSV); its recommended
  # packages (Java, desktop integration, ...) are not needed for that.
  local lean="libreoffice-calc-nogui"
  local missing="" missing_lean=""
  for p in $pkgs; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=" $p"
  done
  for p in $lean; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing_lean+=" $p"
  done
  if [ -n "$missing$missing_lean" ]; then
    echo "Installing:$missing$missing_lean"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    [ -z "$missing" ] || DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
    [ -z "$missing_lean" ] || DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing_lean
  fi
}

talvero_build() {
  local root="$1" build="$2"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j "$(nproc)"
}
