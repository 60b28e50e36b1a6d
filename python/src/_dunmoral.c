/* dunmoral._dunmoral: the Python module's bridge to libdunmoral-seasons,
 * built on CPython's stable ABI (abi3). It turns the C API's records and
 * calendar dates into tuples; dunmoral/__init__.py makes Event and
 * CalendarDate objects and datetimes of them.
 * The GIL is released while the library computes (it is thread-safe); zones
 * of the tz database are opened once and kept, keyed by their text. */
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <dunmoral_seasons.h>

#include <string.h>

#define MAX_YEAR_EVENTS 32

static PyObject *zone_cache; /* dict: text -> capsule holding a dunmoral_zone */

static void close_zone_capsule(PyObject *capsule) {
    dunmoral_zone_close((dunmoral_zone *)PyCapsule_GetPointer(capsule, "dunmoral.zone"));
}

/* A ValueError with the C API's message, and what it was said of. */
static PyObject *raise_status(int status, const char *about) {
    if (about) PyErr_Format(PyExc_ValueError, "%s: %s", dunmoral_status_message(status), about);
    else PyErr_SetString(PyExc_ValueError, dunmoral_status_message(status));
    return NULL;
}

/* The zone for a text, from the cache or newly opened; "local" is opened for
 * each call, so that a change of TZ is seen. Returns a new reference to a
 * capsule, or NULL with an exception set. The GIL is held. */
static PyObject *zone_for(PyObject *text) {
    Py_ssize_t size = 0;
    const char *utf8 = PyUnicode_AsUTF8AndSize(text, &size);
    PyObject *capsule;
    dunmoral_zone *zone = NULL;
    int status;
    if (!utf8) return NULL;
    if (strlen(utf8) != (size_t)size) return raise_status(DUNMORAL_ERROR_NOT_A_ZONE_NAME, "a NUL character");
    capsule = PyDict_GetItemWithError(zone_cache, text);
    if (capsule) {
        Py_INCREF(capsule);
        return capsule;
    }
    if (PyErr_Occurred()) return NULL;
    Py_BEGIN_ALLOW_THREADS
    status = dunmoral_zone_open(utf8, &zone);
    Py_END_ALLOW_THREADS
    if (status != DUNMORAL_OK) {
        PyObject *shown = PyObject_Repr(text);
        const char *about = shown ? PyUnicode_AsUTF8AndSize(shown, NULL) : NULL;
        raise_status(status, about);
        Py_XDECREF(shown);
        return NULL;
    }
    capsule = PyCapsule_New(zone, "dunmoral.zone", close_zone_capsule);
    if (!capsule) {
        dunmoral_zone_close(zone);
        return NULL;
    }
    /* Only the database's names are kept (some hundreds, each a file read
     * once); offsets and scales cost nothing to open. */
    if (strcmp(utf8, "local") != 0 && utf8[0] != '+' && utf8[0] != '-' &&
        PyDict_SetItem(zone_cache, text, capsule) != 0) {
        Py_DECREF(capsule);
        return NULL;
    }
    return capsule;
}

static PyObject *reading_tuple(const dunmoral_reading *r) {
    return Py_BuildValue("(iiiiiiisiLii)", r->year, r->month, r->day, r->hour, r->minute, r->second,
                         r->offset_seconds, r->abbreviation, r->calendar, (long long)r->day_number,
                         r->second_of_day, r->scale);
}

/* One record: (event, id, name, year, jde, delta_t or None, longitude,
 * distance_au, posix_seconds or None, utc reading or None, local reading,
 * uncertainty_s or None). The uncertainty is the library's for the record's
 * clock (a zone's is UTC's), in the true model only: true is 0 for the mean
 * model's records. */
