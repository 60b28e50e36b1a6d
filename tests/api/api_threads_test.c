/* libdunmoral-seasons from many threads at once, each in zones of its own
 * and in one zone they share: every answer is the one a single thread gets.
 * Run under ThreadSanitizer by the tsan preset. */
#include <dunmoral_seasons.h>

#include <pthread.h>
#include <stdio.h>
#include <string.h>

#define THREADS 8
#define ROUNDS 40

static const char *const zones[] = {"Europe/Berlin", "Australia/Sydney", "America/New_York",
                                    "+05:30", "UTC", "local", "Asia/Kathmandu", "TT"};
static dunmoral_zone *shared_zone;
static dunmoral_event_record expected[8][32];
static size_t expected_count[8];

/* The events of 2026 in one of the zones, into records. */
static int year_of(const dunmoral_zone *zone, dunmoral_event_record *records, size_t *count) {
    return dunmoral_year_events(2026, DUNMORAL_GROUP_ALL, DUNMORAL_MODEL_TRUE, zone, records, 32, count);
}

struct work {
    int first;
    int failed;
};

static void *worker(void *argument) {
    struct work *work = (struct work *)argument;
    const size_t first = (size_t)work->first;
    size_t round;
    for (round = 0; round < ROUNDS; ++round) {
        const size_t z = (first + round) % 8;
        dunmoral_zone *zone = NULL;
        dunmoral_event_record records[32], next;
        size_t count = 0;
        const int open = dunmoral_zone_open(zones[z], &zone);
        if (open != DUNMORAL_OK || year_of(zone, records, &count) != DUNMORAL_OK ||
            count != expected_count[z] || memcmp(records, expected[z], count * sizeof records[0]) != 0 ||
            year_of(shared_zone, records, &count) != DUNMORAL_OK ||
            memcmp(records, expected[0], count * sizeof records[0]) != 0 ||
            dunmoral_next_event_after_posix(1774017956, DUNMORAL_GROUP_SEASONS, zone, &next) != 0 ||
            next.posix_seconds != 1774017957) {
            work->failed = 1;
        }
        dunmoral_zone_close(zone);
    }
    return NULL;
}

int main(void) {
    pthread_t threads[THREADS];
    struct work works[THREADS];
    int failures = 0;
    size_t z;
    int t;
    for (z = 0; z < 8; ++z) {
        dunmoral_zone *zone = NULL;
        if (dunmoral_zone_open(zones[z], &zone) != DUNMORAL_OK ||
            year_of(zone, expected[z], &expected_count[z]) != DUNMORAL_OK) {
            fprintf(stderr, "api_threads_test: %s FAILED alone\n", zones[z]);
            return 1;
        }
        if (z == 0) shared_zone = zone;
        else dunmoral_zone_close(zone);
    }
    for (t = 0; t < THREADS; ++t) {
        works[t].first = t;
        works[t].failed = 0;
        if (pthread_create(&threads[t], NULL, worker, &works[t]) != 0) return 1;
    }
    for (t = 0; t < THREADS; ++t) {
        pthread_join(threads[t], NULL);
        failures |= works[t].failed;
    }
    dunmoral_zone_close(shared_zone);
    if (failures) {
        fprintf(stderr, "api_threads_test: answers FAILED to match\n");
        return 1;
    }
    puts("api_threads_test: all checks passed");
    return 0;
}
