#!/usr/bin/env python3
"""Turns the model benchmark's JSON output into the README's table of
ratios (peer / model, above 1 the model is faster or leaner) and the data
of the scaling chart.

    bench/model/report.py RESULTS.json CHART_DATA

Run with --benchmark_repetitions, the medians of the repetitions are used.
"""
import json
import sys
from collections import defaultdict

OPERATIONS = [
    ("Build", "Build the tree"),
    ("CheckRoot", "Check the root"),
    ("UncheckRoot", "Uncheck the root"),
    ("CheckRootInView", "Check the root, in a shown QTreeView"),
    ("ToggleDeepLeaf", "Toggle the deepest leaf"),
]


def main(results_path, chart_path):
    with open(results_path, encoding="utf-8") as f:
        results = json.load(f)["benchmarks"]
    times = defaultdict(dict)  # (side, operation) -> size -> microseconds
    heap = defaultdict(dict)  # side -> size -> bytes per node
    for run in results:
        # With repetitions, only the medians count.
        if run.get("run_type") == "aggregate" and run.get("aggregate_name") != "median":
            continue
        side, operation, size = run["run_name"].split("/")[:3]
        size = int(size)
        times[(side, operation)][size] = run["real_time"]
        if "heap_per_node" in run:
            heap[side][size] = run["heap_per_node"]
    sizes = sorted({s for per_size in times.values() for s in per_size})

    print("| Operation | Nodes | Model | QStandardItemModel | Peer / model |")
    print("|---|---:|---:|---:|---:|")
    for operation, title in OPERATIONS:
        for size in sizes:
            model = times[("Model", operation)].get(size)
            peer = times[("Peer", operation)].get(size)
            if model and peer:
                print(f"| {title} | {size:,} | {format_time(model)} | {format_time(peer)} "
                      f"| {peer / model:.1f} |")
    for size in sizes:
        model, peer = heap["Model"].get(size), heap["Peer"].get(size)
        if model and peer:
            print(f"| Heap per node (bytes) | {size:,} | {model:.0f} | {peer:.0f} "
                  f"| {peer / model:.1f} |")
    core = times[("Core", "CheckRoot")]
    if core:
        print()
        print("Check the root in the core alone: " +
              ", ".join(f"{format_time(core[s])} at {s:,}" for s in sizes if s in core))

    with open(chart_path, "w", encoding="utf-8") as out:
        for operation, title in OPERATIONS:
            out.write(f"# {title}\n")
            for size in sizes:
                model = times[("Model", operation)].get(size)
                peer = times[("Peer", operation)].get(size)
                if model and peer:
                    out.write(f"{size} {model} {peer}\n")
            out.write("\n\n")


def format_time(microseconds):
    if microseconds >= 1000:
        return f"{microseconds / 1000:.2f} ms"
    return f"{microseconds:.3g} µs"


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
