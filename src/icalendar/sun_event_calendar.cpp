#include "icalendar/sun_event_calendar.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "seasons/true_season.h"
#include "uncertainty/instant_uncertainty.h"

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

// "The UTC time may be off by up to 1.7 s": the instant's uncertainty in UTC,
// rounded up (to the tenth below 10 s, to the second above), so that the
// text never claims more than the figure.
std::string UncertaintyText(const SunEventFacts& facts) {
    const bool apsis = facts.quantity != events::EventQuantity::SolarLongitude;
    const double seconds = uncertainty::InstantUncertaintySeconds(
        facts.jdeTT, TimeScale::UTC,
        apsis ? uncertainty::InstantKind::Apsis : uncertainty::InstantKind::SolarLongitude);
    if (!std::isfinite(seconds)) return "";
    char text[64];
    if (seconds < 10.0) {
        std::snprintf(text, sizeof text, "%.1f", std::ceil(seconds * 10.0) / 10.0);
    } else {
        std::snprintf(text, sizeof text, "%.0f", std::ceil(seconds));
    }
    return std::string(" The UTC time may be off by up to ") + text +
           " s: the model's largest error against JPL's DE431 ephemeris in that century, "
           "plus twice the standard error of Delta T.";
}

std::string ModelText(const SunEventFacts& facts) {
    if (facts.model != SeasonModel::True) {
        return "Mean model: Meeus's polynomial for the mean " + std::string(facts.name) +
               ", within about 20 minutes of the true instant from 1900 to 2100 and less "
               "accurate far from 2000.";
    }
    std::string text = "True model: ";
    if (facts.quantity != events::EventQuantity::SolarLongitude) {
        const bool perihelion = facts.quantity == events::EventQuantity::Perihelion;
        text += std::string("the instant of the Earth's ") + (perihelion ? "least" : "greatest") +
                " distance from the Sun (centre to centre, without light time), ";
    } else if (!std::isnan(facts.longitudeDeg)) {
        text += "the instant the Sun's apparent longitude reaches " + LongitudeText(facts.longitudeDeg) +
                " degrees, ";
    }
    return text + "from the VSOP87 theory." + UncertaintyText(facts);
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
