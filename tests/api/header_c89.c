/* The public header compiles as C89 (-std=c90 -pedantic). */
#include <dunmoral_seasons.h>

int dunmoral_header_c89_check(void);
int dunmoral_header_c89_check(void) {
    dunmoral_season_instant instant;
    dunmoral_event_record record;
    dunmoral_zone *zone = 0;
    instant.second = 60;
    record.local.abbreviation[0] = '\0';
    return instant.second + DUNMORAL_MODEL_TRUE + (zone == 0) + record.local.abbreviation[0] +
           (int)DUNMORAL_GROUP_ALL;
}
