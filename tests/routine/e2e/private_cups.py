"""A CUPS scheduler of the test's own: its configuration, spool, logs and
socket in a temporary folder, no network port. Programs reach it through
CUPS_SERVER; the machine's own scheduler and queues are never touched."""

import os
import shutil
import subprocess
import tempfile
import time

from gravix_e2e import stop_process

CUPSD = "/usr/sbin/cupsd"
CUPS_PDF_PPD = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"


class PrivateCups:
    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="gravix-cups-")
        os.chmod(self.dir, 0o755)
        for sub in ("root", "spool", "cache", "log", "state", "run"):
            os.mkdir(os.path.join(self.dir, sub))
        self.socket = os.path.join(self.dir, "run", "cups.sock")
        self.env = dict(os.environ, CUPS_SERVER=self.socket)
        self._write("root/cupsd.conf", [f"Listen {self.socket}", "Port 0", "LogLevel warn", "Browsing Off",
                                        "<Location />", "Order allow,deny", "Allow all", "</Location>",
                                        "<Location /admin>", "Order allow,deny", "Allow all", "</Location>"])
        # FileDevice lets a queue write to a file, /dev/full included.
        self._write("root/cups-files.conf", [f"ServerRoot {self.dir}/root", f"RequestRoot {self.dir}/spool",
                                             f"CacheDir {self.dir}/cache", f"StateDir {self.dir}/state",
                                             f"TempDir {self.dir}/spool", f"ErrorLog {self.dir}/log/error_log",
                                             f"AccessLog {self.dir}/log/access_log",
                                             f"PageLog {self.dir}/log/page_log", "SystemGroup root",
                                             "FileDevice Yes"])
        self._proc = subprocess.Popen([CUPSD, "-f", "-c", f"{self.dir}/root/cupsd.conf",
                                       "-s", f"{self.dir}/root/cups-files.conf"],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 20
        while not self.tool("lpstat", "-r").startswith("scheduler is running"):
            if self._proc.poll() is not None or time.monotonic() > deadline:
                self.close()
                raise RuntimeError(f"the private cupsd did not come up: {self.error_log()}")
            time.sleep(0.05)

    def _write(self, name, lines):
        with open(os.path.join(self.dir, name), "w") as f:
            f.write("\n".join(lines) + "\n")

    def tool(self, *args, check=False):
        """A CUPS command line tool against this scheduler; its output."""
        run = subprocess.run(list(args), env=self.env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                             text=True, timeout=30)
        if check and run.returncode != 0:
            raise RuntimeError(f"{' '.join(args)} failed: {run.stdout}")
        return run.stdout

    def add_queue(self, name, uri):
        self.tool("lpadmin", "-p", name, "-E", "-v", uri, "-P", CUPS_PDF_PPD, check=True)

    def error_log(self):
        try:
            with open(os.path.join(self.dir, "log", "error_log"), errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def close(self):
        stop_process(self._proc, timeout=20)
        shutil.rmtree(self.dir, ignore_errors=True)
