// The catalogue of the Sun's yearly events, the solvers and the year rule:
// terms, other longitudes and apsides against a DE431 fixture
// (tools/de431_events.c), the year rule at its edges, and what YearEvents
// lists.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "events/apsides.h"
#include "events/event_catalogue.h"
#include "events/solar_longitude.h"
#include "seasons/season_instant.h"
#include "seasons/true_season.h"

namespace dunmoral {
namespace {

constexpr char kFixture[] =
#include "de431_events.inc"
    ;

constexpr double kMinutesPerDay = 1440.0;
constexpr double kSecondsPerDay = 86400.0;

// The limits the true model keeps against DE431 for any longitude.
double AllowedSeconds(std::int32_t year) {
    if (year >= 1900 && year <= 2100) return 1.0;
    if (year >= 1600 && year <= 2400) return 5.0;
    if (year >= 1000 && year <= 3000) return 10.0;
    return 60.0;
}

struct FixtureLine {
    char kind;  // 'L' a longitude, 'P' perihelion, 'A' aphelion
    std::int32_t year;
    double longitudeDeg;  // 'L' only
    double jde;
    double distanceAu;  // 'P' and 'A' only
};

std::vector<FixtureLine> ReadFixture() {
    std::vector<FixtureLine> lines;
    std::istringstream in(kFixture);
    for (std::string text; std::getline(in, text);) {
        if (text.empty() || text[0] == '#') continue;
        std::istringstream fields(text);
        FixtureLine line{};
        fields >> line.kind >> line.year;
        if (line.kind == 'L') fields >> line.longitudeDeg >> line.jde;
        else fields >> line.jde >> line.distanceAu;
        lines.push_back(line);
    }
    return lines;
}

TEST(EventCatalogue, TermsInTheYearsOrderThenTheApsides) {
    std::set<std::string> ids;
    for (std::size_t i = 0; i < events::EventCount(); ++i) {
        const events::EventRow& row = events::EventAt(i);
        EXPECT_TRUE(ids.insert(row.id).second) << row.id;
        EXPECT_EQ(events::FindEvent(row.id), &row);
        if (i < 24) {
            EXPECT_EQ(row.quantity, events::EventQuantity::SolarLongitude);
            EXPECT_EQ(row.longitudeDeg, std::fmod(285.0 + 15.0 * static_cast<double>(i), 360.0)) << row.id;
            const bool quarter = std::fmod(row.longitudeDeg, 90.0) == 45.0;
            EXPECT_EQ((row.groups & events::kCrossQuarter) != 0, quarter) << row.id;
            for (int language = 0; language < events::kNameLanguages; ++language) {
                EXPECT_FALSE(events::EventName(row, static_cast<events::NameLanguage>(language)).empty());
            }
        } else {
            EXPECT_EQ(row.groups, std::uint32_t{events::kApsides});
            EXPECT_TRUE(std::isnan(row.longitudeDeg));
            EXPECT_EQ(events::EventName(row, events::NameLanguage::Japanese), row.names[0]);
        }
    }
    EXPECT_EQ(events::EventCount(), 26u);
    EXPECT_EQ(events::FindEvent("Lichun"), nullptr);
    for (const SeasonKind kind : kSeasonKinds) {
        const events::EventRow& row = events::SeasonEvent(kind);
        EXPECT_EQ(row.seasonKind, static_cast<int>(kind));
        EXPECT_EQ(row.longitudeDeg, 90.0 * static_cast<int>(kind));
        EXPECT_EQ(row.groups, std::uint32_t{events::kSeasons | events::kTerms});
    }
    EXPECT_EQ(events::EventName(events::SeasonEvent(SeasonKind::Winter), events::NameLanguage::SimplifiedChinese),
              "冬至");
    EXPECT_EQ(events::EventName(*events::FindEvent("lichun"), events::NameLanguage::Pinyin), "Lìchūn");
    EXPECT_EQ(events::EventName(*events::FindEvent("lichun"), static_cast<events::NameLanguage>(9)),
              "Spring Commences");
}

TEST(EventCatalogue, ParsesTheEventsWords) {
    struct Case {
        const char* list;
        bool ok;
        std::uint32_t groups;
    };
    const Case cases[] = {
        {"seasons", true, events::kSeasons},
        {"terms,apsides", true, events::kTerms | events::kApsides},
        {"cross-quarter", true, events::kCrossQuarter},
        {"all", true, events::kAllGroups},
        {"seasons,seasons", true, events::kSeasons},
        {"", false, 0},
        {"foo", false, 0},
        {",,", false, 0},
        {"seasons,", false, 0},
        {",terms", false, 0},
        {"Seasons", false, 0},
        {"terms\x1b[2J", false, 0},
    };
    for (const Case& c : cases) {
        std::uint32_t groups = 99;
        std::string error;
        EXPECT_EQ(events::ParseEventGroups(c.list, groups, error), c.ok) << c.list;
        EXPECT_EQ(groups, c.ok ? c.groups : 99u) << c.list;
        EXPECT_EQ(error.empty(), c.ok) << c.list;
        EXPECT_EQ(error.find('\x1b'), std::string::npos) << c.list;
    }
}

TEST(SolarEvents, LongitudesWithinTheirLimitsOfDe431) {
    int checked = 0;
    for (const FixtureLine& line : ReadFixture()) {
        if (line.kind != 'L') continue;
        ++checked;
        const double jde = events::LongitudeJdeOfYear(line.longitudeDeg, line.year);
        EXPECT_LE(std::fabs(jde - line.jde) * kSecondsPerDay, AllowedSeconds(line.year))
            << line.year << " at " << line.longitudeDeg;
        // The search from an instant finds the same one.
        EXPECT_EQ(events::SolarLongitudeJdeAfter(line.longitudeDeg, line.jde - 200.0), jde);
        // A term's row gives the same instant.
        for (std::size_t i = 0; i < 24; ++i) {
            if (events::EventAt(i).longitudeDeg != line.longitudeDeg) continue;
            EventInstant out{};
            ASSERT_EQ(ComputeEventInstant(line.year, events::EventAt(i), SeasonModel::True,
                                          TimeScale::TT, out), SeasonStatus::Ok);
            EXPECT_EQ(out.instant.jdeTT, jde);
            EXPECT_EQ(out.year, line.year);
        }
    }
    EXPECT_GT(checked, 0);
}

TEST(SolarEvents, ApsidesWithinTheirLimitsOfDe431) {
    // Years whose perihelion is so flat that DE431 itself fixes it only to
    // tens of minutes (the full check tests them by DE431's distance).
    const std::set<std::int32_t> flat = {1721, 1927, 2190};
    int checked = 0;
    for (const FixtureLine& line : ReadFixture()) {
        if (line.kind == 'L') continue;
        ++checked;
        const events::EventRow& row = *events::FindEvent(line.kind == 'P' ? "perihelion" : "aphelion");
        EventInstant out{};
        ASSERT_EQ(ComputeEventInstant(line.year, row, SeasonModel::True, TimeScale::TT, out),
                  SeasonStatus::Ok) << line.year;
        const double minutes = std::fabs(out.instant.jdeTT - line.jde) * kMinutesPerDay;
        const bool near = line.year >= 1600 && line.year <= 2400;
        const double allowed = !near ? 30.0 : line.kind == 'A' ? 2.0 : flat.count(line.year) ? 60.0 : 5.0;
        EXPECT_LE(minutes, allowed) << line.kind << " " << line.year;
        EXPECT_LE(std::fabs(out.distanceAu - line.distanceAu), near ? 1e-6 : 1e-5) << line.year;
    }
    EXPECT_GT(checked, 0);
}

// Terms within three minutes of midnight in Beijing (UTC+8), 1950..2050,
// where a table that is seconds out puts the term on the wrong day: DE431's
// instant (swe_solcross) read on this model's UTC clock, and this model's
// within a second of it on the same day.
TEST(SolarEvents, TermsAtBeijingMidnightOnTheirDay) {
    struct Case {
        std::int32_t year;
        const char* id;
        std::int32_t month, day, hour, minute, second;  // in Beijing
    };
    const Case cases[] = {
        {1950, "guyu", 4, 20, 23, 59, 5},
        {1951, "december-solstice", 12, 23, 0, 0, 1},
        {1979, "dahan", 1, 20, 23, 59, 54},
        {1982, "xiaohan", 1, 6, 0, 2, 34},
        {1984, "dashu", 7, 22, 23, 58, 12},
        {2008, "xiaoman", 5, 21, 0, 0, 53},
        {2014, "jingzhe", 3, 6, 0, 2, 15},
        {2021, "december-solstice", 12, 21, 23, 59, 18},
    };
    constexpr std::int32_t kBeijingSeconds = 8 * 3600;
    for (const Case& c : cases) {
        EventInstant out{};
        ASSERT_EQ(ComputeEventInstant(c.year, *events::FindEvent(c.id), SeasonModel::True, TimeScale::UTC, out),
                  SeasonStatus::Ok);
        const CivilTime beijing = CivilTimeAtOffset(out.instant.clock, kBeijingSeconds);
        EXPECT_EQ(beijing.date.year, c.year) << c.id;
        EXPECT_EQ(beijing.date.month, c.month) << c.year << " " << c.id;
        EXPECT_EQ(beijing.date.day, c.day) << c.year << " " << c.id;
        const int seconds = beijing.hour * 3600 + beijing.minute * 60 + beijing.second;
        EXPECT_NEAR(seconds, c.hour * 3600 + c.minute * 60 + c.second, 1) << c.year << " " << c.id;
    }
}

TEST(SolarEvents, TheYearRuleAtItsEdges) {
    struct Case {
        std::int32_t year;
        const char* id;
        std::int32_t civilYear, month, day;  // TT, in the calendar of the day
    };
    const Case cases[] = {
        {1800, "perihelion", 1800, 1, 1},
        {1801, "perihelion", 1800, 12, 31},  // after the 1800 December solstice
        {5000, "perihelion", 5000, 2, 24},   // the perihelion has moved to February
        {-3000, "perihelion", -3001, 11, 3},  // and, in the Julian calendar, to November before
        {2024, "xiaohan", 2024, 1, 5},
        {2024, "december-solstice", 2024, 12, 21},
    };
    for (const Case& c : cases) {
        EventInstant out{};
        ASSERT_EQ(ComputeEventInstant(c.year, *events::FindEvent(c.id), SeasonModel::True, TimeScale::TT, out),
                  SeasonStatus::Ok) << c.year << " " << c.id;
        EXPECT_EQ(out.year, c.year);
        EXPECT_EQ(out.instant.civil.date.year, c.civilYear) << c.year << " " << c.id;
        EXPECT_EQ(out.instant.civil.date.month, c.month) << c.year << " " << c.id;
        EXPECT_EQ(out.instant.civil.date.day, c.day) << c.year << " " << c.id;
        EXPECT_GT(out.instant.jdeTT, TrueSeasonJde(SeasonKind::Winter, c.year - 1));
        EXPECT_LE(out.instant.jdeTT, TrueSeasonJde(SeasonKind::Winter, c.year));
    }
    // About 1173..1300 the perihelion passes the December solstice: a year
    // may hold none, the next two.
    EventInstant out{};
    EXPECT_EQ(ComputeEventInstant(1173, *events::FindEvent("perihelion"), SeasonModel::True,
                                  TimeScale::TT, out), SeasonStatus::NoEventInYear);
    std::vector<EventInstant> records;
    ASSERT_EQ(YearEvents(1174, events::kApsides, SeasonModel::True, TimeScale::TT, records), SeasonStatus::Ok);
    EXPECT_EQ(records.size(), 3u);
}

TEST(SolarEvents, YearsFollowEachOtherWithoutGapOrOverlap) {
    double last = -INFINITY;
    for (std::int32_t year = 1799; year <= 1802; ++year) {
        std::vector<EventInstant> records;
        ASSERT_EQ(YearEvents(year, events::kAllGroups, SeasonModel::True, TimeScale::UTC, records),
                  SeasonStatus::Ok);
        ASSERT_EQ(records.size(), 26u);
        EXPECT_EQ(std::string(records.back().event->id), "december-solstice");
        for (const EventInstant& record : records) {
            EXPECT_GT(record.instant.jdeTT, last) << year << " " << record.event->id;
            last = record.instant.jdeTT;
            EXPECT_EQ(record.year, year);
            EXPECT_GT(record.distanceAu, 0.98);
            EXPECT_LT(record.distanceAu, 1.02);
        }
    }
}

TEST(SolarEvents, YearEventsKeepsEachInstantOnce) {
    std::vector<EventInstant> records;
    ASSERT_EQ(YearEvents(2024, events::kSeasons, {90.0, 7.5, 7.5}, SeasonModel::True, TimeScale::TT,
                         records), SeasonStatus::Ok);
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0].event, &events::SeasonEvent(SeasonKind::Spring));
    EXPECT_EQ(records[1].event, nullptr);
    EXPECT_EQ(records[1].longitudeDeg, 7.5);
    EXPECT_EQ(records[2].event, &events::SeasonEvent(SeasonKind::Summer));
    for (const EventInstant& record : records) {
        if (record.event == nullptr) continue;
        SeasonInstant season{};
        ASSERT_EQ(ComputeSeasonInstant(2024, static_cast<SeasonKind>(record.event->seasonKind),
                                       SeasonModel::True, TimeScale::TT, season), SeasonStatus::Ok);
        EXPECT_EQ(record.instant.jdeTT, season.jdeTT);
    }
}

