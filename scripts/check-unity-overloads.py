#!/usr/bin/env python3
"""Checks that no unity batch of the library holds two file-local functions
of one name.

The library is compiled in batches of sources included one after another
(src/CMakeLists.txt). A function local to one file (static, or in an
anonymous namespace) is then seen by the files after it in its batch. Two of
one signature fail the build; two of one name but other parameters are
overloads, and a call in the second file may pick the first file's function
without a word, where the build file by file would have called its own or
failed. This lists, for each batch the build made, the names of the free
functions each source defines locally, and fails on a name defined in two
sources of a batch.

usage: check-unity-overloads.py BUILD_DIR
"""

import glob
import os
import re
import sys

COMMENT_OR_STRING = re.compile(
    r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'', re.S)
PREPROCESSOR = re.compile(r'^[ \t]*#(?:[^\n]*\\\n)*[^\n]*', re.M)
# What precedes the body of a free function: "... name(parameters) qualifiers".
FUNCTION_HEAD = re.compile(
    r'(?:^|[\s*&>:])(?P<name>[A-Za-z_]\w*)\s*\((?P<params>[^;{}]*)\)\s*'
    r'(?:const\s*|noexcept(?:\([^)]*\))?\s*|->[^;{}]*)*$', re.S)
NOT_FUNCTIONS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "alignof",
                 "static_assert", "operator", "defined", "Q_DECLARE_METATYPE"}


def blank(match):
    """A comment or literal as spaces, newlines kept."""
    return re.sub(r'[^\n]', ' ', match.group(0))


def local_functions(path):
    """The names of the free functions the file defines static or in an
    anonymous namespace."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    text = COMMENT_OR_STRING.sub(blank, text)
    text = PREPROCESSOR.sub(blank, text)
    names = set()
    # Each open brace's kind and name: ("anon", ""), ("namespace", "Name"),
    # or ("other", "") (a class, a function body, an initialiser).
    stack = []
    start = 0
    for match in re.finditer(r'[{};]', text):
        char = match.group(0)
        head = text[start:match.start()]
        start = match.end()
        if char == ';':
            continue
        if char == '}':
            if stack:
                stack.pop()
            continue
        kinds = [kind for kind, _ in stack]
        at_namespace_scope = all(kind in ("namespace", "anon") for kind in kinds)
        in_anonymous = "anon" in kinds
        scope = "::".join(name for kind, name in stack if kind == "namespace")
        if re.search(r'\bnamespace\s*$', head):
            stack.append(("anon", ""))
            continue
        named = re.search(r'\bnamespace\s+([\w:]+)\s*$', head)
        if named:
            stack.append(("namespace", named.group(1)))
            continue
        if re.search(r'\bextern\s*"?\s*$', head):
            stack.append(("namespace", ""))
            continue
        stack.append(("other", ""))
        if not at_namespace_scope:
            continue
        if re.search(r'\b(class|struct|union|enum)\b', head) and not re.search(r'\)\s*[\w\s]*$', head):
            continue
        function = FUNCTION_HEAD.search(head)
        if not function or function.group("name") in NOT_FUNCTIONS:
            continue
        before = head[:function.start("name")]
        if before.rstrip().endswith("::"):
            continue  # a member, or a function of a namespace named there
        if "=" in before:
            continue  # an initialiser
        if in_anonymous or re.search(r'\bstatic\b', before):
            names.add((scope + "::" if scope else "") + function.group("name"))
    return names


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build_dir = sys.argv[1]
    batches = sorted(glob.glob(os.path.join(build_dir, "src", "CMakeFiles", "quorvel.dir", "Unity", "*.cxx")))
    if not batches:
        print("check-unity-overloads: no unity batch of the library in %s: build it first "
              "(or the build compiles file by file)" % build_dir)
        return 1
    ok = True
    sources = 0
    for batch in batches:
        with open(batch, encoding="utf-8") as f:
            included = re.findall(r'^#include "([^"]+)"', f.read(), re.M)
        seen = {}
        for source in included:
            sources += 1
            for name in local_functions(source):
                seen.setdefault(name, []).append(source)
        for name, files in sorted(seen.items()):
            if len(files) > 1:
                ok = False
                print("check-unity-overloads: %s defines the file-local function %s in %s: give each a name "
                      "of its file's own" % (os.path.basename(batch), name, ", ".join(files)))
    print("check-unity-overloads: %d batches, %d sources: %s" % (len(batches), sources, "ok" if ok else "FAILED"))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
