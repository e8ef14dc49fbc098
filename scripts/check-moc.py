#!/usr/bin/env python3
"""Checks that the build's moc wrapper wrote what stock moc writes.

AUTOMOC runs moc through cmake/moc-wrapper.sh.in, which gives moc a file of
declarations in place of the Qt headers. For every header and source changed
since the last checked commit (scripts/changed-files.sh; every one with
--all) that a target's AUTOMOC runs moc on, this runs the moc behind the
wrapper as Qt ships it, with the target's own options, include directories
and predefined macros, and fails on any difference from the build's output.
A changed file that moc reads but whose output is not there to compare fails
too. Run it after a build. QUORVEL_CHECK_JOBS=N runs N mocs at a time (the
number of processors by default).

--probe HEADER NAME... runs the wrapper on HEADER as AUTOMOC does for the
library and fails unless its output holds every NAME and is stock moc's.

usage: check-moc.py BUILD_DIR [--all]
       check-moc.py BUILD_DIR --probe HEADER NAME...
"""

import concurrent.futures
import glob
import json
import os
import re
import subprocess
import sys
import tempfile

MOC_INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]+"([^"]+\.moc)"', re.M)
# What makes moc write code for a file.
MOC_MACRO = re.compile(r'\b(Q_OBJECT|Q_GADGET|Q_NAMESPACE|Q_NAMESPACE_EXPORT|Q_PLUGIN_METADATA)\b')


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
    if result.stderr:
        print(result.stderr.strip())
    return {os.path.realpath(line) for line in result.stdout.split("\n") if line}


def moc_command(moc, info, source, output):
    """moc's command line for source as AUTOMOC gives it."""
    command = [moc] + info["MOC_OPTIONS"]
    command += ["-D" + definition for definition in info["MOC_DEFINITIONS"]]
    command += ["-I" + directory for directory in info["MOC_INCLUDES"]]
    if info.get("MOC_PREDEFS_FILE"):
        command += ["--include", info["MOC_PREDEFS_FILE"]]
    return command + ["-o", output, source]


def stock_matches(moc, info, source, output):
    """Runs stock moc on source beside output; returns (same, report)."""
    stock = output + ".stock"
    result = subprocess.run(moc_command(moc, info, source, stock), capture_output=True, text=True)
    try:
        if result.returncode != 0:
            return False, "check-moc: stock moc failed on %s:\n%s" % (source, result.stderr)
        with open(stock, "rb") as f:
            expected = f.read()
        with open(output, "rb") as f:
            written = f.read()
        if expected != written:
            diff = subprocess.run(["diff", "-u", stock, output], capture_output=True, text=True).stdout
            return False, "check-moc: the wrapper's %s differs from stock moc's for %s\n%s" % (output, source, diff)
        return True, ""
    finally:
        if os.path.exists(stock):
            os.unlink(stock)


def library_info(build_dir):
    """The AUTOMOC settings of the library, the target most headers are in."""
    path = os.path.join(build_dir, "src", "CMakeFiles", "quorvel_autogen.dir", "AutogenInfo.json")
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def probe(build_dir, header, names):
    """The wrapper's output for header must hold every name and be stock's."""
    info = library_info(build_dir)
    wrapper = info["QT_MOC_EXECUTABLE"]
    moc = real_moc(wrapper)
    if not moc:
        print("check-moc: the build runs moc as shipped: nothing to probe")
        return 0
    header = os.path.realpath(header)
    with tempfile.TemporaryDirectory() as scratch:
        output = os.path.join(scratch, "moc_probe.cpp")
        result = subprocess.run(moc_command(wrapper, info, header, output), capture_output=True, text=True)
        if result.returncode != 0:
            print("check-moc: the wrapper failed on %s:\n%s" % (header, result.stderr))
            return 1
        with open(output, encoding="utf-8", errors="replace") as f:
            text = f.read()
        missing = [name for name in names if not re.search(r"\b%s\b" % re.escape(name), text)]
        same, report = stock_matches(moc, info, header, output)
    if missing:
        print("check-moc: the wrapper's output for %s lacks %s" % (header, ", ".join(missing)))
    if not same:
        print(report)
    ok = not missing and same
    print("check-moc: probe %s: %s" % (header, "same as stock moc, every name kept" if ok else "FAILED"))
    return 0 if ok else 1


def main():
    if len(sys.argv) >= 4 and sys.argv[2] == "--probe":
        return probe(os.path.realpath(sys.argv[1]), sys.argv[3], sys.argv[4:])
    if len(sys.argv) not in (2, 3) or (len(sys.argv) == 3 and sys.argv[2] != "--all"):
        sys.exit(__doc__)
    build_dir = os.path.realpath(sys.argv[1])
    check_all = len(sys.argv) == 3
    changed = None if check_all else recently_changed()
    source_dir = os.path.realpath(os.path.join(os.path.dirname(os.path.realpath(__file__)), ".."))
    jobs = []
    # The changed files that moc reads for some target, and those compared.
    wanted = set()
    missing = []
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
            if not moc_reads(header):
                continue
            wanted.add(os.path.realpath(header))
            output = os.path.join(autogen, output)
            if not os.path.exists(output):
                missing.append((header, output))
                continue
            jobs.append((moc, info, header, output))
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
                if os.path.splitext(os.path.basename(source))[0] + ".moc" != name:
                    continue
                wanted.add(os.path.realpath(source))
                output = os.path.join(info["INCLUDE_DIR"], name)
                if not os.path.exists(output):
                    missing.append((source, output))
                    continue
                jobs.append((moc, info, source, output))
    ok = True
    for source, output in missing:
        print("check-moc: %s has no moc output to compare (%s): build first" % (source, output))
        ok = False
    workers = int(os.environ.get("QUORVEL_CHECK_JOBS", "0") or 0) or os.cpu_count() or 1
    with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
        for same, report in pool.map(lambda job: stock_matches(*job), jobs):
            if not same:
                print(report)
                ok = False
    # A changed file that moc would write code for, but that no target's
    # AUTOMOC reads, was not compared: say so, and fail when a target of this
    # build should have read it.
    if changed is not None:
        for path in sorted(changed):
            if path in wanted or not path.endswith((".h", ".hpp", ".cpp")) or not moc_reads(path):
                continue
            print("check-moc: %s changed and holds a moc macro, but no target of this build runs moc on it"
                  % path)
            # The other board's files, the probe of the wrapper itself, and
            # folders this build leaves out (the benchmarks) are not read here.
            top = os.path.relpath(path, source_dir).split(os.sep)[0]
            if (not re.search(r"_am335x\.(h|cpp)$|/tests/moc/", path)
                    and os.path.isdir(os.path.join(build_dir, top))):
                ok = False
    print("check-moc: %d moc outputs compared with stock moc (%s): %s"
          % (len(jobs), "every one" if check_all else "%d changed files" % len(changed),
             "same" if ok else "DIFFERENT"))
    return 0 if ok else 1


def moc_reads(path):
    """Whether moc writes code for the file (it holds a moc macro)."""
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return bool(MOC_MACRO.search(f.read()))
    except OSError:
        return False


if __name__ == "__main__":
    sys.exit(main())
