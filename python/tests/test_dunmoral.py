"""The dunmoral package as installed from its wheel, against the command's
JSON: the same instants, readings, offsets and Delta T for a few years,
zones and kinds of event, the same calendar dates; the uncertainties; its
bad input; and many threads at once."""

import concurrent.futures
import datetime
import json
import os
import subprocess

import pytest

import dunmoral

COMMAND = os.environ.get("DUNMORAL_COMMAND", "dunmoral")
UTC = datetime.timezone.utc


def command_json(*arguments, env=None):
    done = subprocess.run([COMMAND, *arguments, "--format", "json"], capture_output=True,
                          text=True, env=env)
    if done.returncode == 2 and "--events" in arguments:
        pytest.skip("the command has no --events here")
    assert done.returncode == 0, done.stderr
    return json.loads(done.stdout)


def offset_text(seconds):
    sign = "-" if seconds < 0 else "+"
    hours, rest = divmod(abs(seconds), 3600)
    minutes, second = divmod(rest, 60)
    return f"{sign}{hours:02}:{minutes:02}" + (f":{second:02}" if second else "")


def assert_same(event, record):
    reading = event.local_reading
    assert (reading.year, reading.month, reading.day, reading.hour, reading.minute,
            reading.second) == (record["date_year"], record["month"], record["day"],
                                record["hour"], record["minute"], record["second"])
    assert reading.calendar == record["calendar"]
    assert event.jde == record["jde"]
    assert abs(event.delta_t - record["delta_t"]) <= 0.0005
    if record["utc_offset"] is not None:
        assert offset_text(reading.offset) == record["utc_offset"]
    if "id" in record:
        assert event.id == record["id"]


def test_installed_from_the_wheel():
    venv = os.environ.get("DUNMORAL_VENV")
    if venv:
        assert os.path.realpath(dunmoral.__file__).startswith(os.path.realpath(venv))
    assert dunmoral._dunmoral.__file__.endswith(".abi3.so")


@pytest.mark.parametrize("year, zone", [
    (2026, "Europe/Berlin"), (2026, "Australia/Sydney"), (2021, "Asia/Shanghai"),
    (1700, "UTC"), (-200, "+05:30"), (4000, "America/New_York"), (2026, "TT"),
])
def test_seasons_match_the_command(year, zone):
    records = command_json(str(year), "--model", "true", "--zone", zone)
    got = dunmoral.seasons(year, zone=zone)
    assert [e.id for e in got] == ["march-equinox", "june-solstice", "september-equinox",
                                   "december-solstice"]
    assert len(got) == len(records)
    for event, record in zip(got, records):
        assert_same(event, record)


@pytest.mark.parametrize("kinds", [("terms",), ("apsides", "cross-quarter"), ("all",)])
def test_events_match_the_command(kinds):
    records = command_json("2026", "--model", "true", "--zone", "Asia/Tokyo",
                           "--events", ",".join(kinds))
    got = dunmoral.events(2026, kinds=kinds, zone="Asia/Tokyo")
    assert len(got) == len(records)
    for event, record in zip(got, records):
        assert_same(event, record)


def test_the_local_zone_is_the_commands():
    env = dict(os.environ, TZ="America/Santiago")
    records = command_json("2026", "--model", "true", "--zone", "local", env=env)
    saved = os.environ.get("TZ")
    os.environ["TZ"] = "America/Santiago"
    try:
        got = dunmoral.seasons(2026)
    finally:
        if saved is None:
            del os.environ["TZ"]
        else:
            os.environ["TZ"] = saved
    for event, record in zip(got, records):
        assert_same(event, record)
        assert event.local.tzinfo.key == "America/Santiago"


@pytest.mark.parametrize("after, zone", [
    ("2026-03-20T14:45:56Z", "UTC"), ("2026-03-20T14:45:57Z", "Europe/Berlin"),
    ("2026-12-30T00:00:00+09:00", "Asia/Tokyo"),
])
def test_next_event_matches_the_command(after, zone):
    record = command_json("next", "--after", after, "--zone", zone)
    when = datetime.datetime.fromisoformat(after.replace("Z", "+00:00"))
    event = dunmoral.next_event(when, zone=zone)
    assert_same(event, record)
    assert event.utc > when
    assert (event.utc - when).total_seconds() == pytest.approx(record["seconds_until"], abs=1)


