#!/usr/bin/env python3
"""Reads 'dunmoral dates' in CSV, JSON and iCalendar (python3-icalendar) and
checks that they say the same: every record's date, instants, margin,
uncertainty and closeness, and that the calendar file holds one all-day
event per date on that date, under a UID that a second run keeps.

Usage: dates_formats_agree.py COMMAND...   (the command may start with an emulator)
Exits 77, which the test takes as skipped, when python3-icalendar is missing.
"""
import csv
import datetime
import io
import json
import os
import subprocess
import sys

YEARS = ["1900", "2024..2026", "2084"]


def run(command, arguments, stamp="0"):
    env = dict(os.environ, SOURCE_DATE_EPOCH=stamp)
    return subprocess.run(command + ["dates"] + arguments, check=True, capture_output=True, env=env).stdout


def main():
    try:
        import icalendar
    except ImportError:
        print("python3-icalendar is not installed: skipped")
        return 77
    command = sys.argv[1:]
    rows = list(csv.DictReader(io.StringIO(run(command, YEARS + ["--format", "csv"]).decode("utf-8"))))
    objects = json.loads(run(command, YEARS + ["--format", "json"]).decode("utf-8"))
    assert len(rows) == len(objects) == 5 * (1 + 1 + 2 + 24), (len(rows), len(objects))
    for row, obj in zip(rows, objects):
        for key, value in row.items():
            if value == "":
                assert key not in obj, (key, obj)
            elif key in ("margin_s", "uncertainty_s"):
                assert abs(float(value) - obj[key]) < 1e-9, (key, row, obj)
            elif key in ("year", "calendar_year", "year_length_days"):
                assert int(value) == obj[key], (key, row, obj)
            elif key == "close":
                assert (value == "true") == obj[key] == (obj["margin_s"] < obj["uncertainty_s"]), (row, obj)
            else:
                assert value == obj[key], (key, row, obj)
    first = icalendar.Calendar.from_ical(run(command, YEARS + ["--format", "ics"]))
    again = icalendar.Calendar.from_ical(run(command, YEARS + ["--format", "ics"], stamp="86400"))
    events = list(first.walk("VEVENT"))
    assert len(events) == len(rows), (len(events), len(rows))
    assert [str(e["UID"]) for e in events] == [str(e["UID"]) for e in again.walk("VEVENT")]
    assert len({str(e["UID"]) for e in events}) == len(events), "UIDs repeat"
    for event, row in zip(events, rows):
        start = event.decoded("DTSTART")
        assert isinstance(start, datetime.date) and not isinstance(start, datetime.datetime), start
        assert start.isoformat() == row["date"], (start, row)
        assert ("too close to call" in str(event["DESCRIPTION"])) == (row["close"] == "true"), row
    print("%d dates agree in CSV, JSON and iCalendar" % len(rows))
    return 0


if __name__ == "__main__":
    sys.exit(main())
