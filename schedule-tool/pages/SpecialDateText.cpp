/*
 * Formats a special date's month and day as two-digit text for display.
 */
#include "SpecialDateText.h"

QString TwoDigits(quint8 value) {
    const QChar digits[] = {QChar(u'0' + value / 10), QChar(u'0' + value % 10)};
    return QString(digits, 2);
}

QString DateText(const SPECIAL_DATE& date) {
    return QStringLiteral("%1月%2日").arg(TwoDigits(date.month), TwoDigits(date.day));
}
