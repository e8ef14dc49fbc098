#!/usr/bin/env bash
# Lists, one absolute path a line, the files changed since the last checked
# commit that still exist: those the commits after it touched, and the
# uncommitted ones. CI's check that is too dear for every file (test files
# compiled alone) looks at these.
#
# The last checked commit is the one scripts/checked-base names: a commit
# on which the checks ran over every file and passed (CI's, or
# `python3 scripts/check-test-sources.py build COMPONENT --all`); record a
# newer one there as such runs pass. On a branch, the merge base with main is
# taken when it is newer. QUORVEL_CHANGE_BASE=REV lists what changed since REV
# instead. When the base is not in this checkout (a shallow clone, a
# rewritten history) every tracked file is listed, so that a check never looks
# at less than the change; a checkout without git lists every file too.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

# Every file but the build directories beside the sources (build, build-*),
# not the sources' own build* files and directories (tests/build).
everything() {
  find . \( -path ./.git -o -path './build*' \) -prune -o -type f -print | sort | while IFS= read -r file; do
    printf '%s/%s\n' "$root" "${file#./}"
  done
}

if ! git rev-parse --verify -q HEAD >/dev/null 2>&1; then
  echo "changed-files: not a git checkout: listing every file" >&2
  everything
  exit 0
fi

base="${QUORVEL_CHANGE_BASE:-}"
if [ -z "$base" ] && [ -f scripts/checked-base ]; then
  base="$(tr -d ' \t\r\n' < scripts/checked-base)"
  branch_base="$(git merge-base HEAD main 2>/dev/null || true)"
  if [ -n "$branch_base" ] && [ "$branch_base" != "$(git rev-parse HEAD)" ] \
     && git merge-base --is-ancestor "$base" "$branch_base" 2>/dev/null; then
    base="$branch_base"
  fi
fi
if [ -z "$base" ] || ! git merge-base --is-ancestor "$base" HEAD 2>/dev/null; then
  echo "changed-files: the base '${base}' is not an ancestor of HEAD: listing every tracked file" >&2
  {
    git ls-files -z
    git ls-files -z --others --exclude-standard
  } | while IFS= read -r -d '' file; do
    if [ -f "$file" ]; then printf '%s/%s\n' "$root" "$file"; fi
  done
  exit 0
fi

# Separated by NULs, so that git gives every name as it is, not quoted (a
# name outside ASCII would be, and then taken for a file that is gone).
{
  git diff -z --name-only "$base" HEAD
  git diff -z --name-only HEAD
  git ls-files -z --others --exclude-standard
} | sort -zu | while IFS= read -r -d '' file; do
  if [ -n "$file" ] && [ -f "$file" ]; then printf '%s/%s\n' "$root" "$file"; fi
done
exit 0
