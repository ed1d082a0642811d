#pragma once

#include <QString>
#include <array>

// One day of a special-date list, 2 bytes on the card: month then day, binary, unchecked.
struct SPECIAL_DATE {
    quint8 month = 0;
    quint8 day = 0;

    bool operator==(const SPECIAL_DATE&) const = default;
};

inline constexpr int SPECIAL_DATE_CAPACITY = 365;

// The special date page's list; entries from its count on carry no meaning.
extern std::array<SPECIAL_DATE, SPECIAL_DATE_CAPACITY> g_specialDates;

struct SpecialDateWriteResult {
    bool ok = false;
    QString error; // file name and reason, empty on success
};

// Loads the file into g_specialDates from entry 0 and returns how many dates it held: a
// trailing odd byte and dates after the 365th are ignored, a missing file holds none. A read
// that fails once the file is open gives no dates and, when error is given, its reason there.
int ReadSpecialDates(const QString& path, QString* error = nullptr);

// Replaces the whole file with entries 0..n-1 of g_specialDates (n at most 365). On failure
// the file keeps its old content.
SpecialDateWriteResult WriteSpecialDates(const QString& path, int n);
