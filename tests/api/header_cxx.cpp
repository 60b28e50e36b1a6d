// The public header compiles as C++ and declares C functions.
#include <dunmoral_seasons.h>

#include <type_traits>

static_assert(std::is_same_v<decltype(&dunmoral_season_start),
                             int (*)(int32_t, int32_t, int32_t, int32_t, dunmoral_season_instant*)>,
              "C declarations");
static_assert(std::is_same_v<decltype(&dunmoral_year_events),
                             int (*)(int32_t, uint32_t, int32_t, const dunmoral_zone*,
                                     dunmoral_event_record*, size_t, size_t*)>,
              "C declarations");
