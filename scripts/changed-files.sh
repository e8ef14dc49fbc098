#!/usr/bin/env bash
# Lists, one absolute path a line, the files that the recent change touched
# and that still exist: those of the commits made in the three hours before the
# newest one (a working session's span: what its submission brings), and the
# uncommitted ones. CI's checks that are too dear for every file (stock moc,
# test files compiled alone) look at these. QUORVEL_CHANGE_BASE=REV lists what
# changed since REV instead. Outside a git checkout it lists nothing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
git rev-parse --verify -q HEAD >/dev/null 2>&1 || exit 0
{
  if [ -n "${QUORVEL_CHANGE_BASE:-}" ]; then
    git diff --name-only "$QUORVEL_CHANGE_BASE" HEAD
  else
    newest="$(git log -1 --format=%ct HEAD)"
    git log --since="@$(( newest - 3 * 3600 ))" --format= --name-only HEAD
  fi
  git diff --name-only HEAD
  git ls-files --others --exclude-standard
} | sort -u | while IFS= read -r file; do
  [ -n "$file" ] && [ -f "$file" ] && printf '%s/%s\n' "$root" "$file"
done
exit 0
