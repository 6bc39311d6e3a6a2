/*
 * Turns the save's integers, flags, lists, pairs, levels, numbers and dates into text and back.
 * The composite parsers split the text first and hand each piece to ParseInt or ParseNumber, so
 * one bad piece gives nullopt for the whole value, never a part of it. ParseDate instead moves one
 * position through the text by way of the Read helpers, field after field, and checks ranges once
 * the shape is right. No state is kept between calls.
 */
#include "core/SaveEncoding.h"

#include <charconv>
#include <cstdio>

#include "platform/Clock.h"
#include "platform/FloatText.h"

namespace brivex {
namespace {

using namespace std::chrono;

// Reads exactly `count` decimal digits at `pos`, moving past them.
std::optional<int> ReadDigits(std::string_view text, size_t& pos, size_t count) {
    if (pos + count > text.size()) return std::nullopt;
    int value = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // Moved only once all digits are read, so a failed read leaves pos at the start of the field.
    pos += count;
    return value;
}

// A mismatch leaves pos alone, which lets ReadFraction and ReadZone try an optional character and
// then go on to the next choice.
bool ReadChar(std::string_view text, size_t& pos, char expected) {
    if (pos >= text.size() || text[pos] != expected) return false;
    ++pos;
    return true;
}

// No point at all is a fraction of zero, but a point without a digit after it is refused. For
// ".25" the loop gathers 25, then seven padding steps make it 250000000 nanoseconds.
std::optional<nanoseconds> ReadFraction(std::string_view text, size_t& pos) {
    if (!ReadChar(text, pos, '.')) return nanoseconds(0);
    const size_t start = pos;
    long long nanos = 0;
    int digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        // Digits after the ninth are dropped without rounding, yet pos still passes them, or
        // ReadZone would meet a digit.
        if (digits < 9) {
            nanos = nanos * 10 + (text[pos] - '0');
            ++digits;
        }
        ++pos;
    }
    if (pos == start) return std::nullopt;
    for (; digits < 9; ++digits) nanos *= 10;
    return nanoseconds(nanos);
}

// The offset from UTC, which ParseDate subtracts: "+02:00" gives 120 minutes, "-05:30" gives -330.
// Text that ends without a zone is refused.
std::optional<minutes> ReadZone(std::string_view text, size_t& pos) {
    if (ReadChar(text, pos, 'Z')) return minutes(0);
    const bool west = ReadChar(text, pos, '-');
    if (!west && !ReadChar(text, pos, '+')) return std::nullopt;
    const auto h = ReadDigits(text, pos, 2);
    if (!h || !ReadChar(text, pos, ':')) return std::nullopt;
    const auto m = ReadDigits(text, pos, 2);
    if (!m || *h > 23 || *m > 59) return std::nullopt;
    const minutes offset = hours(*h) + minutes(*m);
    return west ? -offset : offset;
}

} // namespace

std::string SaveEncoding::FormatInt(int value) { return std::to_string(value); }

std::optional<int> SaveEncoding::ParseInt(std::string_view text) {
    if (text.empty() || text.front() == '+') return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, 10);
    // The error code covers missing digits and values too large for an int; the pointer check
    // covers leftovers, as in "12x", where from_chars stops after 12 without an error.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::string SaveEncoding::FormatFlag(bool value) { return std::string(value ? YES : NO); }

// Anything but the exact "Y" counts as no, the empty text and "y" included.
bool SaveEncoding::IsYes(std::string_view text) { return text == YES; }

std::vector<std::string> SaveEncoding::Split(std::string_view text, char separator) {
    std::vector<std::string> entries;
    if (text.empty()) return entries;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        // For the last entry `end` is npos, and substr cuts the oversized count at the end of the
        // text. After a closing separator `start` equals the size, so "a;" gives "a" and an empty
        // entry.
        entries.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return entries;
}

std::string SaveEncoding::Join(const std::vector<std::string>& entries, char separator) {
    std::string joined;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) joined += separator;
        joined += entries[i];
    }
    return joined;
}

std::string SaveEncoding::AppendCode(const std::string& list, const std::string& code) {
    if (list.empty()) return code;
    auto entries = Split(list, LIST_SEPARATOR);
    entries.push_back(code);
    return Join(entries, LIST_SEPARATOR);
}

