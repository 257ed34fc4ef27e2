"""Runs a validator on files and passes when it does: its exit code is 0 and
it names no error or warning. Usage: run_validator.py COMMAND... -- FILE...
(a FILE with a wildcard stands for the files it matches, at least one)."""

import glob
import re
import subprocess
import sys


def main():
    args = sys.argv[1:]
    if "--" not in args:
        sys.exit("usage: run_validator.py COMMAND... -- FILE...")
    cut = args.index("--")
    command, patterns = args[:cut], args[cut + 1:]
    files = []
    for pattern in patterns:
        matches = sorted(glob.glob(pattern)) if glob.has_magic(pattern) else [pattern]
        if not matches:
            sys.exit(f"nothing matches {pattern}")
        files += matches
    try:
        run = subprocess.run(command + files, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                             timeout=500)
    except FileNotFoundError:
        sys.exit(f"{command[0]} is not installed (tools/install-deps.sh test installs it)")
    print(f"$ {' '.join(command + files)}\n{run.stdout}exit code {run.returncode}")
    complaints = [line for line in run.stdout.splitlines() if re.search(r"\b(error|warning):", line)]
    if run.returncode != 0 or complaints:
        sys.exit(f"{command[0]} does not pass the files")


if __name__ == "__main__":
    main()
