#!/usr/bin/env bash
# Makes git run scripts/check.sh before every commit of this checkout (and of
# its other worktrees, which share the hooks): links scripts/pre-commit as
# the pre-commit hook. An existing hook of another kind is kept as
# pre-commit.old.
#
#   bash scripts/install-hooks.sh
set -euo pipefail
cd "$(dirname "$0")/.."
hooks=$(git rev-parse --git-common-dir)/hooks
mkdir -p "$hooks"
target="$hooks/pre-commit"
if [ -e "$target" ] && ! [ "$(readlink "$target" 2>/dev/null)" = "$(pwd)/scripts/pre-commit" ]; then
  mv "$target" "$target.old"
  echo "install-hooks: the old hook is now $target.old"
fi
ln -sf "$(pwd)/scripts/pre-commit" "$target"
echo "install-hooks: $target runs scripts/check.sh before each commit"
