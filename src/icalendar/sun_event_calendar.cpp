#include "icalendar/sun_event_calendar.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "seasons/true_season.h"

namespace dunmoral::icalendar {
namespace {

// "0", "90", "187.5": the fewest decimals that read back as the longitude
// (0 <= L < 360); printf, as emscripten's library has no to_chars for double.
std::string LongitudeText(double longitudeDeg) {
    char text[64];
    for (int decimals = 0; decimals <= 20; ++decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, longitudeDeg);
        if (std::strtod(text, nullptr) == longitudeDeg) return text;
    }
    std::snprintf(text, sizeof text, "%.17g", longitudeDeg);
    return text;
}

// The apsides' accuracy against DE431 over 1600..2400 (see the README): the
// distance's extremum is flat, and the Moon moves the perihelion's by hours.
std::string ApsisText(const SunEventFacts& facts) {
    const bool perihelion = facts.quantity == events::EventQuantity::Perihelion;
    return std::string("True model: the instant of the Earth's ") + (perihelion ? "least" : "greatest") +
           " distance from the Sun (centre to centre, without light time), from the VSOP87 "
           "theory; over 1600..2400 " +
           (perihelion ? "99% of perihelia lie within 5 minutes" : "every aphelion lies within 2 minutes") +
           " of JPL's DE431 ephemeris, and the distance within 1e-6 au.";
}

std::string ModelText(const SunEventFacts& facts) {
    if (facts.quantity != events::EventQuantity::SolarLongitude) return ApsisText(facts);
    if (facts.model == SeasonModel::True) {
        std::string text = "True model: ";
        if (!std::isnan(facts.longitudeDeg)) {
            text += "the instant the Sun's apparent longitude reaches " +
                    LongitudeText(facts.longitudeDeg) + " degrees, ";
        }
        return text + "from the VSOP87 theory, " + TrueModelAccuracy(facts.year) +
               " (in TT). The UTC time also carries the uncertainty of Delta T, which "
               "grows before 1955.";
    }
    return "Mean model: Meeus's polynomial for the mean " + std::string(facts.name) +
           ", within about 20 minutes of the true instant from 1900 to 2100 and less "
           "accurate far from 2000.";
}

std::string Description(const SunEventFacts& facts) {
    if (facts.season.empty()) {
        return std::string(facts.name) + " in " + std::to_string(facts.year) + ". " + ModelText(facts);
    }
    return "The " + std::string(facts.name) + " of " + std::to_string(facts.year) + ", when " +
           std::string(facts.season) + " begins in the " + (facts.southern ? "southern" : "northern") +
           " hemisphere. " + ModelText(facts);
}

}  // namespace

std::string TrueModelAccuracy(std::int32_t year) {
    // Measured over every event of every year (see the README), rounded up;
    // DE431 itself serves as the truth.
    struct Band {
        std::int32_t first, last, seconds;
    };
    constexpr Band kBands[] = {{1600, 2400, 1},
                               {900, 3200, 2},
                               {-3000, 5000, 25},
                               {kTrueModelFirstYear, kTrueModelLastYear, 40}};
    for (const Band& band : kBands) {
        if (year >= band.first && year <= band.last) {
            return "within " + std::to_string(band.seconds) + " s of JPL's DE431 ephemeris in " +
                   std::to_string(band.first) + ".." + std::to_string(band.last);
        }
    }
    return "outside the years the true model answers for";
}

std::string SunCalendarName(bool southern, bool seasonsOnly) {
    return std::string(seasonsOnly ? "Seasons (" : "The Sun's year (") + (southern ? "south" : "north") + ")";
}

CalendarEvent SunCalendarEvent(const SunEventFacts& facts) {
    CalendarEvent event;
    event.uid = std::to_string(facts.year) + "-" + std::string(facts.id) + "@dunmoral";
    event.startUtc = facts.utc;
    event.summary = facts.seasonHeading.empty()
                        ? std::string(facts.name)
                        : std::string(facts.seasonHeading) + " begins (" + std::string(facts.name) + ")";
    event.description = Description(facts);
    return event;
}

}  // namespace dunmoral::icalendar
