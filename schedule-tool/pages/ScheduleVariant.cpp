/*
 * Builds a program's file name and the program-list names from the variant's prefix and program
 * count.
 */
#include "ScheduleVariant.h"

QString ScheduleVariant::fileName(int program) const {
    // One-based and padded to two digits: program 0 becomes <prefix>01.DAT and program 11 becomes
    // <prefix>12.DAT.
    return QStringLiteral("%1%2.DAT").arg(filePrefix).arg(program + 1, 2, 10, QLatin1Char('0'));
}

QStringList ScheduleVariant::programNames() const {
    static const QStringList names = {"第一组程序", "第二组程序", "第三组程序",
                                      "第四组程序", "第五组程序", "第六组程序"};
    return names.mid(0, programs);
}
