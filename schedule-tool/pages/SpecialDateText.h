#pragma once

#include "SpecialDateFile.h"

#include <QString>

// How the special date page shows a date: 12月25日.

// '0' + v / 10, then '0' + v % 10. A damaged file can hold values of 100 and more; they run
// past '9' (100 shows as ":0") rather than being hidden or corrected.
QString TwoDigits(quint8 value);
QString DateText(const SPECIAL_DATE& date);
