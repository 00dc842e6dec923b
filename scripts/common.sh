# shellcheck shell=bash
# Shared by scripts/test and scripts/play (sourced, not run): the repository
# root, the environment emscripten needs, and how many build jobs to run.

DEEPORE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian's emscripten finds its optimiser's modules (acorn) only through this.
export NODE_PATH=/usr/share/nodejs

# One job per core, at most 8: each g++ or em++ of a JSON-heavy file takes
# close to a gigabyte, and CI machines may have two cores. DEEPORE_JOBS
# overrides it.
deepore_jobs() {
  if [[ -n ${DEEPORE_JOBS:-} ]]; then
    printf '%s\n' "$DEEPORE_JOBS"
    return
  fi
  local cores
  cores=$(nproc 2>/dev/null || echo 2)
  ((cores > 8)) && cores=8
  ((cores < 1)) && cores=1
  printf '%s\n' "$cores"
}

# Configures and builds one preset of CMakePresets.json.
deepore_build() {
  local preset=$1
  cmake --preset "$preset" >/dev/null &&
    cmake --build --preset "$preset" -j "$(deepore_jobs)"
}
