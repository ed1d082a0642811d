#pragma once

#include "ProgramFileHeader.h"
#include "ScheduleTimer.h"

#include <array>
#include <optional>
#include <vector>

// When two new timers of one program count as starting at the same time.
enum class DuplicateRule {
    SameStartOnASharedWeekday, // the general page: same start and at least one common weekday
    SameStart,                 // the special page, whose timers carry no weekdays
};

// The start times saved since the page was created, one slot per program and timer number.
// It knows only this session's saves: not the timers already in the files, nor deletions,
// copies or another folder.
class StartTimes {
public:
    explicit StartTimes(int programs);

    void clear();
    // Slot n of the program takes the timer's weekdays and start; numbers beyond the 512 slots
    // of a program are not kept.
    void record(int program, int n, const SCHEDULE_TIMER& timer);
    bool findsDuplicate(int program, const SCHEDULE_TIMER& timer, DuplicateRule rule) const;

private:
    struct StartTime {
        quint16 weekdays = 0;
        quint8 hour = 0;
        quint8 minute = 0;
        quint8 second = 0;
    };
    using ProgramSlots = std::array<std::optional<StartTime>, kTimerSlotCount>;

    std::vector<ProgramSlots> m_programs;
};