static PyObject *record_tuple(const dunmoral_event_record *record, int language, int true_model) {
    const char *id = "", *name = "";
    double seconds = 0;
    PyObject *delta_t, *posix, *utc, *local, *uncertainty, *tuple;
    dunmoral_event_id(record->event, &id);
    dunmoral_event_name(record->event, language, &name);
    delta_t = record->has_delta_t ? PyFloat_FromDouble(record->delta_t) : (Py_INCREF(Py_None), Py_None);
    posix = record->has_utc ? PyLong_FromLongLong(record->posix_seconds) : (Py_INCREF(Py_None), Py_None);
    utc = record->has_utc ? reading_tuple(&record->utc) : (Py_INCREF(Py_None), Py_None);
    local = reading_tuple(&record->local);
    uncertainty = true_model && dunmoral_event_uncertainty(record->event, record->jde_tt, record->local.scale,
                                                           &seconds) == DUNMORAL_OK
                      ? PyFloat_FromDouble(seconds)
                      : (Py_INCREF(Py_None), Py_None);
    if (!delta_t || !posix || !utc || !local || !uncertainty) {
        tuple = NULL;
    } else {
        tuple = Py_BuildValue("(issidOddOOOO)", record->event, id, name, record->year, record->jde_tt,
                              delta_t, record->longitude_deg, record->distance_au, posix, utc, local,
                              uncertainty);
    }
    Py_XDECREF(delta_t);
    Py_XDECREF(posix);
    Py_XDECREF(utc);
    Py_XDECREF(local);
    Py_XDECREF(uncertainty);
    return tuple;
}

static int groups_of(const char *kinds, uint32_t *groups) {
    const int status = dunmoral_parse_event_groups(kinds, groups);
    if (status != DUNMORAL_OK) {
        raise_status(status, NULL);
        return 0;
    }
    return 1;
}

PyDoc_STRVAR(year_events_doc,
             "year_events(year, kinds, model, zone, language) -> list of record tuples\n\n"
             "The events of a year in time order, as libdunmoral-seasons gives them.");

static PyObject *year_events(PyObject *self, PyObject *args) {
    int year, model, language, status;
    const char *kinds;
    PyObject *zone_text, *capsule, *list;
    uint32_t groups = 0;
    dunmoral_event_record records[MAX_YEAR_EVENTS];
    size_t count = 0, i;
    (void)self;
    if (!PyArg_ParseTuple(args, "isiUi", &year, &kinds, &model, &zone_text, &language)) return NULL;
    if (!groups_of(kinds, &groups)) return NULL;
    capsule = zone_for(zone_text);
    if (!capsule) return NULL;
    Py_BEGIN_ALLOW_THREADS
    status = dunmoral_year_events(year, groups, model,
                                  (const dunmoral_zone *)PyCapsule_GetPointer(capsule, "dunmoral.zone"),
                                  records, MAX_YEAR_EVENTS, &count);
    Py_END_ALLOW_THREADS
    Py_DECREF(capsule);
    if (status != DUNMORAL_OK) return raise_status(status, NULL);
    list = PyList_New((Py_ssize_t)count);
    if (!list) return NULL;
    for (i = 0; i < count; ++i) {
        PyObject *item = record_tuple(&records[i], language, model == DUNMORAL_MODEL_TRUE);
        if (!item) {
            Py_DECREF(list);
            return NULL;
        }
        PyList_SetItem(list, (Py_ssize_t)i, item);
    }
    return list;
}

PyDoc_STRVAR(next_event_doc,
             "next_event(posix_seconds, kinds, zone, language) -> record tuple\n\n"
             "The first event of the kinds whose UTC second is later than posix_seconds.");

static PyObject *next_event(PyObject *self, PyObject *args) {
    long long after;
    int language, status;
    const char *kinds;
    PyObject *zone_text, *capsule;
    uint32_t groups = 0;
    dunmoral_event_record record;
    (void)self;
    if (!PyArg_ParseTuple(args, "LsUi", &after, &kinds, &zone_text, &language)) return NULL;
    if (!groups_of(kinds, &groups)) return NULL;
    capsule = zone_for(zone_text);
    if (!capsule) return NULL;
    Py_BEGIN_ALLOW_THREADS
    status = dunmoral_next_event_after_posix(
        (int64_t)after, groups, (const dunmoral_zone *)PyCapsule_GetPointer(capsule, "dunmoral.zone"),
        &record);
    Py_END_ALLOW_THREADS
    Py_DECREF(capsule);
    if (status != DUNMORAL_OK) return raise_status(status, NULL);
    return record_tuple(&record, language, 1);
}

