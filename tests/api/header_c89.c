/* The public header compiles as C89 (-std=c90 -pedantic). */
#include <dunmoral_seasons.h>

int dunmoral_header_c89_check(void);
int dunmoral_header_c89_check(void) {
    dunmoral_season_instant instant;
    instant.second = 60;
    return instant.second + DUNMORAL_MODEL_TRUE;
}
