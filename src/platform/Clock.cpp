/*
 * Gives the game its UTC time, read from the system clock or computed as a start moment plus the
 * world's unscaled time, and converts moments to and from ISO 8601 text. A null world_ is what
 * selects the system clock in Now(), which UnixSeconds builds on. Parsing and formatting both
 * count days from 1970-01-01, so their two calendar conversions must stay exact inverses.
 */
#include "platform/Clock.h"

#include <cctype>
#include <cstdio>

namespace brivex {
namespace {

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
long long DaysFromCivil(int y, unsigned m, unsigned d) {
    // The year is counted from March, which puts the leap day at its very end; January and
    // February therefore belong to the year before.
    y -= m <= 2;
    // Integer division rounds toward zero, so a negative year is first shifted by 399 to round
    // down: year -1 falls in era -1, not 0.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year, from 0: 1 March gives 2 / 5 = 0, 1 April gives 155 / 5 = 31,
    // and 1 January gives 1532 / 5 = 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years hold 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01, which
    // therefore comes out as 0.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

// Reads exactly n digits at pos.
bool Digits(const std::string& s, size_t& pos, size_t n, int& out) {
    // pos moves only when all n digits are there; on failure out may hold part of a number.
    if (pos + n > s.size()) return false;
    out = 0;
    for (size_t i = 0; i < n; ++i) {
        const char c = s[pos + i];
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        out = out * 10 + (c - '0');
    }
    pos += n;
    return true;
}

bool Expect(const std::string& s, size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}

} // namespace

std::unique_ptr<Clock> Clock::Real() { return std::unique_ptr<Clock>(new Clock(nullptr, {})); }

std::unique_ptr<Clock> Clock::Simulated(const World& world, TimePoint start) {
    return std::unique_ptr<Clock>(new Clock(&world, start));
}

std::unique_ptr<Clock> Clock::ForRun(const World& world, bool headless, std::optional<TimePoint> start) {
    if (!headless && !start) return Real();
    return Simulated(world, start.value_or(std::chrono::system_clock::now()));
}

Clock::TimePoint Clock::Now() const {
    // A simulated clock reads the world through a pointer it does not own, so the world must
    // outlive it.
    if (!world_) return std::chrono::system_clock::now();
    const auto elapsed = std::chrono::duration<double>(world_->time().unscaledTime);
    return start_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
}

long long Clock::UnixSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
}

Clock::TimePoint Clock::UtcNow() {
    if (World::HasCurrent()) {
        if (const Clock* clock = World::Current().Service<Clock>()) return clock->Now();
    }
    return std::chrono::system_clock::now();
}

std::optional<Clock::TimePoint> Clock::ParseIso8601(const std::string& s) {
    size_t pos = 0;
    int year, month, day, hour = 0, minute = 0, second = 0;
    if (!Digits(s, pos, 4, year) || !Expect(s, pos, '-') || !Digits(s, pos, 2, month) || !Expect(s, pos, '-') ||
        !Digits(s, pos, 2, day)) {
        return std::nullopt;
    }
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    double fraction = 0;
    int offsetSeconds = 0;
    if (pos < s.size()) {
        if (s[pos] != 'T' && s[pos] != 't' && s[pos] != ' ') return std::nullopt;
        ++pos;
        if (!Digits(s, pos, 2, hour) || !Expect(s, pos, ':') || !Digits(s, pos, 2, minute)) return std::nullopt;
        // Seconds may be left out, but a colon must be followed by two digits; the comma operator
        // steps over the colon first.
        if (pos < s.size() && s[pos] == ':' && !(++pos, Digits(s, pos, 2, second))) return std::nullopt;
        if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
        if (pos < s.size() && (s[pos] == '.' || s[pos] == ',')) {
            ++pos;
            double scale = 0.1;
            const size_t start = pos;
            while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
                // Each digit weighs a tenth of the one before: ".25" adds 0.2, then 0.05.
                fraction += (s[pos] - '0') * scale;
                scale /= 10;
                ++pos;
            }
            if (pos == start) return std::nullopt;
        }
        if (pos < s.size() && (s[pos] == 'Z' || s[pos] == 'z')) {
            ++pos;
        } else if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
            const int sign = s[pos] == '-' ? -1 : 1;
            ++pos;
            int oh, om = 0;
            if (!Digits(s, pos, 2, oh)) return std::nullopt;
            // The offset's minutes may come with or without a colon, or not at all: +01, +0130 and
            // +01:30 are all read.
            if (pos < s.size() && s[pos] == ':') ++pos;
            if (pos < s.size() && !Digits(s, pos, 2, om)) return std::nullopt;
            if (oh > 23 || om > 59) return std::nullopt;
            offsetSeconds = sign * (oh * 3600 + om * 60);
        }
        if (pos != s.size()) return std::nullopt;
    }
    // Local time runs ahead of UTC by the offset, so it is subtracted: 10:00+01:00 is 09:00Z.
    const long long seconds = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
                              hour * 3600 + minute * 60 + second - offsetSeconds;
    return TimePoint(std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(static_cast<double>(seconds) + fraction)));
}

std::string Clock::FormatIso8601(TimePoint time) {
    const long long total = std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
    long long days = total / 86400;
    long long rest = total % 86400;
    // Before 1970 the remainder is negative and borrows a day: -1 second becomes day -1 with 86399
    // left, which prints as 1969-12-31T23:59:59Z.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // Civil date from days (inverse of DaysFromCivil).
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(days - era * 146097);
    // The leap days passed so far are taken out before dividing by 365, so the last day of a leap
    // year stays in its own year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts months from March: 0 is March, 9 is December, 10 is January. January and February
    // then get back the year that counting from March took away.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const long long y = static_cast<long long>(yoe) + era * 400 + (m <= 2);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02uT%02lld:%02lld:%02lldZ", y, m, d, rest / 3600, rest / 60 % 60,
                  rest % 60);
    return buffer;
}

} // namespace brivex
