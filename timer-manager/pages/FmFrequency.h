#pragma once

#include <QString>
#include <QtGlobal>

// The radio list: entry i is 87.00 MHz + i × 0.10 MHz, up to 108.00 MHz. Records keep the
// frequency in 10 kHz units, so entry i is 8700 + 10 × i.
inline constexpr int FM_CHANNEL_COUNT = 211;

// The text of list entry index, e.g. "87.50Mhz" for 5.
QString FrequencyText(int index);

// The frequency a list index stands for; no selection (-1) gives 8690.
quint32 FrequencyFromIndex(int index);

// The list index of a frequency, rounding down to the entry below; a frequency outside the
// list gives an index outside 0 … 210, which selects nothing.
int IndexFromFrequency(quint32 frequency);