TEST(SolarEvents, StatusesOfWhatNoModelAnswers) {
    struct Case {
        std::int32_t year;
        std::uint32_t groups;
        std::vector<double> longitudesDeg;
        SeasonModel model;
        SeasonStatus status;
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {-1000000, events::kSeasons, {}, SeasonModel::Mean, SeasonStatus::Ok},
        {2024, events::kTerms, {}, SeasonModel::Mean, SeasonStatus::NotInModel},
        {2024, events::kSeasons, {45.0}, SeasonModel::Mean, SeasonStatus::NotInModel},
        {2024, 16, {}, SeasonModel::True, SeasonStatus::BadArgument},
        {2024, events::kSeasons, {360.0}, SeasonModel::True, SeasonStatus::BadArgument},
        {2024, events::kSeasons, {-1.0}, SeasonModel::True, SeasonStatus::BadArgument},
        {2024, events::kSeasons, {nan}, SeasonModel::True, SeasonStatus::BadArgument},
        {2024, events::kSeasons, {}, static_cast<SeasonModel>(7), SeasonStatus::BadArgument},
        {kTrueModelLastYear + 1, events::kTerms, {}, SeasonModel::True, SeasonStatus::YearOutOfRange},
        {kTrueModelFirstYear, events::kAllGroups, {}, SeasonModel::True, SeasonStatus::Ok},
        {kTrueModelLastYear, events::kAllGroups, {359.9}, SeasonModel::True, SeasonStatus::Ok},
    };
    for (const Case& c : cases) {
        std::vector<EventInstant> records;
        EXPECT_EQ(YearEvents(c.year, c.groups, c.longitudesDeg, c.model, TimeScale::TT, records), c.status)
            << c.year << " " << c.groups;
        EXPECT_EQ(records.empty(), c.status != SeasonStatus::Ok);
    }
    EventInstant out{};
    EXPECT_EQ(LongitudeInstant(2024, 400.0, SeasonModel::True, TimeScale::TT, out), SeasonStatus::BadArgument);
    EXPECT_EQ(ComputeEventInstant(2024, *events::FindEvent("aphelion"), SeasonModel::Mean, TimeScale::TT, out),
              SeasonStatus::NotInModel);
}

