/*
 * The special schedule page: CSchedulePage given six programs, "SPSCH" files, no weekdays, and any
 * two timers with the same start counted as duplicates.
 */
#include "Para2.h"

#include "ScheduleForms.h"

namespace {

const ScheduleVariant& SpecialVariant() {
    static const ScheduleVariant variant{
        .form = SpecialScheduleForm(),
        .programs = 6,
        .filePrefix = QStringLiteral("SPSCH"),
        .editsWeekdays = false,
        .duplicateRule = DuplicateRule::SameStart,
        .noFolderSaveMessage = QStringLiteral("请先设置定时程序保存路径！！"),
    };
    return variant;
}

} // namespace

CPara2::CPara2(Prompts& prompts)
    : CSchedulePage(SpecialVariant(), prompts) {}