std::optional<std::pair<int, int>> SaveEncoding::ParsePair(std::string_view text) {
    const auto parts = Split(text, ENTRY_SEPARATOR);
    if (parts.size() != 2) return std::nullopt;
    const auto first = ParseInt(parts[0]);
    const auto second = ParseInt(parts[1]);
    if (!first || !second) return std::nullopt;
    return std::pair{*first, *second};
}

std::string SaveEncoding::FormatAcademyLevel(AcademyLevel level) {
    return FormatInt(level.track) + LEVEL_SEPARATOR + FormatInt(level.level);
}

// Only the shape is checked: "1.0" parses to track 1, level 0 and not to nullopt, so callers test
// for level 0 themselves.
std::optional<SaveEncoding::AcademyLevel> SaveEncoding::ParseAcademyLevel(std::string_view text) {
    const auto parts = Split(text, LEVEL_SEPARATOR);
    if (parts.size() != 2) return std::nullopt;
    const auto track = ParseInt(parts[0]);
    const auto level = ParseInt(parts[1]);
    if (!track || !level) return std::nullopt;
    return AcademyLevel{*track, *level};
}

std::string SaveEncoding::FormatNumber(float value) {
    return FloatText::Format(value);
}

std::optional<float> SaveEncoding::ParseNumber(std::string_view text) {
    return FloatText::Parse(text);
}

// The empty text gives an empty table, not nullopt, because Split returns no entries for it.
std::optional<std::vector<float>> SaveEncoding::ParseNumberTable(std::string_view text) {
    std::vector<float> numbers;
    for (const auto& entry : Split(text, LIST_SEPARATOR)) {
        const auto number = ParseNumber(entry);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

std::string SaveEncoding::FormatDate(Time time) {
    const auto nanos = time_point_cast<nanoseconds>(time);
    // Rounding down, not towards zero, keeps the time of day positive before 1970: one second
    // before the epoch is 23:59:59 on 1969-12-31.
    const auto day = floor<days>(nanos);
    const year_month_day date(day);
    const hh_mm_ss clock(nanos - day);

    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    std::string text = buffer;
    // Half a second prints as ".500000000" and is cut to ".5". Since the fraction is not zero, the
    // trimming loop stops at a digit before it reaches the point.
    if (const long long fraction = clock.subseconds().count(); fraction != 0) {
        std::snprintf(buffer, sizeof buffer, ".%09lld", fraction);
        std::string digits = buffer;
        while (digits.back() == '0') digits.pop_back();
        text += digits;
    }
    return text + "Z";
}

std::optional<SaveEncoding::Time> SaveEncoding::ParseDate(std::string_view text) {
    size_t pos = 0;
    const auto y = ReadDigits(text, pos, 4);
    if (!y || !ReadChar(text, pos, '-')) return std::nullopt;
    const auto mo = ReadDigits(text, pos, 2);
    if (!mo || !ReadChar(text, pos, '-')) return std::nullopt;
    const auto d = ReadDigits(text, pos, 2);
    if (!d || !ReadChar(text, pos, 'T')) return std::nullopt;
    const auto h = ReadDigits(text, pos, 2);
    if (!h || !ReadChar(text, pos, ':')) return std::nullopt;
    const auto mi = ReadDigits(text, pos, 2);
    if (!mi || !ReadChar(text, pos, ':')) return std::nullopt;
    const auto s = ReadDigits(text, pos, 2);
    if (!s) return std::nullopt;
    const auto fraction = ReadFraction(text, pos);
    if (!fraction) return std::nullopt;
    const auto zone = ReadZone(text, pos);
    if (!zone || pos != text.size()) return std::nullopt;

    const year_month_day date{year(*y), month(static_cast<unsigned>(*mo)), day(static_cast<unsigned>(*d))};
    // A year outside the clock's span is no date of this game, and would overflow as nanoseconds.
    if (*y < Clock::FIRST_YEAR || *y > Clock::LAST_YEAR) return std::nullopt;
    // Must come before sys_days, which would turn February 30 into a day in March instead of
    // failing.
    if (!date.ok() || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;

    // Local time minus its offset is UTC: 11:57:10 at "+02:00" becomes 09:57:10.
    const auto moment = sys_days(date) + hours(*h) + minutes(*mi) + seconds(*s) + *fraction - *zone;
    return time_point_cast<system_clock::duration>(moment);
}

} // namespace brivex
