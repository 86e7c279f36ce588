#!/usr/bin/env python3
"""Prints the benchmark results of one run as one Markdown table.

Reads what scripts/bench.sh left in its results folder:
  <program>.json        Google Benchmark's JSON output of one bench program
  status                one line per program: "<program> ok" or "<program> failed"
  <fuzz target>.log     libFuzzer's output (-print_final_stats=1) of a bounded run
  <fuzz target>.seconds the wall time of that run

Each row puts a measure beside its baseline from the same run (stock Qt doing the same
work, or the bare cost floor), the ratio Now / Baseline and the goal. The tracked rows
come first; the other measures of the programs follow without a goal. A benchmark
that no row names is listed on stderr, so that a new one is not silently left out.

Usage: bench_table.py RESULTS_DIR [--min-time SECONDS] [--fuzz-note TEXT]
Exit status 0 whether or not the goals are met.
"""

import argparse
import json
import os
import re
import sys

# ---- Rows ---------------------------------------------------------------------------


class Row:
    """One line of the table: `now` and `base` are (program, benchmark, metric).

    metric is "cpu" (CPU time per iteration), "wall" (real or manual time per
    iteration) or the name of a counter the benchmark reports. base may be None
    (the program has no baseline for it). check(now, base, entry) returns the
    Met? cell, or None when the row has no goal.
    """

    def __init__(self, measure, now, base, base_text, unit, goal="—", check=None):
        self.measure = measure
        self.now = now
        self.base = base
        self.base_text = base_text
        self.unit = unit
        self.goal = goal
        self.check = check


def at_most(limit):
    def check(now, base, entry):
        return verdict(ratio(now, base) is not None and ratio(now, base) <= limit)
    return check


def lucky_heap(now, base, entry):
    # The goal allows the frames of each distinct mark animation on top of the
    # baseline; the program does not report their size, so only "not above the
    # baseline at all" can be confirmed.
    if now <= base:
        return "yes"
    return "? (+%s over the baseline; the frames' size is not reported)" % fmt_bytes(now - base)


def no_open_files(now, base, entry):
    return verdict(now == 0)


def hover_heap(now, base, entry):
    growth_kib = now - base
    note = "" if entry.get("items") == 144 else " (%s items hovered, not 144)" % fmt_count(entry.get("items", 0))
    if growth_kib > 1024:
        return "no (+%s, over 1 MB)%s" % (fmt_kib(growth_kib), note)
    return "? (+%s: ≤ 1 MB yes; the frames' size is not reported)%s" % (fmt_kib(growth_kib), note)


def picker_load(now, base, entry):
    tick = entry.get("max_tick_ms")
    met = ratio(now, base) is not None and ratio(now, base) <= 2 and tick is not None and tick <= 8
    return "%s (max tick %s, quietest %s)" % (verdict(met), fmt_ms(tick), fmt_ms(entry.get("min_tick_ms")))


def verdict(met):
    return "yes" if met else "no"


SHAPES = {"0": "100 sections × 100 keys", "1": "1 section × 10,000 keys", "2": "5,000 sections × 1 key"}


