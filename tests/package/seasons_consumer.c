/* A C program that links libdunmoral-seasons and asks for the mean March
 * equinox of 2000 in TT: 2000-03-20 07:26, as the report has it. */
#include <dunmoral_seasons.h>
#include <stdio.h>

int main(void) {
    dunmoral_season_instant instant;
    const int status = dunmoral_season_start(2000, DUNMORAL_MARCH_EQUINOX, DUNMORAL_MODEL_MEAN,
                                             DUNMORAL_SCALE_TT, &instant);
    if (status != DUNMORAL_OK) {
        fprintf(stderr, "%s\n", dunmoral_status_message(status));
        return 1;
    }
    if (instant.year != 2000 || instant.month != 3 || instant.day != 20 || instant.hour != 7 ||
        instant.minute != 26) {
        fprintf(stderr, "unexpected date and time\n");
        return 1;
    }
    puts("seasons consumer: March equinox 2000 as expected");
    return 0;
}