PyDoc_STRVAR(calendar_dates_doc,
             "calendar_dates(year, calendars) -> list of date tuples\n\n"
             "The calendar dates of a Gregorian year for a list of the command's --calendar words:\n"
             "(calendar, id, name, native_name, year, date_year, date_month, date_day,\n"
             "calendar_year, year_length_days, instant_jde, instant_utc_day_number,\n"
             "instant_utc_second_of_day, boundary_jde, boundary_utc_day_number,\n"
             "boundary_utc_second_of_day, margin_s, uncertainty_s, close, other_year,\n"
             "other_month, other_day).");

static PyObject *calendar_dates(PyObject *self, PyObject *args) {
    int year, status;
    const char *list;
    uint32_t calendars = 0;
    dunmoral_calendar_date dates[DUNMORAL_MAX_CALENDAR_DATES];
    int32_t count = 0, i;
    PyObject *result;
    (void)self;
    if (!PyArg_ParseTuple(args, "is", &year, &list)) return NULL;
    status = dunmoral_parse_calendars(list, &calendars);
    if (status != DUNMORAL_OK) return raise_status(status, NULL);
    Py_BEGIN_ALLOW_THREADS
    status = dunmoral_calendar_dates(year, calendars, dates, DUNMORAL_MAX_CALENDAR_DATES, &count);
    Py_END_ALLOW_THREADS
    if (status != DUNMORAL_OK) return raise_status(status, NULL);
    if (count > DUNMORAL_MAX_CALENDAR_DATES) count = DUNMORAL_MAX_CALENDAR_DATES; /* never: it is the most */
    result = PyList_New((Py_ssize_t)count);
    if (!result) return NULL;
    for (i = 0; i < count; ++i) {
        const dunmoral_calendar_date *d = &dates[i];
        PyObject *item = Py_BuildValue(
            "(ssssiiiiiidLidLiddiiii)", d->calendar, d->id, d->name, d->native_name, d->year, d->date_year,
            d->date_month, d->date_day, d->calendar_year, d->year_length_days, d->instant_jde_tt,
            (long long)d->instant_utc_day_number, d->instant_utc_second_of_day, d->boundary_jde_tt,
            (long long)d->boundary_utc_day_number, d->boundary_utc_second_of_day, d->margin_s, d->uncertainty_s,
            d->close, d->other_year, d->other_month, d->other_day);
        if (!item) {
            Py_DECREF(result);
            return NULL;
        }
        PyList_SetItem(result, (Py_ssize_t)i, item);
    }
    return result;
}

PyDoc_STRVAR(library_version_doc, "library_version() -> str: libdunmoral-seasons's version.");

static PyObject *library_version(PyObject *self, PyObject *unused) {
    (void)self;
    (void)unused;
    return PyUnicode_FromString(dunmoral_seasons_version());
}

static PyMethodDef methods[] = {
    {"year_events", year_events, METH_VARARGS, year_events_doc},
    {"next_event", next_event, METH_VARARGS, next_event_doc},
    {"calendar_dates", calendar_dates, METH_VARARGS, calendar_dates_doc},
    {"library_version", library_version, METH_NOARGS, library_version_doc},
    {NULL, NULL, 0, NULL}};

static struct PyModuleDef module = {PyModuleDef_HEAD_INIT, "dunmoral._dunmoral",
                                    "The bridge to libdunmoral-seasons.", -1, methods,
                                    NULL, NULL, NULL, NULL};

PyMODINIT_FUNC PyInit__dunmoral(void) {
    PyObject *m = PyModule_Create(&module);
    if (!m) return NULL;
    zone_cache = PyDict_New();
    if (!zone_cache || PyModule_AddObject(m, "_zones", zone_cache) != 0) {
        Py_XDECREF(zone_cache);
        Py_DECREF(m);
        return NULL;
    }
    Py_INCREF(zone_cache); /* the module holds one reference, this file another */
    return m;
}
