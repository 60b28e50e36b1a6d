#include "seasons/season_instant.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "events/apsides.h"
#include "events/solar_longitude.h"
#include "seasons/true_season.h"

namespace dunmoral {
namespace {

bool Known(SeasonKind kind) {
    const auto k = static_cast<std::int32_t>(kind);
    return k >= 0 && k <= 3;
}
bool Known(SeasonModel model) { return model == SeasonModel::Mean || model == SeasonModel::True; }
bool Known(TimeScale scale) {
    return scale == TimeScale::TT || scale == TimeScale::UT1 || scale == TimeScale::UTC;
}
bool InYears(std::int32_t year, SeasonModel model, TimeScale scale) {
    const SeasonYearRange years = ModelYearRange(model, scale);
    return year >= years.firstYear && year <= years.lastYear;
}
bool ValidLongitude(double longitudeDeg) { return longitudeDeg >= 0.0 && longitudeDeg < 360.0; }

SeasonInstant InstantAt(double jdeTT, bool hasDeltaT, TimeScale scale) {
    const ClockReading clock = ReadClock(jdeTT, scale);
    return {jdeTT, hasDeltaT ? DeltaTSeconds(jdeTT) : 0.0, hasDeltaT, clock, CivilTimeOf(clock)};
}

// A true-model record from its instant; the year is in the model's range.
EventInstant TrueRecord(const events::EventRow* row, std::int32_t year, double jdeTT,
                        double longitudeDeg, double distanceAu, TimeScale scale) {
    return {row, year, InstantAt(jdeTT, true, scale), longitudeDeg, distanceAu};
}

}  // namespace

SeasonYearRange ModelYearRange(SeasonModel model, TimeScale scale) {
    if (model == SeasonModel::Mean && scale == TimeScale::TT) {
        return {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    }
    return {kTrueModelFirstYear, kTrueModelLastYear};
}

SeasonStatus ComputeSeasonInstant(std::int32_t year, SeasonKind kind, SeasonModel model,
                                  TimeScale scale, SeasonInstant& out) {
    if (!Known(kind) || !Known(model) || !Known(scale)) return SeasonStatus::BadArgument;
    if (!InYears(year, model, scale)) return SeasonStatus::YearOutOfRange;
    const double jdeTT =
        model == SeasonModel::True ? TrueSeasonJde(kind, year) : MeanSeasonJde(kind, year);
    out = InstantAt(jdeTT, InTrueModelRange(year), scale);
    return SeasonStatus::Ok;
}

SeasonStatus ComputeEventInstant(std::int32_t year, const events::EventRow& row, SeasonModel model,
                                 TimeScale scale, EventInstant& out) {
    if (!Known(model) || !Known(scale)) return SeasonStatus::BadArgument;
    if (row.seasonKind >= 0) {
        SeasonInstant season{};
        const SeasonStatus status =
            ComputeSeasonInstant(year, static_cast<SeasonKind>(row.seasonKind), model, scale, season);
        if (status != SeasonStatus::Ok) return status;
        const bool measured = InTrueModelRange(year);
        out = {&row, year, season, row.longitudeDeg,
               measured ? events::EarthSunDistanceAu(season.jdeTT) : std::nan("")};
        return SeasonStatus::Ok;
    }
    if (model != SeasonModel::True) return SeasonStatus::NotInModel;
    if (!InYears(year, model, scale)) return SeasonStatus::YearOutOfRange;
    if (row.quantity == events::EventQuantity::SolarLongitude) {
        if (!ValidLongitude(row.longitudeDeg)) return SeasonStatus::BadArgument;
        const double jde = events::LongitudeJdeOfYear(row.longitudeDeg, year);
        out = TrueRecord(&row, year, jde, row.longitudeDeg, events::EarthSunDistanceAu(jde), scale);
        return SeasonStatus::Ok;
    }
    events::Apsis apsis[2];
    const bool aphelion = row.quantity == events::EventQuantity::Aphelion;
    if (events::ApsidesOfYear(aphelion, year, apsis, 2) == 0) return SeasonStatus::NoEventInYear;
    out = TrueRecord(&row, year, apsis[0].jde, events::ApparentSolarLongitudeDeg(apsis[0].jde),
                     apsis[0].distanceAu, scale);
    return SeasonStatus::Ok;
}

SeasonStatus LongitudeInstant(std::int32_t year, double longitudeDeg, SeasonModel model,
                              TimeScale scale, EventInstant& out) {
    if (!Known(model) || !Known(scale) || !ValidLongitude(longitudeDeg)) return SeasonStatus::BadArgument;
    if (model != SeasonModel::True) return SeasonStatus::NotInModel;
    if (!InYears(year, model, scale)) return SeasonStatus::YearOutOfRange;
    const double jde = events::LongitudeJdeOfYear(longitudeDeg, year);
    out = TrueRecord(nullptr, year, jde, longitudeDeg, events::EarthSunDistanceAu(jde), scale);
    return SeasonStatus::Ok;
}

SeasonStatus YearEvents(std::int32_t year, std::uint32_t groups, SeasonModel model, TimeScale scale,
                        std::vector<EventInstant>& out) {
    return YearEvents(year, groups, {}, model, scale, out);
}

SeasonStatus YearEvents(std::int32_t year, std::uint32_t groups,
                        const std::vector<double>& longitudesDeg, SeasonModel model,
                        TimeScale scale, std::vector<EventInstant>& out) {
    if (!Known(model) || !Known(scale) || (groups & ~std::uint32_t{events::kAllGroups}) != 0) {
        return SeasonStatus::BadArgument;
    }
    for (const double longitudeDeg : longitudesDeg) {
        if (!ValidLongitude(longitudeDeg)) return SeasonStatus::BadArgument;
    }
    if (model == SeasonModel::Mean && ((groups & ~std::uint32_t{events::kSeasons}) != 0 || !longitudesDeg.empty())) {
        return SeasonStatus::NotInModel;
    }
    if (!InYears(year, model, scale)) return SeasonStatus::YearOutOfRange;
    std::vector<EventInstant> records;
    for (std::size_t i = 0; i < events::EventCount(); ++i) {
        const events::EventRow& row = events::EventAt(i);
        if ((row.groups & groups) == 0) continue;
        if (row.quantity == events::EventQuantity::SolarLongitude) {
            EventInstant record{};
            const SeasonStatus status = ComputeEventInstant(year, row, model, scale, record);
            if (status != SeasonStatus::Ok) return status;
            records.push_back(record);
            continue;
        }
        // An apsis: every one the year holds (see ComputeEventInstant).
        events::Apsis apsides[2];
        const bool aphelion = row.quantity == events::EventQuantity::Aphelion;
        const std::size_t count = events::ApsidesOfYear(aphelion, year, apsides, 2);
        for (std::size_t k = 0; k < count; ++k) {
            records.push_back(TrueRecord(&row, year, apsides[k].jde,
                                         events::ApparentSolarLongitudeDeg(apsides[k].jde),
                                         apsides[k].distanceAu, scale));
        }
    }
    for (const double longitudeDeg : longitudesDeg) {
        EventInstant record{};
        LongitudeInstant(year, longitudeDeg, model, scale, record);
        records.push_back(record);
    }
    // Time order; of records at one instant the first is kept, and catalogue
    // rows come before the longitudes asked for.
    std::stable_sort(records.begin(), records.end(), [](const EventInstant& a, const EventInstant& b) {
        return a.instant.jdeTT < b.instant.jdeTT;
    });
    records.erase(std::unique(records.begin(), records.end(),
                              [](const EventInstant& a, const EventInstant& b) {
                                  return a.instant.jdeTT == b.instant.jdeTT;
                              }),
                  records.end());
    out.swap(records);
    return SeasonStatus::Ok;
}

}  // namespace dunmoral