def tracked_rows():
    rows = [
        Row("200-cell lucky grid animating: heap (`bench_gift` `BM_LuckyGridMemory/marks:1`)",
            ("bench_gift", "BM_LuckyGridMemory/marks:1", "heap_bytes"),
            ("bench_gift", "BM_LuckyGridMemory/marks:0", "heap_bytes"),
            "the same grid without marks (`marks:0`)", "bytes",
            "≤ the grid without marks + one copy of each distinct animation's frames", lucky_heap),
        Row("200-cell lucky grid animating: open files (`bench_gift` `BM_LuckyGridMemory/marks:1`)",
            ("bench_gift", "BM_LuckyGridMemory/marks:1", "open_files"),
            ("bench_gift", "BM_LuckyGridMemory/marks:0", "open_files"),
            "the same grid without marks (`marks:0`)", "count", "0 once decoded", no_open_files),
    ]
    for frames, what in (("0", "after hovering all 144 items"),
                         ("1", "after hovering all 144 items, every movie round all its frames")):
        name = "BM_PickerMemoryAfterHover/all_frames:" + frames
        rows.append(Row("emoticon picker %s: heap (`bench_emotion` `%s`)" % (what, name),
                        ("bench_emotion", name, "after_kib"), ("bench_emotion", name, "before_kib"),
                        "before hovering (same run)", "kib",
                        "≤ one copy of each distinct animation's frames, and ≤ 1 MB more", hover_heap))
    for whole, shown in (("1", "0"), ("1", "1"), ("0", "0"), ("0", "1")):
        args = "list:-1/whole:%s/shown:%s" % (whole, shown)
        what = ("whole fill" if whole == "1" else "first tick") + (", shown" if shown == "1" else ", hidden")
        rows.append(Row("emoticon picker load 72+36+36, %s (`bench_emotion` `BM_PickerLoad/%s`)" % (what, args),
                        ("bench_emotion", "BM_PickerLoad/" + args, "wall"),
                        ("bench_emotion", "BM_Baseline_QLabelGrid/" + args, "wall"),
                        "stock QLabel grid of the same pictures (`BM_Baseline_QLabelGrid`)", "time",
                        "≤ 2× (and no timer tick over 8 ms)", picker_load))
    rows += [
        Row("gift dialog Initialize, 1,000 gifts in 20 categories (`bench_giftpanel` `BM_InitializeDialog`)",
            ("bench_giftpanel", "BM_InitializeDialog", "cpu"), ("bench_giftpanel", "BM_Baseline_StockTabs", "cpu"),
            "stock tabs of QListView + QStandardItemModel (`BM_Baseline_StockTabs`)", "time", "≤ 2×", at_most(2)),
        Row("nickname with all badges (`bench_chathtml` `BM_NickWithAllBadges`)",
            ("bench_chathtml", "BM_NickWithAllBadges", "cpu"), ("bench_chathtml", "BM_Baseline_NickConcat", "cpu"),
            "concatenating the same output (`BM_Baseline_NickConcat`)", "time", "≤ 4×", at_most(4)),
        Row("vest line (`bench_chathtml` `BM_VestLine`)",
            ("bench_chathtml", "BM_VestLine", "cpu"), ("bench_chathtml", "BM_Baseline_VestConcat", "cpu"),
            "concatenating the same output (`BM_Baseline_VestConcat`)", "time", "≤ 6×", at_most(6)),
        Row("registry lookup (`bench_host` `BM_RegistryLookup`)",
            ("bench_host", "BM_RegistryLookup", "cpu"), ("bench_host", "BM_Baseline_MapLookup", "cpu"),
            "plain lookup by name, no locks (`BM_Baseline_MapLookup`)", "time", "≤ 1.5×", at_most(1.5)),
    ]
    for job, what in (("PageLookup", "INI page lookup"), ("EveryKey", "INI every-key lookup")):
        for arg, shape in SHAPES.items():
            rows.append(Row("%s, %s (`bench_inifile` `BM_IniFile_%s/%s`)" % (what, shape, job, arg),
                            ("bench_inifile", "BM_IniFile_%s/%s" % (job, arg), "cpu"),
                            ("bench_inifile", "BM_QSettings_%s/%s" % (job, arg), "cpu"),
                            "QSettings IniFormat (`BM_QSettings_%s/%s`)" % (job, arg), "time",
                            "≥ 2× faster (ratio ≤ 0.5×)", at_most(0.5)))
    return rows


