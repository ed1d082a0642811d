/*
 * The general schedule page: CSchedulePage given a variant with four programs, "SCH" files,
 * weekday editing, and duplicates judged by equal start on a shared weekday.
 */
#include "Para1.h"

#include "ScheduleForms.h"

namespace {

const ScheduleVariant& GeneralVariant() {
    static const ScheduleVariant variant{
        .form = GeneralScheduleForm(),
        .programs = 4,
        .filePrefix = QStringLiteral("SCH"),
        .editsWeekdays = true,
        .duplicateRule = DuplicateRule::SameStartOnASharedWeekday,
        .noFolderSaveMessage = QStringLiteral("请先设置程序保存路径！！"),
    };
    return variant;
}

} // namespace

CPara1::CPara1(Prompts& prompts)
    : CSchedulePage(GeneralVariant(), prompts) {}
