#include "next_season.h"
#include "terminal_quote.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <vector>

#include "astro/proleptic_gregorian.h"
#include "line_ends.h"
#include "season_formats.h"
#include "seasons/true_season.h"
#include "zone/utc_offset.h"

namespace dunmoral::cli {
namespace {

// The decimal number of digits characters at text[at], or -1.
int Digits(std::string_view text, std::size_t at, std::size_t digits) {
    if (at + digits > text.size()) return -1;
    int value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool IsLater(const ClockReading& a, const ClockReading& b) {
    return a.dayNumber != b.dayNumber ? a.dayNumber > b.dayNumber : a.secondOfDay > b.secondOfDay;
}

// Whether UTC day dayNumber ends in a leap second, 23:59:60, by the table
// UTC follows: the next day's entry adds a second.
bool EndsInLeapSecond(std::int64_t dayNumber) {
    const std::vector<LeapSecondEntry>& entries = ActiveLeapSecondTable().entries;
    for (std::size_t i = 1; i < entries.size(); ++i) {
        if (entries[i].dayNumber == dayNumber + 1) {
            return entries[i].taiMinusUtc > entries[i - 1].taiMinusUtc;
        }
    }
    return false;
}

std::string Count(std::int64_t value, const char* unit) {
    return std::to_string(value) + " " + unit + (value == 1 ? "" : "s");
}

}  // namespace

bool ParseDateTime(std::string_view text, ClockReading& utc, std::string& error) {
    error = QuoteForTerminal(text) +
            " is not a date and time such as 2026-03-20T12:00Z or 2026-03-20T13:00:00+01:00";
    const int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    const int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2);
    if (year < 0 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != 't') ||
        text[13] != ':') {
        return false;
    }
    std::size_t at = 16;
    int second = 0;
    if (at < text.size() && text[at] == ':') {
        second = Digits(text, at + 1, 2);
        if (second < 0 || second > 60) return false;
        at += 3;
        if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
            const std::size_t start = ++at;
            while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
            if (at == start) return false;
        }
    }
    const std::string_view zone = text.substr(at);
    std::int32_t offset = 0;
    if (zone != "Z" && zone != "z" &&
        (zone.size() != 6 || ParseUtcOffset(zone, offset) != UtcOffsetParse::Ok)) {
        return false;
    }
    const GregorianDate date{year, month, day};
    const std::int64_t dayNumber = GregorianDayNumber(date);
    if (GregorianDateOfDay(dayNumber).day != day) return false;  // past the month's end
    if (second < 60) {
        utc = ReadingAtOffset({dayNumber, hour * 3600 + minute * 60 + second}, -offset);
    } else {
        // Second 60, as ISO 8601 and RFC 3339 allow: where UTC has a leap
        // second then, it is that second (23:59:60 UTC, secondOfDay 86400);
        // elsewhere the second after :59, the next minute's :00, so that a
        // reading such as a clock's or a log's still means an instant.
        const ClockReading last = ReadingAtOffset({dayNumber, hour * 3600 + minute * 60 + 59}, -offset);
        utc = last.secondOfDay == 86399 && EndsInLeapSecond(last.dayNumber)
                  ? ClockReading{last.dayNumber, 86400}
                  : ReadingAtOffset(last, 1);
    }
    error.clear();
    return true;
}

ClockReading NowUtc() { return ReadingOfPosixSeconds(static_cast<std::int64_t>(std::time(nullptr))); }

bool FindNextSeasons(const SeasonSettings& settings, const ClockReading& after, std::int32_t count,
                     std::vector<NextSeason>& next, std::string& error) {
    // The years are taken in turn from the one before the instant's, which
    // may hold the next start wherever the calendar year begins; each year's
    // starts come after the year before's.
    const std::int64_t year = GregorianDateOfDay(after.dayNumber).year;
    const std::string years = std::to_string(kTrueModelFirstYear) + ".." + std::to_string(kTrueModelLastYear);
    if (year < kTrueModelFirstYear || year > kTrueModelLastYear) {
        error = "that instant lies outside the years " + years + ", where events are computed";
        return false;
    }
    next.clear();
    for (std::int64_t candidate = std::max<std::int64_t>(year - 1, kTrueModelFirstYear);
         next.size() < static_cast<std::size_t>(count); ++candidate) {
        if (candidate > kTrueModelLastYear) {
            error = "the next " + std::to_string(count) + " events run past the years " + years +
                    ", where events are computed";
            return false;
        }
        std::vector<SeasonRecord> records;
        if (!MakeYearRecords(settings, static_cast<std::int32_t>(candidate), records)) continue;
        std::vector<NextSeason> starts;
        for (const SeasonRecord& record : records) {
            const ClockReading utc = ReadClock(record.instant.jdeTT, TimeScale::UTC);
            if (!IsLater(utc, after)) continue;
            starts.push_back({record, PosixSecondsOf(utc) - PosixSecondsOf(after)});
        }
        std::sort(starts.begin(), starts.end(), [](const NextSeason& a, const NextSeason& b) {
            return a.secondsUntil < b.secondsUntil;
        });
        for (const NextSeason& start : starts) {
            if (next.size() < static_cast<std::size_t>(count)) next.push_back(start);
        }
    }
    return true;
}

std::string TimeLeftInWords(std::int64_t seconds) {
    struct Unit {
        std::int64_t seconds;
        const char* name;
    };
    constexpr Unit kUnits[] = {{86400, "day"}, {3600, "hour"}, {60, "minute"}, {1, "second"}};
    for (std::size_t i = 0; i + 1 < std::size(kUnits); ++i) {
        if (seconds < kUnits[i].seconds) continue;
        const std::int64_t second = seconds % kUnits[i].seconds / kUnits[i + 1].seconds;
        return "in " + Count(seconds / kUnits[i].seconds, kUnits[i].name) +
               (second == 0 ? "" : " " + Count(second, kUnits[i + 1].name));
    }
    return "in " + Count(seconds, "second");
}

void WriteNextSeasons(OutputBuffer& out, const SeasonSettings& settings,
                      const std::vector<NextSeason>& next, bool inArray) {
    if (settings.format == OutputFormat::Csv) {
        Append(out, CsvHeader());
        Append(out, ",seconds_until\r\n");
    }
    if (settings.format == OutputFormat::Json && inArray) Append(out, "[");
    bool first = true;
    for (const NextSeason& start : next) {
        const std::string until = std::to_string(start.secondsUntil);
        switch (settings.format) {
            case OutputFormat::Csv:
                WriteCsvFields(out, settings, start.record);
                Append(out, "," + until + "\r\n");
                break;
            case OutputFormat::Json:
                WriteJsonMembers(out, settings, start.record, !inArray ? "" : first ? "\n" : ",\n");
                Append(out, ",\"seconds_until\":" + until + "}");
                break;
            case OutputFormat::Text:
            case OutputFormat::Ics:
                if (!first) Append(out, kPlatformLineEnd);
                WriteTextBlock(out, settings, start.record);
                Append(out, "Begins " + TimeLeftInWords(start.secondsUntil));
                Append(out, kPlatformLineEnd);
                break;
        }
        first = false;
    }
    if (settings.format == OutputFormat::Json) Append(out, inArray ? "\n]\n" : "\n");
}

}  // namespace dunmoral::cli