TEST(SolarEvents, SearchFromAnInstant) {
    const double nan = std::nan("");
    const double solstice = TrueSeasonJde(SeasonKind::Summer, 2024);
    struct Case {
        double longitudeDeg, afterJde, expected;
    };
    const Case cases[] = {
        {90.0, solstice - 1.0, solstice},
        {90.0, solstice, TrueSeasonJde(SeasonKind::Summer, 2025)},  // later than, not at
        {90.0, solstice - 365.0, solstice},
        {0.0, TrueSeasonJde(SeasonKind::Spring, kTrueModelFirstYear) - 30.0,
         TrueSeasonJde(SeasonKind::Spring, kTrueModelFirstYear)},
        {270.0, TrueSeasonJde(SeasonKind::Winter, kTrueModelLastYear), nan},
        {360.0, solstice, nan},
        {-0.5, solstice, nan},
        {nan, solstice, nan},
        {90.0, INFINITY, nan},
        {90.0, 1e300, nan},
        {90.0, -1e300, nan},
    };
    for (const Case& c : cases) {
        const double jde = events::SolarLongitudeJdeAfter(c.longitudeDeg, c.afterJde);
        if (std::isnan(c.expected)) EXPECT_TRUE(std::isnan(jde)) << c.longitudeDeg << " " << c.afterJde;
        else EXPECT_EQ(jde, c.expected) << c.longitudeDeg << " " << c.afterJde;
    }
    // Every longitude is reached once a year, in the year's order.
    double previous = solstice;
    for (double longitudeDeg = 90.5; longitudeDeg < 450.0; longitudeDeg += 12.25) {
        const double jde = events::SolarLongitudeJdeAfter(std::fmod(longitudeDeg, 360.0), previous);
        EXPECT_GT(jde, previous);
        EXPECT_LT(jde - previous, 14.0) << longitudeDeg;
        EXPECT_NEAR(std::remainder(events::ApparentSolarLongitudeDeg(jde) - longitudeDeg, 360.0), 0.0, 1e-4);
        previous = jde;
    }
}

}  // namespace
}  // namespace dunmoral
