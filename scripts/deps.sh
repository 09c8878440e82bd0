# Sourced by the scripts: installs the Debian packages the project needs,
# and any packages given to q7m_install_missing, when any of them is missing.

q7m_packages=(
  g++ cmake ninja-build pkg-config clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev fonts-dejavu-core fonts-dejavu-extra xvfb xauth
  gcc-avr avr-libc arduino-core-avr
)

# scripts/fuzz needs clang and its libFuzzer runtime as well.
q7m_fuzz_packages=(clang libclang-rt-dev)

q7m_install_missing() {
  local missing=()
  local p
  for p in "${q7m_packages[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