def other_rows():
    """The programs' other measures: a baseline where the program has one, no goal."""
    rows = []

    def pair(measure, program, now, base, base_text, metric="cpu", unit="time"):
        rows.append(Row("%s (`%s` `%s`)" % (measure, program, now), (program, now, metric),
                        (program, base, metric) if base else None, base_text, unit))

    pair("template filling", "bench_host", "BM_FillTemplate", "BM_Baseline_QStringArg",
         "QString::arg with three arguments (`BM_Baseline_QStringArg`)")
    pair("login number query", "bench_host", "BM_LoginUinQuery", None, "none in the program")
    for n in ("100", "1000", "10000"):
        pair("gift model fill, %s rows" % n, "bench_gift", "BM_SetData/" + n, "BM_Baseline_StandardModelFill/" + n,
             "QStandardItemModel fill (`BM_Baseline_StandardModelFill/%s`)" % n)
    for n in ("100", "1000", "10000"):
        pair("gift model merge, %s rows" % n, "bench_gift", "BM_UpdateItems/" + n,
             "BM_Baseline_StandardModelUpdate/" + n,
             "QStandardItemModel update (`BM_Baseline_StandardModelUpdate/%s`)" % n)
    pair("gift grid repaint, 200 cells", "bench_gift", "BM_RepaintGrid/lucky:0", "BM_Baseline_RepaintStockDelegate",
         "stock QStyledItemDelegate (`BM_Baseline_RepaintStockDelegate`)")
    pair("lucky gift grid repaint, 200 cells", "bench_gift", "BM_RepaintGrid/lucky:1", None, "none in the program")
    for n in ("100", "1000"):
        pair("gift dialog first show of a tab of %s gifts" % n, "bench_giftpanel", "BM_FirstShowOfTab/" + n,
             "BM_Baseline_StockFill/" + n, "stock QListView + QStandardItemModel fill (`BM_Baseline_StockFill/%s`)" % n)
    pair("gift dialog construction", "bench_giftpanel", "BM_ConstructDialog", None, "none in the program")
    for args, what in (("list:1000/whole:0/shown:0", "first tick"), ("list:1000/whole:1/shown:0", "whole fill")):
        pair("emoticon picker load 1000+1000+1000, %s" % what, "bench_emotion", "BM_PickerLoad/" + args, None,
             "none in the program", metric="wall")
        pair("emoticon picker load 1000+1000+1000, %s: longest tick" % what, "bench_emotion",
             "BM_PickerLoad/" + args, None, "none in the program", metric="max_tick_ms", unit="ms")
    for picker, base, what in (("0", "0", "shown, one item hovered"), ("1", "1", "hidden by a pick"),
                               ("2", "1", "hidden by Escape")):
        for counter, unit, label in (("frames", "count", "movie frames"), ("paints", "count", "item paints"),
                                     ("cpu_ms", "ms", "CPU")):
            pair("emoticon picker %s, 2 s: %s" % (what, label), "bench_emotion",
                 "BM_PickerAnimation/hidden_by:" + picker, "BM_Baseline_QLabelMovie/hidden:" + base,
                 "one stock QLabel playing the same GIF%s (`BM_Baseline_QLabelMovie/hidden:%s`)"
                 % (", hidden" if base == "1" else "", base), metric=counter, unit=unit)
    for arg, what in (("0", "cached"), ("1", "decoded on every paint")):
        pair("backpack page repaint, 200 stamps, icons %s" % what, "bench_package",
             "BM_RepaintStampPage/decode_every_paint:" + arg, "BM_Baseline_RepaintStampPagePreloaded",
             "icons decoded beforehand (`BM_Baseline_RepaintStampPagePreloaded`)")
    for arg, what in (("1", "paused on hide"), ("0", "left running")):
        pair("hidden backpack card, 1 s, movie %s: CPU" % what, "bench_package",
             "BM_HiddenCardOneSecond/paused:" + arg, "BM_Baseline_IdleLoopOneSecond",
             "idle event loop (`BM_Baseline_IdleLoopOneSecond`)")
        pair("hidden backpack card, 1 s, movie %s: frames" % what, "bench_package",
             "BM_HiddenCardOneSecond/paused:" + arg, None, "none in the program", metric="frames_per_s",
             unit="per_s")
    pair("backpack card, one frame", "bench_package", "BM_CardFrame", None, "none in the program")
    for subject, shown, hidden, what in (("lucky grid of 20 animated marks", "BM_LuckyGridShown",
                                          "BM_LuckyGridHidden", "the grid shown"),
                                         ("fortune card flight", "BM_FortuneCardShown", "BM_FortuneCardHidden",
                                          "the card shown")):
        for counter, label in (("frames_per_s", "frames"), ("paints_per_s", "paints")):
            pair("%s, hidden: %s" % (subject, label), "bench_idle", hidden, shown,
                 "%s (`%s`)" % (what, shown), metric=counter, unit="per_s")
        pair("%s, hidden, 1 s: CPU" % subject, "bench_idle", hidden, "BM_Baseline_IdleLoop",
             "idle event loop (`BM_Baseline_IdleLoop`)")
    for shown, what in (("1", "shown"), ("0", "hidden")):
        for counter, unit, label in (("cpu_ms_per_s", "ms_per_s", "CPU"), ("paints_per_s", "per_s", "paints")):
            pair("fortune strip with a winner's marquee, %s: %s" % (what, label), "bench_fortune",
                 "BM_StripMarquee/winner:1/shown:" + shown, "BM_StripMarquee/winner:0/shown:" + shown,
                 "the same strip without a winner (`winner:0/shown:%s`)" % shown, metric=counter, unit=unit)
    for job, what in (("OneRequest", "one animation request"), ("HundredRequests", "100 animation requests")):
        for base, text in (("Floor", "the service's own cost"), ("FixedPoll50ms", "a fixed 50 ms poll")):
            pair("player service hand-over, %s" % what, "bench_svga", "BM_%s_Controller" % job,
                 "BM_%s_%s" % (job, base), "%s (`BM_%s_%s`)" % (text, job, base), metric="wall")
    for arg, shape in SHAPES.items():
        pair("INI page lookup, %s" % shape, "bench_inifile", "BM_IniFile_PageLookup/" + arg,
             "BM_Baseline_ReadBytes/" + arg, "reading the file's bytes (`BM_Baseline_ReadBytes/%s`)" % arg)
    return rows


