#!/usr/bin/env python3
"""Checks that the build's moc wrapper wrote what stock moc writes.

AUTOMOC runs moc through cmake/moc-wrapper.sh.in, which gives moc a file of
declarations in place of the Qt headers. For every header and source of the
recent change (scripts/changed-files.sh; every one with --all) that a target's
AUTOMOC ran moc on, this runs the moc behind the wrapper as Qt ships it, with
the target's own options, include directories and predefined macros, and
fails on any difference from the build's output. Run it after a build.

usage: check-moc.py BUILD_DIR [--all]
"""

import glob
import json
import os
import re
import subprocess
import sys

MOC_INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]+"([^"]+\.moc)"', re.M)


def real_moc(wrapper):
    """The moc the wrapper runs; None when the build runs moc as shipped."""
    try:
        with open(wrapper, encoding="utf-8", errors="replace") as f:
            text = f.read()
    except OSError:
        return None
    match = re.search(r"^real='([^']+)'$", text, re.M)
    return match.group(1) if match else None


def recently_changed():
    script = os.path.join(os.path.dirname(os.path.realpath(__file__)), "changed-files.sh")
    result = subprocess.run(["bash", script], capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit("check-moc: %s failed: %s" % (script, result.stderr))
    return {os.path.realpath(line) for line in result.stdout.split("\n") if line}


def stock_matches(moc, info, source, output):
    """Runs stock moc on source beside output; a difference is a failure."""
    stock = output + ".stock"
    command = [moc] + info["MOC_OPTIONS"]
    command += ["-D" + definition for definition in info["MOC_DEFINITIONS"]]
    command += ["-I" + directory for directory in info["MOC_INCLUDES"]]
    if info.get("MOC_PREDEFS_FILE"):
        command += ["--include", info["MOC_PREDEFS_FILE"]]
    command += ["-o", stock, source]
    result = subprocess.run(command, capture_output=True, text=True)
    try:
        if result.returncode != 0:
            print("check-moc: stock moc failed on %s:\n%s" % (source, result.stderr))
            return False
        with open(stock, "rb") as f:
            expected = f.read()
        with open(output, "rb") as f:
            written = f.read()
        if expected != written:
            print("check-moc: the wrapper's %s differs from stock moc's for %s" % (output, source))
            subprocess.run(["diff", "-u", stock, output])
            return False
        return True
    finally:
        if os.path.exists(stock):
            os.unlink(stock)


def main():
    if len(sys.argv) not in (2, 3) or (len(sys.argv) == 3 and sys.argv[2] != "--all"):
        sys.exit(__doc__)
    build_dir = os.path.realpath(sys.argv[1])
    check_all = len(sys.argv) == 3
    changed = None if check_all else recently_changed()
    checked = 0
    ok = True
    infos = glob.glob(os.path.join(build_dir, "**", "*_autogen.dir", "AutogenInfo.json"), recursive=True)
    for path in sorted(infos):
        with open(path, encoding="utf-8") as f:
            info = json.load(f)
        moc = real_moc(info.get("QT_MOC_EXECUTABLE", ""))
        if not moc:
            continue
        autogen = info["BUILD_DIR"]
        # Headers: moc_<name>.cpp where the list says.
        for entry in info["HEADERS"]:
            header, flags, output = entry[0], entry[1], entry[2]
            if "M" not in flags or not output:
                continue
            if changed is not None and os.path.realpath(header) not in changed:
                continue
            output = os.path.join(autogen, output)
            if not os.path.exists(output):
                continue
            checked += 1
            ok &= stock_matches(moc, info, header, output)
        # Sources that include their own <name>.moc: the target's include dir.
        # The unity batches name the sources they include.
        sources = set()
        for entry in info["SOURCES"]:
            source = entry[0]
            try:
                with open(source, encoding="utf-8", errors="replace") as f:
                    text = f.read()
            except OSError:
                continue
            for included in re.findall(r'^#include "(/[^"]+)"', text, re.M):
                sources.add(included)
            sources.add(source)
        for source in sorted(sources):
            if changed is not None and os.path.realpath(source) not in changed:
                continue
            try:
                with open(source, encoding="utf-8", errors="replace") as f:
                    text = f.read()
            except OSError:
                continue
            for name in MOC_INCLUDE.findall(text):
                output = os.path.join(info["INCLUDE_DIR"], name)
                if os.path.splitext(os.path.basename(source))[0] + ".moc" != name or not os.path.exists(output):
                    continue
                checked += 1
                ok &= stock_matches(moc, info, source, output)
    print("check-moc: %d moc outputs compared with stock moc: %s" % (checked, "same" if ok else "DIFFERENT"))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