def test_datetimes_are_the_readings():
    for event in dunmoral.events(2026, kinds=("all",), zone="Australia/Sydney"):
        local, reading = event.local, event.local_reading
        assert local.utcoffset().total_seconds() == reading.offset
        assert (local.year, local.month, local.day, local.hour, local.minute, local.second) == (
            reading.year, reading.month, reading.day, reading.hour, reading.minute, reading.second)
        assert event.utc.tzinfo is UTC and event.utc == local
        assert 0 <= event.longitude < 360


def test_years_a_datetime_cannot_hold_give_the_jde_and_the_readings():
    for year, model, zone in [(-100, "true", "UTC"), (0, "true", "Europe/Rome"),
                              (-100000, "mean", "TT"), (12000, "mean", "TT")]:
        for event in dunmoral.seasons(year, model=model, zone=zone):
            assert event.utc is None and event.local is None
            assert event.local_reading is not None and isinstance(event.jde, float)
    early = dunmoral.seasons(-100000, model="mean", zone="TT")[0]
    assert early.delta_t is None and early.utc_reading is None and early.distance_au is None
    assert dunmoral.seasons(2, zone="UTC")[0].utc.year == 2


@pytest.mark.parametrize("call, error, words", [
    (lambda: dunmoral.seasons(2026, zone="Europe/Nowhere"), ValueError, "tz database"),
    (lambda: dunmoral.seasons(2026, zone="../etc/passwd"), ValueError, "path"),
    (lambda: dunmoral.seasons(2026, zone="Europe/Ber\0lin"), ValueError, "NUL"),
    (lambda: dunmoral.seasons(2026, zone="+16:00"), ValueError, "15:59:59"),
    (lambda: dunmoral.seasons(2026, zone="+5"), ValueError, "+HH:MM"),
    (lambda: dunmoral.seasons(2026, model="exact"), ValueError, "mean nor true"),
    (lambda: dunmoral.seasons(9999), ValueError, "year outside"),
    (lambda: dunmoral.seasons(2**31), ValueError, "year outside"),
    (lambda: dunmoral.seasons(10**30), ValueError, "year outside"),
    (lambda: dunmoral.seasons(2026.0), TypeError, "int"),
    (lambda: dunmoral.seasons(True), TypeError, "int"),
    (lambda: dunmoral.seasons(2026, zone=None), TypeError, "str"),
    (lambda: dunmoral.events(2026, kinds=("foo",)), ValueError, "seasons, terms"),
    (lambda: dunmoral.events(2026, kinds=()), ValueError, "seasons, terms"),
    (lambda: dunmoral.events(2026, kinds=("seasons\0",)), ValueError, "null"),
    (lambda: dunmoral.events(2026, kinds=5), TypeError, "kinds"),
    (lambda: dunmoral.events(2026, kinds=[b"seasons"]), TypeError, "kinds"),
    (lambda: dunmoral.events(2026, language="fr"), ValueError, "language"),
    (lambda: dunmoral.next_event(datetime.datetime(2026, 1, 1)), ValueError, "aware"),
    (lambda: dunmoral.next_event(1774017956), TypeError, "datetime"),
    (lambda: dunmoral.next_event(datetime.datetime(9000, 1, 1, tzinfo=UTC)), ValueError,
     "true model's years"),
    (lambda: dunmoral.dates(5351), ValueError, "year outside"),
    (lambda: dunmoral.dates(-2**31 - 1), ValueError, "year outside"),
    (lambda: dunmoral.dates("2026"), TypeError, "int"),
    (lambda: dunmoral.dates(2026, calendar="hebrew"), ValueError, "persian, bahai, japan, china"),
    (lambda: dunmoral.dates(2026, calendar=()), ValueError, "persian, bahai, japan, china"),
    (lambda: dunmoral.dates(2026, calendar="persian,"), ValueError, "persian, bahai"),
    (lambda: dunmoral.dates(2026, calendar="china\0"), ValueError, "null"),
    (lambda: dunmoral.dates(2026, calendar=4), TypeError, "calendar"),
    (lambda: dunmoral.dates(2026, calendar=[b"china"]), TypeError, "calendar"),
])
def test_bad_input(call, error, words):
    with pytest.raises(error, match=None) as raised:
        call()
    assert words in str(raised.value)


def utc_text(moment):
    return None if moment is None else moment.isoformat().replace("+00:00", "Z")