FUZZ_TARGETS = ("fuzz_inifile", "fuzz_chathtml", "fuzz_hosttext")
FUZZ_BASELINE = "fuzz_hosttext"
FUZZ_GOAL = 5000

# ---- Formatting ---------------------------------------------------------------------


def sig(value):
    return "%.3g" % value if abs(value) < 1000 else "{:,.0f}".format(value)


def fmt_time(seconds):
    for below, per_second, unit in ((1e-6, 1e9, "ns"), (1e-3, 1e6, "µs"), (1.0, 1e3, "ms")):
        if abs(seconds) < below:
            return "%s %s" % (sig(seconds * per_second), unit)
    return "%s s" % sig(seconds)


def fmt_bytes(value):
    if abs(value) >= 1 << 20:
        return "%s MiB" % sig(value / (1 << 20))
    if abs(value) >= 1 << 10:
        return "%s KiB" % sig(value / (1 << 10))
    return "%s B" % sig(value)


def fmt_kib(value):
    return fmt_bytes(value * 1024)


def fmt_count(value):
    return sig(value) if value != int(value) else "{:,}".format(int(value))


def fmt_ms(value):
    return "—" if value is None else "%s ms" % sig(value)


FORMATS = {
    "time": fmt_time,
    "bytes": fmt_bytes,
    "kib": fmt_kib,
    "count": fmt_count,
    "ms": fmt_ms,
    "per_s": lambda v: "%s/s" % sig(v),
    "ms_per_s": lambda v: "%s ms/s" % sig(v),
    "inputs_per_s": lambda v: "{:,.0f} inputs/s".format(v),
}

METRIC_SUFFIX = {"cpu": " CPU", "wall": " wall"}


def ratio(now, base):
    if now is None or base is None or base == 0:
        return None
    return now / base


def fmt_ratio(value):
    return "—" if value is None else "%.2f×" % value


# ---- Reading the results ------------------------------------------------------------

TIME_UNITS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
# Parts Google Benchmark adds to a name that say how it ran, not what it measures.
RUN_PARTS = re.compile(r"^(iterations:\d+|manual_time|real_time|min_time:.*|repeats:\d+|threads:\d+)$")


def plain_name(name):
    return "/".join(part for part in name.split("/") if not RUN_PARTS.match(part))


class Results:
    def __init__(self, folder):
        self.folder = folder
        self.status = {}
        status = os.path.join(folder, "status")
        if os.path.exists(status):
            with open(status, encoding="utf-8") as lines:
                for line in lines:
                    parts = line.split()
                    if len(parts) == 2:
                        self.status[parts[0]] = parts[1]
        self.benchmarks = {}  # program -> plain name -> entry
        self.context = None
        for program in self.status:
            path = os.path.join(folder, program + ".json")
            if not program.startswith("bench_") or not os.path.exists(path):
                continue
            try:
                with open(path, encoding="utf-8") as text:
                    data = json.load(text)
            except ValueError:
                continue
            self.context = self.context or data.get("context")
            self.benchmarks[program] = {plain_name(b["name"]): b for b in data.get("benchmarks", [])
                                        if b.get("run_type", "iteration") == "iteration"}
        self.used = set()

    def value(self, program, name, metric):
        """(value, entry, None) or (None, None, why it is missing)."""
        if program not in self.benchmarks:
            if self.status.get(program) == "failed":
                return None, None, "failed to run (`%s.log`)" % program
            return None, None, "not built (`%s`)" % program
        entry = self.benchmarks[program].get(name)
        if entry is None:
            return None, None, "not reported by `%s`" % program
        self.used.add((program, name))
        if entry.get("error_occurred"):
            return None, entry, "error: %s" % entry.get("error_message", "?")
        if metric in ("cpu", "wall"):
            seconds = entry["cpu_time" if metric == "cpu" else "real_time"]
            return seconds * TIME_UNITS[entry.get("time_unit", "ns")], entry, None
        if metric not in entry:
            return None, entry, "no `%s` counter in `%s`" % (metric, name)
        return float(entry[metric]), entry, None

    def unused(self):
        for program, entries in sorted(self.benchmarks.items()):
            for name in entries:
                if (program, name) not in self.used:
                    yield "%s %s" % (program, name)

    def fuzz_rate(self, target):
        """(inputs per second, None) or (None, why)."""
        log = os.path.join(self.folder, target + ".log")
        seconds = os.path.join(self.folder, target + ".seconds")
        if not os.path.exists(log) or not os.path.exists(seconds):
            return None, None
        if self.status.get(target) == "failed":
            return None, "failed (`%s.log`)" % target
        with open(log, encoding="utf-8", errors="replace") as text:
            units = re.findall(r"stat::number_of_executed_units:\s*(\d+)", text.read())
        with open(seconds, encoding="utf-8") as text:
            elapsed = float(text.read().strip() or 0)
        if not units or elapsed <= 0:
            return None, "no statistics in `%s.log`" % target
        return int(units[-1]) / elapsed, None


