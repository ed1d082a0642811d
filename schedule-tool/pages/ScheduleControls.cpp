/*
 * Maps a SCHEDULE_TIMER onto the schedule form's controls and back. Time fields go through a table
 * of member pointers. Weekday and zone masks go through arrays of check-box ids where bit i is box
 * i. Mode, play mode and repeat mode are stored as combo indexes. SetScheduleStartState fills
 * combos and texts once, PutTimerOnControls and TimerFromControls mirror each other, and
 * EnableForMode switches between the frequency list and the music group.
 */
#include "ScheduleControls.h"

#include "ScheduleForms.h"
#include "dialog/Controls.h"

#include <utility>

namespace {

using namespace ScheduleControl;

// These are the indexes of the mode combo's entries set at start: music 0, radio 1, power 2.
constexpr int kMusicMode = 0;
constexpr int kRadioMode = 1;

// The controls music mode alone may use.
constexpr int kMusicGroup[] = {MusicList, AddFiles,   DeleteFile,     MoveUp,      MoveDown,
                               PlayMode,  RepeatMode, InternalMemory, ExternalCard};

constexpr int kWeekdays[] = {Sunday,     Sunday + 1, Sunday + 2, Sunday + 3,
                             Sunday + 4, Sunday + 5, Sunday + 6};

// Pairs a time combo with the timer field it holds, so one loop serves both directions.
struct TimeField {
    int id;
    quint8 SCHEDULE_TIMER::*field;
};

constexpr TimeField kTimeFields[] = {
    {StartHour, &SCHEDULE_TIMER::startHour},     {StartMinute, &SCHEDULE_TIMER::startMinute},
    {StartSecond, &SCHEDULE_TIMER::startSecond}, {EndHour, &SCHEDULE_TIMER::endHour},
    {EndMinute, &SCHEDULE_TIMER::endMinute},     {EndSecond, &SCHEDULE_TIMER::endSecond},
};

// The form's texts use full-width colons; the page puts its own over them.
const std::pair<int, const char*> kStartTexts[] = {
    {1060, "程序选择:"}, {1061, "节目序号:"}, {1062, "定时模式:"}, {1063, "定时设置"},
    {1064, "开始时间:"}, {1065, "结束时间:"}, {1067, "分区:"},     {1068, "收音机频率:"},
    {1039, "内存"},      {1040, "外置SD卡"},  {1070, "播放模式:"}, {1071, "循环模式:"},
    {1034, "添加..."},   {1023, "删除"},      {1073, "程序复制"},  {1074, "程序选择:"},
    {1076, "程序选择:"}, {1035, "新建"},      {1029, "删除"},      {1059, "保存路径:"},
};

// Bit k of bits sets box ids[k]. Weekdays 0x3E checks boxes 1 to 5, Monday to Friday, with Sunday
// at bit 0.
void SetBits(Controls& controls, const int* ids, int count, quint32 bits) {
    for (int bit = 0; bit < count; ++bit)
        controls.setChecked(ids[bit], bits & (1u << bit));
}

// Reverse of SetBits. Only the first count boxes are read, so higher bits stay 0.
quint32 Bits(const Controls& controls, const int* ids, int count) {
    quint32 bits = 0;
    for (int bit = 0; bit < count; ++bit)
        bits |= controls.isChecked(ids[bit]) ? 1u << bit : 0u;
    return bits;
}

} // namespace

// Storage starts on internal memory. The three program combos get the same names, so their indexes
// are program numbers.
void SetScheduleStartState(Controls& controls, const QStringList& programNames) {
    controls.setChecked(InternalMemory, true);
    for (const auto& [id, text] : kStartTexts)
        controls.setText(id, QString::fromUtf8(text));
    controls.setItems(Mode, {"音乐定时", "收音定时", "电源定时"});
    controls.setItems(PlayMode, {"顺序播放", "随机播放"});
    controls.setItems(RepeatMode, {"全部一起", "全部循环"});
    for (int id : {Program, CopySource, CopyTarget})
        controls.setItems(id, programNames);
}

void PutTimerOnControls(Controls& controls, const SCHEDULE_TIMER& timer, bool withWeekdays) {
    controls.setSelection(Mode, timer.mode);
    for (const TimeField& time : kTimeFields)
        controls.setSelection(time.id, timer.*time.field);
    if (withWeekdays)
        SetBits(controls, kWeekdays, 7, timer.weekdays);
    // Only bit 0 of power is shown; KeepPower is checked when it is set.
    controls.setChecked(KeepPower, timer.power & 1u);
    SetBits(controls, Zones, 16, timer.zones);
    // ListIndexFromFrequency turns the stored frequency back into its list entry.
    controls.setSelection(Frequency, ListIndexFromFrequency(timer.frequency));
    controls.setSelection(PlayMode, timer.playMode);
    controls.setSelection(RepeatMode, timer.repeatMode);
}

SCHEDULE_TIMER TimerFromControls(const Controls& controls, bool withWeekdays) {
    SCHEDULE_TIMER timer;
    timer.mode = quint16(controls.selection(Mode));
    for (const TimeField& time : kTimeFields)
        timer.*time.field = quint8(controls.selection(time.id));
    if (withWeekdays)
        timer.weekdays = Bits(controls, kWeekdays, 7);
    timer.power = controls.isChecked(KeepPower) ? 1u : 0u;
    timer.zones = Bits(controls, Zones, 16);
    timer.frequency = quint16(FrequencyFromListIndex(controls.selection(Frequency)));
    timer.playMode = quint16(controls.selection(PlayMode));
    timer.repeatMode = quint16(controls.selection(RepeatMode));
    // A music timer drops its frequency and takes musicCount from the list length. Other modes
    // never set musicCount here.
    if (timer.mode == kMusicMode) {
        timer.frequency = 0;
        timer.musicCount = quint16(controls.itemCount(MusicList));
    }
    return timer;
}

void EnableForMode(Controls& controls, int mode) {
    // Frequency is enabled only in radio mode (1). Power mode (2) disables both the frequency list
    // and the music group.
    controls.setEnabled(Frequency, mode == kRadioMode);
    // Leaving music mode clears the music list, so a non-music timer carries no names.
    if (mode != kMusicMode)
        controls.clearItems(MusicList);
    for (int id : kMusicGroup)
        controls.setEnabled(id, mode == kMusicMode);
}
