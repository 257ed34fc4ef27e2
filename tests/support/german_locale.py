"""The German locale (de_DE.UTF-8, decimal comma) the tests run programs in,
made with localedef into a folder of the test's own (LOCPATH), so the
machine's own locale configuration stays as it is. The one place that
knows how: the end-to-end tests use GermanLocale, the C++ tests run this
file as a program.

    german_locale.py FOLDER     makes the locale in FOLDER; exit code 0 when done
"""

import os
import shutil
import subprocess
import sys
import tempfile

NAME = "de_DE.UTF-8"


def make_german_locale(folder):
    """Makes de_DE.UTF-8 in folder; raises RuntimeError when this machine
    cannot (the locales package is missing)."""
    if shutil.which("localedef") is None:
        raise RuntimeError("localedef is missing (package locales)")
    made = subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8", os.path.join(folder, NAME)],
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=120)
    # localedef warns on some definitions and still makes the locale.
    if not os.path.isdir(os.path.join(folder, NAME)):
        raise RuntimeError(f"localedef could not make {NAME}: {made.stdout}")


class GermanLocale:
    """The locale in a folder of its own while the context lasts; env is what
    a program started under it needs."""

    def __enter__(self):
        self.folder = tempfile.mkdtemp(prefix="gravix-locale-")
        try:
            make_german_locale(self.folder)
        except BaseException:
            shutil.rmtree(self.folder, ignore_errors=True)
            raise
        self.env = {"LOCPATH": self.folder, "LC_ALL": NAME, "LANG": NAME}
        return self

    def __exit__(self, *exc):
        shutil.rmtree(self.folder, ignore_errors=True)
        return False


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    try:
        make_german_locale(sys.argv[1])
    except RuntimeError as error:
        print(error, file=sys.stderr)
        sys.exit(1)
