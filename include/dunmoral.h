/*
 * Dunmoral: when the seasons begin.
 *
 * SeasonYear(year) returns the date and clock time of the mean March equinox,
 * June solstice, September equinox and December solstice of a year, as
 * NUL-terminated UTF-16 text with CR LF line ends:
 *
 *     Spring\r\nDate: 2000-03-20\r\nTime: 07:26\r\n\r\n
 *     Summer\r\n...            (and so on for Autumn and Winter)
 *
 * The year is astronomical (0 is the year before 1); every int32_t is valid.
 * Dates are Julian up to 1752-09-02 and Gregorian from 1752-09-14, with
 * historical year numbers (no year zero). Times are mean instants in
 * dynamical time (TT): no Delta T, no time zone.
 *
 * The text belongs to the library and stays valid until the same thread calls
 * SeasonYear again; each thread has its own. Do not free or modify it.
 */
#ifndef DUNMORAL_H
#define DUNMORAL_H

#include <stdint.h>

#ifdef __cplusplus
#define DUNMORAL_LINKAGE extern "C"
#else
#include <uchar.h>
#define DUNMORAL_LINKAGE extern
#endif

#if defined(_WIN32)
/* The DLL's module-definition file names its one export. */
#if defined(DUNMORAL_BUILDING_LIBRARY)
#define DUNMORAL_API DUNMORAL_LINKAGE
#else
#define DUNMORAL_API DUNMORAL_LINKAGE __declspec(dllimport)
#endif
#else
#define DUNMORAL_API DUNMORAL_LINKAGE __attribute__((visibility("default")))
#endif

DUNMORAL_API const char16_t* SeasonYear(int32_t year);

#endif /* DUNMORAL_H */