# ---- The table ----------------------------------------------------------------------


def table_line(cells):
    return "| " + " | ".join(cell.replace("|", "\\|") for cell in cells) + " |"


def render_row(results, row):
    now, entry, why = results.value(*row.now)
    base, why_base = None, None
    if row.base:
        base, _, why_base = results.value(*row.base)
    show = FORMATS[row.unit]
    suffix = METRIC_SUFFIX.get(row.now[2], "") if row.unit == "time" else ""
    now_cell = why if why else show(now) + suffix
    if row.base is None:
        base_cell = row.base_text
    else:
        base_cell = "%s: %s" % (row.base_text, why_base if why_base else show(base) + suffix)
    if why or why_base or row.check is None:
        met = "—" if row.check is None else "not measured"
    else:
        met = row.check(now, base, entry)
    return [row.measure, base_cell, now_cell, fmt_ratio(ratio(now, base)), row.goal, met]


def fuzz_lines(results, note):
    goal = "≥ {:,} inputs/s".format(FUZZ_GOAL)
    rates = {target: results.fuzz_rate(target) for target in FUZZ_TARGETS}
    if all(rate is None and why is None for rate, why in rates.values()):
        return [["fuzz targets (sanitizers on): inputs/s per target", "the host-text target (`fuzz_hosttext`)",
                 "not measured (%s)" % (note or "scripts/fuzz.sh"), "—", goal + " each", "not measured"]]
    base, why_base = rates[FUZZ_BASELINE]
    show = FORMATS["inputs_per_s"]
    lines = []
    for target in FUZZ_TARGETS:
        rate, why = rates[target]
        lines.append(["fuzz target `%s` (sanitizers on): inputs/s" % target,
                      "the host-text target (`%s`): %s" % (FUZZ_BASELINE, why_base or show(base)),
                      why or show(rate), fmt_ratio(ratio(rate, base)), goal,
                      "not measured" if why else verdict(rate >= FUZZ_GOAL)])
    return lines


def heading(results, min_time):
    context = results.context or {}
    parts = ["Benchmarks of %s" % context.get("date", "this run")]
    if "num_cpus" in context:
        parts.append("%s cores" % context["num_cpus"])
    if context.get("load_avg"):
        parts.append("load average %s at the first program's start" % " ".join("%.2f" % x for x in context["load_avg"]))
    if min_time:
        parts.append("at least %s s per benchmark (fixed-iteration ones excepted)" % min_time)
    return ", ".join(parts) + "."


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("results")
    parser.add_argument("--min-time", default="")
    parser.add_argument("--fuzz-note", default="")
    args = parser.parse_args()

    results = Results(args.results)
    print(heading(results, args.min_time))
    print()
    print(table_line(["Measure", "Baseline", "Now", "Ratio", "Goal", "Met?"]))
    print(table_line(["---"] * 6))
    for row in tracked_rows():
        print(table_line(render_row(results, row)))
    for line in fuzz_lines(results, args.fuzz_note):
        print(table_line(line))
    for row in other_rows():
        print(table_line(render_row(results, row)))
    print()
    print("Ratio: Now ÷ Baseline (time per iteration, CPU or wall as marked; for the fuzz targets, "
          "inputs per second). \"?\": only part of the goal can be checked from what the program reports.")

    unused = list(results.unused())
    if unused:
        print("bench_table.py: in no row of the table: " + ", ".join(unused), file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
