/*
 * Remembers one saved start per program and timer slot for this session; record fills a slot, and
 * findsDuplicate scans one program's slots for a matching start.
 */
#include "StartTimes.h"

StartTimes::StartTimes(int programs)
    : m_programs(std::size_t(programs)) {}

void StartTimes::clear() {
    for (ProgramSlots& program : m_programs)
        program.fill(std::nullopt);
}

void StartTimes::record(int program, int n, const SCHEDULE_TIMER& timer) {
    // Numbers outside the programs or the slots are dropped and never written past the arrays.
    if (program < 0 || program >= int(m_programs.size()) || n < 0 || n >= kTimerSlotCount)
        return;
    m_programs[std::size_t(program)][std::size_t(n)] =
        StartTime{quint16(timer.weekdays), timer.startHour, timer.startMinute, timer.startSecond};
}

bool StartTimes::findsDuplicate(int program, const SCHEDULE_TIMER& timer,
                                DuplicateRule rule) const {
    if (program < 0 || program >= int(m_programs.size()))
        return false;
    for (const std::optional<StartTime>& slot : m_programs[std::size_t(program)]) {
        if (!slot || slot->hour != timer.startHour || slot->minute != timer.startMinute ||
            slot->second != timer.startSecond)
            continue;
        // SameStart needs only an equal start; otherwise the weekday masks must share a bit, so
        // 0x03 and 0x02 match while 0x01 and 0x02 do not.
        if (rule == DuplicateRule::SameStart || (slot->weekdays & quint16(timer.weekdays)) != 0)
            return true;
    }
    return false;
}
