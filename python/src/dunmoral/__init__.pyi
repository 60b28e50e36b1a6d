import datetime
from typing import Iterable, NamedTuple, Optional, Sequence

__version__: str
LANGUAGES: tuple[str, ...]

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
