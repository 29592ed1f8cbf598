#!/usr/bin/env python3
"""The project's lint: clang-format in check mode over every C++ file in git,
then clang-tidy (the checks in .clang-tidy) over every translation unit of a
built tree.

clang-tidy takes seconds per file, so a file found clean is remembered: its key
is the hash of the configurations, the tool's version, the compile command and
the contents of the file and of every header it includes (the build's own
dependency lists), and a key seen clean before is not checked again. Only clean
results are kept, so a finding always shows.

usage: lint.py BUILD_DIR [--no-tidy] [--jobs N]
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CACHE = Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache")) / "ostrel-lint"


def tracked_sources():
    listed = subprocess.run(["git", "ls-files", "*.cpp", "*.h"], cwd=ROOT, check=True,
                            capture_output=True, text=True).stdout.split()
    return [ROOT / name for name in listed]


def check_format(files):
    """clang-format --dry-run over the files, 50 at a time; True when all are formatted."""
    clean = True
    for start in range(0, len(files), 50):
        batch = [str(f) for f in files[start:start + 50]]
        result = subprocess.run(["clang-format", "--dry-run", "-Werror", "--style=file", *batch],
                                capture_output=True, text=True)
        if result.returncode != 0:
            clean = False
            sys.stdout.write(result.stderr)
    return clean


def object_of(command):
    words = shlex.split(command)
    return words[words.index("-o") + 1] if "-o" in words else None


def dependencies(build):
    """Object file -> the files its compilation read, from ninja's dependency log."""
    text = subprocess.run(["ninja", "-C", str(build), "-t", "deps"], check=True, capture_output=True,
                          text=True).stdout
    deps, current = {}, None
    for line in text.splitlines():
        if line and not line.startswith(" "):
            current = line.split(":", 1)[0]
            deps[current] = [] if "(VALID)" in line else None
        elif line.strip() and current is not None and deps[current] is not None:
            # Relative to the build folder when ccache rewrote them (CCACHE_BASEDIR).
            deps[current].append(os.path.normpath(build / line.strip()))
    return deps


class ContentHashes:
    def __init__(self):
        self.known = {}

    def of(self, path):
        if path not in self.known:
            try:
                self.known[path] = hashlib.sha256(Path(path).read_bytes()).hexdigest()
            except OSError:
                self.known[path] = "missing"
        return self.known[path]


def lint_key(entry, deps, hashes, salt, build):
    """The clean-result key of one translation unit, or None when its inputs are unknown."""
    read = deps.get(object_of(entry["command"]) or "")
    if not read:
        return None
    # The same tree cloned elsewhere gives the same key, and so does a build
    # that only turns warnings into errors.
    command = entry["command"].replace(str(build), "@BUILD@").replace(str(ROOT), "@ROOT@").replace(" -Werror", "")
    digest = hashlib.sha256(salt.encode())
    digest.update(command.encode())
    digest.update(os.path.relpath(entry["file"], ROOT).encode())
    # By content alone: the same headers have other paths in another clone.
    for content in sorted(hashes.of(path) for path in read):
        digest.update(content.encode())
    return digest.hexdigest()


FINDING = re.compile(r"^(\S[^:]*):\d+:\d+: (warning|error): ")


def project_report(output, build):
    """The findings in the project's own files, each with its notes; those in
    files the build generates (moc's) are not the project's to mend."""
    kept, keep = [], False
    for line in output.splitlines():
        finding = FINDING.match(line)
        if finding:
            keep = not Path(finding.group(1)).resolve().is_relative_to(build)
        if keep:
            kept.append(line)
    return "\n".join(kept) + "\n" if kept else ""


def run_tidy(build, entry):
    result = subprocess.run(["clang-tidy", "-p", str(build), "--quiet", entry["file"]], capture_output=True,
                            text=True)
    report = project_report(result.stdout, build)
    # 1 is what clang-tidy returns for a finding, also one in a generated file.
    if result.returncode not in (0, 1):
        report += f"{entry['file']}: clang-tidy failed ({result.returncode}): {result.stderr}\n"
    return not report, report


def check_tidy(build, jobs):
    entries = [e for e in json.loads((build / "compile_commands.json").read_text())
               if not Path(e["file"]).resolve().is_relative_to(build)]
    version = subprocess.run(["clang-tidy", "--version"], capture_output=True, text=True).stdout
    configs = subprocess.run(["git", "ls-files", ".clang-tidy", "*/.clang-tidy"], cwd=ROOT, check=True,
                             capture_output=True, text=True).stdout.split()
    salt = version + "".join(name + (ROOT / name).read_text() for name in configs)
    deps, hashes = dependencies(build), ContentHashes()
    CACHE.mkdir(parents=True, exist_ok=True)

    pending = []
    for entry in entries:
        key = lint_key(entry, deps, hashes, salt, build)
        if key is None or not (CACHE / key).exists():
            pending.append((entry, key))
    print(f"lint: clang-tidy on {len(pending)} of {len(entries)} files (the rest unchanged since found clean)",
          flush=True)

    clean = True
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        runs = {pool.submit(run_tidy, build, entry): (entry, key) for entry, key in pending}
        for run in concurrent.futures.as_completed(runs):
            entry, key = runs[run]
            ok, report = run.result()
            if ok and key:
                (CACHE / key).touch()
            if not ok:
                clean = False
                sys.stdout.write(report)
                sys.stdout.flush()
    return clean


def main():
    parser = argparse.ArgumentParser(description="clang-format check and clang-tidy over the project")
    parser.add_argument("build", type=Path, help="a configured and built tree (compile_commands.json)")
    parser.add_argument("--no-tidy", action="store_true", help="the formatter check only")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    args = parser.parse_args()
    build = args.build.resolve()

    formatted = check_format(tracked_sources())
    print("lint: formatting " + ("clean" if formatted else "differs (clang-format -i --style=file FILE mends it)"))
    tidy = True if args.no_tidy else check_tidy(build, args.jobs)
    if not args.no_tidy:
        print("lint: clang-tidy " + ("clean" if tidy else "found the above"))
    return 0 if formatted and tidy else 1


if __name__ == "__main__":
    sys.exit(main())