# 2083's Spring Commences is too close to call in Beijing; -1 is a year no
# datetime holds; 2016 is a leap year of the Solar Hijri calendar.
@pytest.mark.parametrize("year, calendar", [
    (2026, "all"), (2083, ("china",)), (-1, "persian,bahai"), (2016, ["persian", "japan"]),
])
def test_dates_match_the_command(year, calendar):
    words = calendar if isinstance(calendar, str) else ",".join(calendar)
    done = subprocess.run([COMMAND, "dates", str(year), "--calendar", words, "--format", "json"],
                          capture_output=True, text=True)
    assert done.returncode == 0, done.stderr
    records = json.loads(done.stdout)
    got = dunmoral.dates(year, calendar=calendar)
    assert len(got) == len(records) > 0
    for date, record in zip(got, records):
        assert (date.calendar, date.id, date.name, date.native_name, date.year, date.iso_date,
                date.other_iso_date, date.close) == (
            record["calendar"], record["id"], record["name"], record["native_name"],
            record["year"], record["date"], record["other_date"], record["close"])
        assert date.calendar_year == record.get("calendar_year")
        assert date.year_length_days == record.get("year_length_days")
        assert date.margin_s == pytest.approx(record["margin_s"], abs=0.0005)
        assert date.uncertainty_s == pytest.approx(record["uncertainty_s"], abs=0.0005)
        assert date.close == (date.margin_s < date.uncertainty_s)
        if year >= 1:
            assert date.date.isoformat() == record["date"]
            assert date.other_date.isoformat() == record["other_date"]
            # A leap second is the next second in a datetime, second 60 in the command.
            if ":60Z" not in record["instant_utc"]:
                assert utc_text(date.instant_utc) == record["instant_utc"]
            assert utc_text(date.boundary_utc) == record["boundary_utc"]
        else:
            assert date.date is None and date.other_date is None and date.instant_utc is None
        assert abs(date.instant_jde - date.boundary_jde) * 86400 == pytest.approx(date.margin_s,
                                                                                  abs=1e-3)
    assert any(date.close for date in got) == (year == 2083)


def test_uncertainties_are_on_the_clock_asked():
    utc = dunmoral.events(2026, kinds=("all",), zone="Asia/Tokyo")
    tt = dunmoral.events(2026, kinds=("all",), zone="TT")
    ut1 = dunmoral.events(2026, kinds=("all",), zone="UT1")
    nowruz = dunmoral.dates(2026, calendar="persian")[0]
    for in_utc, in_tt, in_ut1 in zip(utc, tt, ut1):
        apsis = in_utc.id in ("perihelion", "aphelion")
        # The century's largest error against DE431 in TT; twice Delta T's
        # standard error more on the clocks of the Earth's rotation.
        assert in_tt.uncertainty_s == (154.88 if apsis else 0.42)
        assert in_ut1.uncertainty_s == in_utc.uncertainty_s
        assert 1.0 < in_utc.uncertainty_s - in_tt.uncertainty_s < 1.8
        if in_utc.id == "march-equinox":
            assert in_utc.uncertainty_s == pytest.approx(nowruz.uncertainty_s, abs=1e-9)
    records = command_json("2026", "--model", "true", "--zone", "Asia/Tokyo", "--events", "all")
    for event, record in zip(utc, records):
        if "uncertainty_s" in record:
            assert event.uncertainty_s == pytest.approx(record["uncertainty_s"], abs=0.0005)
    assert dunmoral.seasons(-4000, zone="UTC")[0].uncertainty_s > 1000
    assert dunmoral.next_event(datetime.datetime(2026, 1, 1, tzinfo=UTC)).uncertainty_s > 1
    assert all(e.uncertainty_s is None for e in dunmoral.seasons(2026, model="mean", zone="UTC"))


def test_many_threads_get_what_one_gets():
    zones = ["Europe/Berlin", "Asia/Kathmandu", "America/Santiago", "-03:30", "UTC", "TT"]
    jobs = [(year, zone) for year in range(1990, 2030) for zone in zones]

    def answer(job):
        year, zone = job
        return [(e.id, e.jde, e.local_reading) for e in dunmoral.events(year, kinds=("all",),
                                                                          zone=zone)]

    alone = [answer(job) for job in jobs]
    with concurrent.futures.ThreadPoolExecutor(max_workers=8) as pool:
        assert list(pool.map(answer, jobs)) == alone
