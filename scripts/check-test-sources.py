#!/usr/bin/env python3
"""Checks that the test sources of one component hold in any unity batching.

The tests are compiled in batches of a few files (tests/CMakeLists.txt). A
batch can hide two faults that another batching then shows: a file that uses
a header only an earlier file of its batch includes, and two files that give
a file-local helper the same name. This compiles, syntax only, each test file
of the component changed since the last checked commit alone
(scripts/changed-files.sh; every one with --all) and all of them as one batch,
with the flags the build gives the component's tests (from
compile_commands.json). A changed source of the component's directory that
the build does not know fails.

usage: check-test-sources.py BUILD_DIR COMPONENT [--all]
"""

import json
import os
import shlex
import subprocess
import sys
import tempfile


def component_flags(build_dir, component):
    """The compile command of one of the component's test sources, without
    its input, output and dependency file."""
    with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as f:
        commands = json.load(f)
    marker = "/tests/CMakeFiles/%s_tests.dir/" % component
    for entry in commands:
        if marker not in entry.get("output", entry["file"]) and marker not in entry["command"]:
            continue
        if "mocs_compilation" in entry["file"]:
            continue
        args = shlex.split(entry["command"])
        if os.path.basename(args[0]) == "ccache":
            args = args[1:]
        kept = []
        skip = 0
        for arg in args:
            if skip:
                skip -= 1
                continue
            if arg in ("-o", "-c", "-MT", "-MF"):
                skip = 1
                continue
            if arg in ("-MD", "-MMD"):
                continue
            kept.append(arg)
        return kept, entry["directory"]
    sys.exit("check-test-sources: no compile command of %s_tests in %s" % (component, build_dir))


def component_sources(build_dir, component):
    """The component's test sources in build order, as CMake wrote them."""
    listing = os.path.join(build_dir, "tests", "%s_tests_sources.txt" % component)
    with open(listing, encoding="utf-8") as f:
        return [line for line in f.read().split("\n") if line.endswith(".cpp")]


def recently_changed():
    """The files changed since the last checked commit, as real paths."""
    script = os.path.join(os.path.dirname(os.path.realpath(__file__)), "changed-files.sh")
    result = subprocess.run(["bash", script], capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit("check-test-sources: %s failed: %s" % (script, result.stderr))
    if result.stderr:
        print(result.stderr.strip())
    return {os.path.realpath(line) for line in result.stdout.split("\n") if line}


def syntax_check(args, directory, source, what):
    result = subprocess.run(args + ["-fsyntax-only", "-Wno-subobject-linkage", source],
                            cwd=directory, capture_output=True, text=True)
    if result.returncode != 0:
        print("check-test-sources: %s does not compile" % what)
        print(result.stderr[-6000:])
        return False
    return True


def main():
    if len(sys.argv) not in (3, 4) or (len(sys.argv) == 4 and sys.argv[3] != "--all"):
        sys.exit(__doc__)
    build_dir, component = sys.argv[1], sys.argv[2]
    args, directory = component_flags(build_dir, component)
    sources = component_sources(build_dir, component)
    if len(sys.argv) == 4:
        alone = sources
    else:
        changed = recently_changed()
        alone = [source for source in sources if os.path.realpath(source) in changed]
    ok = True
    if len(sys.argv) != 4:
        # A changed test source of this component that the build's list lacks
        # (a stale build, a misplaced name) would go unchecked.
        known = {os.path.realpath(source) for source in sources}
        directory_of_component = None
        for source in sources:
            if os.path.basename(os.path.dirname(source)) == component:
                directory_of_component = os.path.realpath(os.path.dirname(source))
                break
        for path in sorted(changed):
            if (directory_of_component and os.path.dirname(path) == directory_of_component
                    and path.endswith(".cpp") and path not in known):
                print("check-test-sources: %s changed but the build does not compile it: configure again" % path)
                ok = False
    for source in alone:
        ok &= syntax_check(args, directory, source, "%s alone" % source)
    with tempfile.NamedTemporaryFile("w", suffix=".cxx", delete=False) as batch:
        for source in sources:
            batch.write('#include "%s"\n' % source)
    try:
        ok &= syntax_check(args, directory, batch.name,
                           "the test files of tests/%s in one batch" % component)
    finally:
        os.unlink(batch.name)
    print("check-test-sources: %s: %d files in one batch, %d alone: %s"
          % (component, len(sources), len(alone), "ok" if ok else "FAILED"))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
