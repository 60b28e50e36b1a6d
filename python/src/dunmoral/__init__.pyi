import datetime
from typing import Iterable, NamedTuple, Optional, Sequence

__version__: str
LANGUAGES: tuple[str, ...]
CALENDARS: tuple[str, ...]

class Reading(NamedTuple):
    year: int
    month: int
    day: int
    hour: int
    minute: int
    second: int
    offset: int
    abbreviation: str
    calendar: str

class Event:
    id: str
    name: str
    year: int
    utc: Optional[datetime.datetime]
    local: Optional[datetime.datetime]
    jde: float
    delta_t: Optional[float]
    longitude: float
    distance_au: Optional[float]
    utc_reading: Optional[Reading]
    local_reading: Reading
    uncertainty_s: Optional[float]

class CalendarDate(NamedTuple):
    calendar: str
    id: str
    name: str
    native_name: str
    year: int
    date: Optional[datetime.date]
    iso_date: str
    calendar_year: Optional[int]
    year_length_days: Optional[int]
    instant_utc: Optional[datetime.datetime]
    instant_jde: float
    boundary_utc: Optional[datetime.datetime]
    boundary_jde: float
    margin_s: float
    uncertainty_s: float
    close: bool
    other_date: Optional[datetime.date]
    other_iso_date: str

def seasons(year: int, *, model: str = ..., zone: str = ..., language: str = ...) -> list[Event]: ...
def events(
    year: int, *, kinds: Iterable[str] = ..., zone: str = ..., language: str = ...
) -> list[Event]: ...
def next_event(
    after: Optional[datetime.datetime] = ...,
    *,
    kinds: Iterable[str] = ...,
    zone: str = ...,
    language: str = ...,
) -> Event: ...
def dates(year: int, *, calendar: str | Iterable[str] = ...) -> list[CalendarDate]: ...
