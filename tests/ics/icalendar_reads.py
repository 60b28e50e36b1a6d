#!/usr/bin/env python3
"""Reads the command's calendar file with python3-icalendar and checks that
every event's DTSTART is the command's own UTC instant of that event, for
every kind of event, each with a UID of its own made of its year and id.

Usage: icalendar_reads.py COMMAND...   (the command may start with an emulator)
Exits 77, which the test takes as skipped, when python3-icalendar is missing.
"""
import csv
import io
import subprocess
import sys

YEARS = ["1500", "1752", "2024..2026", "2025"]  # 2025 twice: written once
EVENTS = ["--events", "all", "--longitude", "7.5"]


def run(command, arguments):
    return subprocess.run(command + arguments, check=True, capture_output=True).stdout


def day_number(calendar, year, month, day):
    """Julian day number of a date in the Julian or Gregorian calendar."""
    a = (14 - month) // 12
    y = year + 4800 - a
    m = month + 12 * a - 3
    days = day + (153 * m + 2) // 5 + 365 * y + y // 4
    return days - 32083 if calendar == "julian" else days - y // 100 + y // 400 - 32045


def main():
    try:
        import icalendar
    except ImportError:
        print("python3-icalendar not found: skipped")
        return 77
    command = sys.argv[1:]
    calendar = icalendar.Calendar.from_ical(run(command, ["--format", "ics"] + EVENTS + YEARS))
    events = [c for c in calendar.walk() if c.name == "VEVENT"]
    text = run(command, ["--model", "true", "--zone", "UTC", "--format", "csv"] + EVENTS + YEARS[:-1])
    records = list(csv.DictReader(io.StringIO(text.decode("utf-8"))))
    if len(events) != 5 * 27 or len(records) != 5 * 27:
        print(f"expected {5 * 27} events and records, got {len(events)} and {len(records)}")
        return 1
    if len({str(event["UID"]) for event in events}) != len(events):
        print("two events share a UID")
        return 1
    failures = 0
    for event, r in zip(events, records):
        start = event.decoded("DTSTART")
        got = (start.date().toordinal() + 1721425, start.hour, start.minute, start.second)
        want = (day_number(r["calendar"], int(r["date_year"]), int(r["month"]), int(r["day"])),
                int(r["hour"]), int(r["minute"]), int(r["second"]))
        if start.utcoffset() is None or start.utcoffset().total_seconds() != 0 or got != want:
            print(f"{event['UID']}: DTSTART {start} is not the command's {r}")
            failures += 1
        if str(event["UID"]) != f"{r['year']}-{r['id']}@dunmoral":
            print(f"unexpected UID {event['UID']} for {r['year']} {r['event']}")
            failures += 1
    print(f"{len(events)} events read, {failures} wrong")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
