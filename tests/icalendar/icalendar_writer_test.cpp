// The iCalendar writer that the command, its dates and the page share.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "icalendar/icalendar_writer.h"
#include "icalendar/sun_event_calendar.h"

namespace dunmoral {
namespace {

TEST(IcsLines, FoldAt75OctetsAndEscapeText) {
    const std::string line(200, 'x');
    const std::string folded = icalendar::FoldContentLine(line);
    std::string unfolded;
    std::size_t start = 0;
    for (std::size_t end; (end = folded.find("\r\n", start)) != std::string::npos; start = end + 2) {
        const std::string piece = folded.substr(start, end - start);
        EXPECT_LE(piece.size(), 75u);
        unfolded += start == 0 ? piece : piece.substr(1);
    }
    EXPECT_EQ(start, folded.size());
    EXPECT_EQ(unfolded, line);
    EXPECT_EQ(icalendar::FoldContentLine(std::string(75, 'y')), std::string(75, 'y') + "\r\n");
    EXPECT_EQ(icalendar::EscapeText("a,b;c\\d\ne"), "a\\,b\\;c\\\\d\\ne");
}


// The day number of 2016-12-31, which ended in a leap second.
constexpr std::int64_t kLeapDay = 2457754;

TEST(IcsEvents, InstantsAllDayEventsAndEmptyDescriptions) {
    struct Case {
        icalendar::CalendarEvent event;
        std::string start;  // the DTSTART line
        bool hasDescription;
    };
    const Case cases[] = {
        {{"a@x", {kLeapDay, 86400}, false, "Leap", "d"}, "DTSTART:20161231T235959Z", true},
        {{"b@x", {kLeapDay, 3723}, true, "Day", ""}, "DTSTART;VALUE=DATE:20161231", false},
        {{"c@x", {1721426, 0}, false, "Year one", ""}, "DTSTART:00010101T000000Z", false},
    };
    for (const Case& c : cases) {
        std::string text;
        icalendar::AppendEvent(text, c.event, 0);
        EXPECT_EQ(text.rfind("BEGIN:VEVENT\r\nUID:" + c.event.uid + "\r\n"
                             "DTSTAMP:19700101T000000Z\r\n" + c.start + "\r\nSUMMARY:" +
                                 c.event.summary + "\r\n",
                             0),
                  0u)
            << text;
        EXPECT_EQ(text.find("DESCRIPTION:") != std::string::npos, c.hasDescription) << text;
        const std::string end = "TRANSP:TRANSPARENT\r\nEND:VEVENT\r\n";
        EXPECT_EQ(text.substr(text.size() - end.size()), end);
    }
}

TEST(IcsEvents, SunEventsWithAndWithoutASeason) {
    icalendar::SunEventFacts facts;
    facts.year = 2024;
    facts.id = "june-solstice";
    facts.name = "June solstice";
    facts.season = "winter";
    facts.seasonHeading = "Winter";
    facts.southern = true;
    facts.longitudeDeg = 90;
    icalendar::CalendarEvent event = icalendar::SunCalendarEvent(facts);
    EXPECT_EQ(event.uid, "2024-june-solstice@dunmoral");
    EXPECT_EQ(event.summary, "Winter begins (June solstice)");
    EXPECT_EQ(event.description.rfind("The June solstice of 2024, when winter begins in the "
                                      "southern hemisphere. True model: the instant the Sun's "
                                      "apparent longitude reaches 90 degrees, from",
                                      0),
              0u)
        << event.description;

    facts.id = "perihelion";
    facts.name = "Perihelion";
    facts.season = facts.seasonHeading = "";
    facts.quantity = events::EventQuantity::Perihelion;
    facts.longitudeDeg = std::nan("");
    event = icalendar::SunCalendarEvent(facts);
    EXPECT_EQ(event.uid, "2024-perihelion@dunmoral");
    EXPECT_EQ(event.summary, "Perihelion");
    EXPECT_EQ(event.description.rfind("Perihelion in 2024. True model: the instant of the Earth's "
                                      "least distance from the Sun",
                                      0),
              0u)
        << event.description;

    facts.id = "longitude-7.25";
    facts.name = "Solar longitude 7.25";
    facts.quantity = events::EventQuantity::SolarLongitude;
    facts.longitudeDeg = 7.25;
    event = icalendar::SunCalendarEvent(facts);
    EXPECT_NE(event.description.find("reaches 7.25 degrees"), std::string::npos) << event.description;
}

}  // namespace
}  // namespace dunmoral
