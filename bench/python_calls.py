"""The cost of one call of the Python package: the four seasons of a year in
a named zone, the next season start after an instant, and the calendar
dates of a year, as the C benchmark bench/api_call_bench.cpp makes them. Prints the median over
repetitions of the time per call, in nanoseconds."""

import datetime
import statistics
import sys
import time

import dunmoral

AFTER = datetime.datetime(2026, 1, 1, tzinfo=datetime.timezone.utc)
CALLS = {
    "seasons": lambda: dunmoral.seasons(2026, zone="Europe/Berlin"),
    "next_event": lambda: dunmoral.next_event(AFTER, zone="Europe/Berlin"),
    "dates": lambda: dunmoral.dates(2026),
}


def median_ns(call, repetitions=15, batch=200):
    call()
    times = []
    for _ in range(repetitions):
        start = time.perf_counter_ns()
        for _ in range(batch):
            call()
        times.append((time.perf_counter_ns() - start) / batch)
    return statistics.median(times)


for name, call in CALLS.items():
    print(f"python {name} {median_ns(call):.0f}")
sys.stdout.flush()
