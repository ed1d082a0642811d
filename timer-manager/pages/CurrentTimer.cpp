/*
 * Moves one timer between the editor screen and the shared record g_CurTimer. CollectTimer reads
 * the page and both sub-panels into the record; ShowTimer writes the record back to the page and
 * to the sub-panel of its type; LoadAndShowTimer first reads the record from the timer file at its
 * index. All three reach the screen through g_pBaseInfo, g_pMusicDlg and g_pFmDlg, so they may run
 * only after those are set.
 */
#include "CurrentTimer.h"

#include "BaseInfo.h"
#include "FmFrequency.h"
#include "TimerFile.h"

#include <array>

// Starts as the default record; the page's initialisation resets it to that again.
TIMER_RECORD g_CurTimer = g_DefaultTimer;

namespace {

// Bit i of the mask stands for flags[i].
template <std::size_t N>
quint8 BitsOf(const std::array<const bool*, N>& flags) {
    quint8 mask = 0;
    for (std::size_t i = 0; i < N; ++i) {
        if (*flags[i])
            mask |= quint8(1u << i);
    }
    return mask;
}

template <std::size_t N>
void SetFromBits(quint8 mask, const std::array<bool*, N>& flags) {
    for (std::size_t i = 0; i < N; ++i)
        *flags[i] = (mask >> i) & 1u;
}

} // namespace

void CollectTimer() {
    CBaseInfo& page = *g_pBaseInfo;
    CMusicTimeEditDlg& music = *g_pMusicDlg;
    CFmTimeEditDlg& radio = *g_pFmDlg;
    TIMER_RECORD& t = g_CurTimer;

    // Clears the record so no field keeps a value from the timer read before.
    t = {};
    // Pulls every page control into its member before the members are read.
    page.UpdateData(true);
    t.dwTotal = quint32(page.m_nTotal);
    t.dwIndex = quint32(page.m_nCurrent);
    t.byStartHour = quint8(page.m_nStartHour);
    t.byStartMinute = quint8(page.m_nStartMinute);
    t.byStartSecond = quint8(page.m_nStartSecond);
    t.byEndHour = quint8(page.m_nEndHour);
    t.byEndMinute = quint8(page.m_nEndMinute);
    t.byEndSecond = quint8(page.m_nEndSecond);
    // A type of -1, with no button checked, becomes 255 in the byte.
    t.byType = quint8(page.m_nType);
    t.byZones = BitsOf<6>({&page.m_bZone1, &page.m_bZone2, &page.m_bZone3, &page.m_bZone4,
                           &page.m_bZone5, &page.m_bZone6});
    t.byPower = BitsOf<2>({&page.m_bPower1, &page.m_bPower2});
    t.byWeekDays =
        BitsOf<7>({&page.m_bSunday, &page.m_bMonday, &page.m_bTuesday, &page.m_bWednesday,
                   &page.m_bThursday, &page.m_bFriday, &page.m_bSaturday});

    // Both panels count whatever the type, so every record carries every field.
    music.UpdateData(true);
    t.wChapter1 = quint16(music.m_nChapter1);
    t.wChapter2 = quint16(music.m_nChapter2);
    t.wChapter3 = quint16(music.m_nChapter3);
    t.wOrder1 = quint16(music.m_nOrder1);
    t.wOrder2 = quint16(music.m_nOrder2);
    t.byRepeatMode = quint8(music.m_nRepeatMode);
    t.wChapter4 = quint16(music.m_nChapter4);
    t.wChapter5 = quint16(music.m_nChapter5);

    radio.UpdateData(true);
    t.dwFrequency = FrequencyFromIndex(radio.m_nFreqIndex);
}

void ShowTimer() {
    CBaseInfo& page = *g_pBaseInfo;
    CMusicTimeEditDlg& music = *g_pMusicDlg;
    CFmTimeEditDlg& radio = *g_pFmDlg;
    const TIMER_RECORD& t = g_CurTimer;

    page.m_nTotal = int(t.dwTotal);
    page.m_nCurrent = int(t.dwIndex);
    page.m_nStartHour = t.byStartHour;
    page.m_nStartMinute = t.byStartMinute;
    page.m_nStartSecond = t.byStartSecond;
    page.m_nEndHour = t.byEndHour;
    page.m_nEndMinute = t.byEndMinute;
    page.m_nEndSecond = t.byEndSecond;
    page.m_nType = t.byType;
    SetFromBits<6>(t.byZones, {&page.m_bZone1, &page.m_bZone2, &page.m_bZone3, &page.m_bZone4,
                               &page.m_bZone5, &page.m_bZone6});
    SetFromBits<2>(t.byPower, {&page.m_bPower1, &page.m_bPower2});
    SetFromBits<7>(t.byWeekDays,
                   {&page.m_bSunday, &page.m_bMonday, &page.m_bTuesday, &page.m_bWednesday,
                    &page.m_bThursday, &page.m_bFriday, &page.m_bSaturday});
    page.UpdateData(false);

    // Only the panel of the record's type is filled; a type matching neither hides both panels.
    if (page.m_nType == TIMER_TYPE_MUSIC) {
        music.m_nChapter1 = t.wChapter1;
        music.m_nChapter2 = t.wChapter2;
        music.m_nChapter3 = t.wChapter3;
        music.m_nOrder1 = t.wOrder1;
        music.m_nOrder2 = t.wOrder2;
        music.m_nRepeatMode = t.byRepeatMode;
        music.m_nChapter4 = t.wChapter4;
        music.m_nChapter5 = t.wChapter5;
        music.UpdateData(false);
        music.ShowWindow(true);
        radio.ShowWindow(false);
    } else if (page.m_nType == TIMER_TYPE_RADIO) {
        // A frequency between entries rounds down, so 8755 gives index 5 like 8750.
        radio.m_nFreqIndex = IndexFromFrequency(t.dwFrequency);
        radio.UpdateData(false);
        music.ShowWindow(false);
        radio.ShowWindow(true);
    } else {
        music.ShowWindow(false);
        radio.ShowWindow(false);
    }
}

void LoadAndShowTimer() {
    // The result is ignored; the screen shows whatever the record holds afterwards.
    ReadTimer(g_strFolder, int(g_CurTimer.dwIndex), g_CurTimer);
    ShowTimer();
}
