#!/usr/bin/env python3
"""Runs the suite's benchmarks on a private desktop (Xvfb, openbox and a
session bus, as a user has them) and prints medians with min and max.

Every program is measured side by side with its floor: each run of a program
is paired with a run of the floor just before or just after it (the order
alternates), and the figure reported is the median of the per-pair ratios, so
a machine that is busy slows both sides of a pair alike. Instruction counts
come from callgrind and do not depend on the load at all.

Usage: bench.py --build <build dir> [--runs N] [--only start,startinstr,color,routine,model]
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))

from private_desktop import PrivateDesktop  # noqa: E402

PROGRAMS = ["tsgxcalc", "tsgxadd", "tintgrid", "tsgxroutine", "tsgxlaunch"]
SECTIONS = ["start", "startinstr", "color", "routine", "model"]
# A function first run while the main window is built; the paint that ends
# the callgrind part in which it first appears is the main window's first.
MAIN_WINDOW_MARKERS = {"floor": "QLabel::QLabel", "tsgxcalc": "CalculatorWindow::CalculatorWindow", "tsgxadd": "AdderWindow::AdderWindow",
                       "tintgrid": "ColorTableWindow::ColorTableWindow", "tsgxroutine": "RoutineWindow::RoutineWindow",
                       "tsgxlaunch": "LauncherWindow::LauncherWindow"}
SETTLE_MS = 500


def run_json(args, env, timeout=60):
    out = subprocess.run(args, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                         timeout=timeout).stdout.strip().splitlines()
    if not out:
        return {"ok": False, "error": f"no output from {os.path.basename(args[0])}"}
    return json.loads(out[-1])


def checked(result, what):
    if not result.get("ok"):
        raise RuntimeError(f"{what}: {result.get('error', 'failed')}")
    return result


class Stats:
    @staticmethod
    def line(values, fmt="{:.2f}"):
        if not values:
            return "n/a"
        med = statistics.median(values)
        return f"{fmt.format(med)} [{fmt.format(min(values))}-{fmt.format(max(values))}]"


def first_frame(tools, program, env):
    return checked(run_json([tools["first_frame"], "--settle-ms", str(SETTLE_MS), "--", program], env),
                   os.path.basename(program))


def bench_start(tools, bin_dir, env, runs, results):
    floor = tools["floor"]
    for name in PROGRAMS:
        first_frame(tools, os.path.join(bin_dir, name), env)  # warm the page cache
    first_frame(tools, floor, env)
    pairs = {name: [] for name in PROGRAMS}
    for r in range(runs):
        for name in PROGRAMS:
            program = os.path.join(bin_dir, name)
            if r % 2 == 0:
                base, prog = first_frame(tools, floor, env), first_frame(tools, program, env)
            else:
                prog, base = first_frame(tools, program, env), first_frame(tools, floor, env)
            pairs[name].append((prog, base))
        print(f"  start: round {r + 1}/{runs} done", file=sys.stderr)
    results["start"] = pairs

    print("\nStart: process start to the main window's first frame on screen, and peak resident memory")
    print("(VmHWM, 0.5 s after the first frame); each program run paired with a floor run beside it.")
    print("median [min-max]\n")
    header = f"{'program':<12} {'first frame ms':<24} {'x floor':<20} {'mapped ms':<24} {'VmHWM MiB':<22} {'x floor':<18}"
    print(header)
    floors = [b for name in PROGRAMS for _, b in pairs[name]]
    print(f"{'floor':<12} {Stats.line([b['first_frame_ms'] for b in floors], '{:.1f}'):<24} {'1':<20} "
          f"{Stats.line([b['mapped_ms'] for b in floors], '{:.1f}'):<24} "
          f"{Stats.line([b['vmhwm_kib'] / 1024 for b in floors], '{:.1f}'):<22} 1")
    for name in PROGRAMS:
        ps = pairs[name]
        print(f"{name:<12} {Stats.line([p['first_frame_ms'] for p, _ in ps], '{:.1f}'):<24} "
              f"{Stats.line([p['first_frame_ms'] / b['first_frame_ms'] for p, b in ps]):<20} "
              f"{Stats.line([p['mapped_ms'] for p, _ in ps], '{:.1f}'):<24} "
              f"{Stats.line([p['vmhwm_kib'] / 1024 for p, _ in ps], '{:.1f}'):<22} "
              f"{Stats.line([p['vmhwm_kib'] / b['vmhwm_kib'] for p, b in ps])}")
    remaps = {name: max(p["maps"] for p, _ in pairs[name]) for name in PROGRAMS}
    shown_again = [n for n, m in remaps.items() if m > 1]
    if shown_again:
        print(f"(mapped more than once before settling: {', '.join(shown_again)})")


def start_instructions(tools, name, program, env, work_dir):
    """Instructions from exec to the end of the main window's first paint,
    counted by callgrind: the profile is cut after every paint, and the parts
    up to the one in which the main window is built are summed."""
    out = os.path.join(work_dir, f"callgrind.start.{name}")
    run_json([tools["first_frame"], "--settle-ms", "2500", "--quiet-ms", "400", "--timeout-ms", "240000", "--",
              shutil.which("valgrind"), "--tool=callgrind", "--dump-after=QWidgetRepaintManager::paintAndFlush*",
              f"--callgrind-out-file={out}", program], env, timeout=300)
    total = 0
    for n in range(1, 100):
        path = f"{out}.{n}"
        if not os.path.exists(path):
            return None
        text = open(path).read()
        total += int(next(line.split()[1] for line in text.splitlines() if line.startswith("summary:")))
        if MAIN_WINDOW_MARKERS[name] in text:
            return total
    return None


def bench_start_instructions(tools, bin_dir, env, results, work_dir):
    if not shutil.which("valgrind"):
        print("\nStart instructions: valgrind is not installed; skipped")
        return
    counts = {"floor": start_instructions(tools, "floor", tools["floor"], env, work_dir)}
    for name in PROGRAMS:
        counts[name] = start_instructions(tools, name, os.path.join(bin_dir, name), env, work_dir)
    results["start_instructions"] = counts
    print("\nStart in instructions (callgrind, all threads, exec to the end of the main window's first paint;")
    print("waits cost none, so this is the work alone, independent of the load)")
    for name, count in counts.items():
        if count is None or counts["floor"] is None:
            print(f"  {name:<12} n/a")
        else:
            print(f"  {name:<12} {count / 1e6:8.1f} M   x floor {count / counts['floor']:.2f}")


def bench_color(tools, env, runs, results):
    rows = []
    floors = []
    run_json([tools["color_phases"]], env)  # warm-up
    for r in range(runs):
        rows.append(checked(run_json([tools["color_phases"]], env), "color table phases"))
        floors.append(first_frame(tools, tools["floor"], env))
    results["color"] = {"phases": rows, "floor": floors}
    keys = [("app_ms", "application, fontconfig, fonts"), ("splash_decode_ms", "splash: rest of decode, window"),
            ("splash_show_ms", "splash: show and paint"), ("table_ms", "bar table build"),
            ("controls_ms", "main window controls"), ("splash_hide_ms", "splash: hide and free"),
            ("show_to_exposed_ms", "show to exposed (manager)"), ("first_paint_ms", "first paint and flush"),
            ("total_ms", "main() to painted")]
    print("\nColour table start, step by step (its own window classes in a bench program), ms, median [min-max]")
    for key, label in keys:
        print(f"  {label:<30} {Stats.line([row[key] for row in rows])}")
    print(f"  {'floor first frame (beside)':<30} {Stats.line([f['first_frame_ms'] for f in floors])}")


def bench_routine(tools, env, runs, results, work_dir):
    rows = []
    run_json([tools["routine_page"], work_dir], env)
    run_json([tools["pdf_floor"], work_dir], env)
    for r in range(runs):
        if r % 2 == 0:
            page = checked(run_json([tools["routine_page"], work_dir], env), "routine page")
            bare = checked(run_json([tools["pdf_floor"], work_dir], env), "pdf floor")
        else:
            bare = checked(run_json([tools["pdf_floor"], work_dir], env), "pdf floor")
            page = checked(run_json([tools["routine_page"], work_dir], env), "routine page")
        floor = first_frame(tools, tools["floor"], env)
        rows.append({"page": page, "bare": bare, "floor": floor})
    results["routine"] = rows
    print("\nRoutine designer: Training Cycle pressed to the preview's page on screen, and the PDF save,")
    print("beside a bare program painting the same page (QImage at 50 %, then QPdfWriter); median [min-max]")
    print(f"  {'Training Cycle to page, ms':<40} {Stats.line([x['page']['cycle_to_page_ms'] for x in rows])}")
    print(f"  {'  x floor window first frame':<40} "
          f"{Stats.line([x['page']['cycle_to_page_ms'] / x['floor']['first_frame_ms'] for x in rows])}")
    print(f"  {'  x bare QPdfWriter page':<40} "
          f"{Stats.line([x['page']['cycle_to_page_ms'] / x['bare']['pdf_ms'] for x in rows])}")
    print(f"  {'  x bare page painted on an image':<40} "
          f"{Stats.line([x['page']['cycle_to_page_ms'] / x['bare']['image_ms'] for x in rows])}")
    print(f"  {'Save dialog built, ms':<40} {Stats.line([x['page']['save_dialog_ms'] for x in rows])}")
    print(f"  {'PDF save (dialog confirmed to file), ms':<40} {Stats.line([x['page']['pdf_save_ms'] for x in rows])}")
    print(f"  {'  x bare QPdfWriter page':<40} "
          f"{Stats.line([x['page']['pdf_save_ms'] / x['bare']['pdf_ms'] for x in rows])}")
    print(f"  {'bare QPdfWriter page, ms':<40} {Stats.line([x['bare']['pdf_ms'] for x in rows])}")
    print(f"  {'bare page on an image, ms':<40} {Stats.line([x['bare']['image_ms'] for x in rows])}")
    print(f"  {'floor window first frame, ms':<40} {Stats.line([x['floor']['first_frame_ms'] for x in rows])}")

    # The same spans in instructions, once each: callgrind collects only them.
    if not shutil.which("valgrind"):
        return
    counts = {}
    for tool, spans in (("routine_page", ("cycle-to-page", "pdf-save")), ("pdf_floor", ("image", "pdf"))):
        out = os.path.join(work_dir, f"callgrind.{tool}")
        subprocess.run(["valgrind", "--tool=callgrind", "--collect-atstart=no", f"--callgrind-out-file={out}",
                        tools[tool], work_dir], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=300)
        counts.update(callgrind_dumps(out))
    results["routine_instructions"] = counts
    if all(k in counts for k in ("cycle-to-page", "pdf-save", "image", "pdf")):
        print("  in instructions (callgrind, once):")
        print(f"  {'  Training Cycle to page':<40} {counts['cycle-to-page'] / 1e6:6.1f} M   "
              f"x bare image {counts['cycle-to-page'] / counts['image']:.2f}   "
              f"x bare PDF {counts['cycle-to-page'] / counts['pdf']:.2f}")
        print(f"  {'  PDF save':<40} {counts['pdf-save'] / 1e6:6.1f} M   x bare PDF {counts['pdf-save'] / counts['pdf']:.2f}")
        print(f"  {'  bare page on an image / bare PDF':<40} {counts['image'] / 1e6:6.1f} M / {counts['pdf'] / 1e6:.1f} M")


def callgrind_dumps(out):
    """Instruction totals of the dumps a client request named, by name."""
    counts = {}
    for n in range(1, 20):
        path = f"{out}.{n}"
        if not os.path.exists(path):
            break
        name = total = None
        prefix = "desc: Trigger: Client Request: "
        with open(path) as f:
            for line in f:
                if line.startswith(prefix):
                    name = line[len(prefix):].strip()
                elif line.startswith("totals:"):
                    total = int(line.split()[1])
        if name:
            counts[name] = total
    return counts


def bench_model(tools, results, work_dir):
    if not shutil.which("valgrind"):
        print("\nModel: valgrind is not installed; skipped")
        return
    out = os.path.join(work_dir, "callgrind.model")
    env = dict(os.environ, LD_BIND_NOW="1")
    subprocess.run(["valgrind", "--tool=callgrind", "--collect-atstart=no", f"--callgrind-out-file={out}",
                    tools["model"]], env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    counts = callgrind_dumps(out)
    results["model"] = counts
    print("\nModel: instructions counted by callgrind (exact, independent of the load)")
    labels = {"setting-tables": "setting tables, 1-3 springs x 2 grips x 2 sorts",
              "spring-count-tables": "four spring-count tables (colour table)",
              "bar-table": "bar table (builds those four again)"}
    for key, label in labels.items():
        print(f"  {label:<50} {counts.get(key, 0):>12,}")
    total = counts.get("setting-tables", 0) + counts.get("bar-table", 0)
    print(f"  {'every table once: setting tables + bar table':<50} {total:>12,}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--only", default=",".join(SECTIONS))
    args = parser.parse_args()
    sections = args.only.split(",")
    build = os.path.abspath(args.build)
    bin_dir = os.path.join(build, "bin")
    bench_dir = os.path.join(build, "bench")
    tools = {"first_frame": os.path.join(bench_dir, "bench_first_frame"),
             "floor": os.path.join(bench_dir, "bench_floor_window"),
             "color_phases": os.path.join(bench_dir, "bench_color_table_phases"),
             "routine_page": os.path.join(bench_dir, "bench_routine_page"),
             "pdf_floor": os.path.join(bench_dir, "bench_pdf_floor"),
             "model": os.path.join(bench_dir, "bench_model_instructions")}

    load_start = os.getloadavg()
    results = {"runs": args.runs, "load_start": load_start, "cpus": os.cpu_count()}
    print(f"Gravix bench: {args.runs} runs per figure, Release build in {build}")
    print(f"Load average at start: {load_start[0]:.2f} {load_start[1]:.2f} {load_start[2]:.2f} "
          f"({os.cpu_count()} CPUs)")
    runtime = tempfile.mkdtemp(prefix="gravix-bench-")
    os.chmod(runtime, 0o700)
    try:
        if any(s in sections for s in ("start", "startinstr", "color", "routine")):
            with PrivateDesktop(session_bus=True) as desk:
                env = desk.env
                if "start" in sections:
                    bench_start(tools, bin_dir, env, args.runs, results)
                if "startinstr" in sections:
                    bench_start_instructions(tools, bin_dir, env, results, runtime)
                if "color" in sections:
                    bench_color(tools, env, args.runs, results)
                if "routine" in sections:
                    bench_routine(tools, env, args.runs, results, runtime)
        if "model" in sections:
            bench_model(tools, results, runtime)
    finally:
        shutil.rmtree(runtime, ignore_errors=True)
    load_end = os.getloadavg()
    results["load_end"] = load_end
    print(f"\nLoad average at end: {load_end[0]:.2f} {load_end[1]:.2f} {load_end[2]:.2f}")
    with open(os.path.join(build, "bench-results.json"), "w") as f:
        json.dump(results, f, indent=1)
    print(f"Raw figures: {os.path.join(build, 'bench-results.json')}")


if __name__ == "__main__":
    main()
