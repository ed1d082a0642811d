/*
 * Converts between radio list indices, frequencies in 10 kHz units and display text, e.g. index
 * 210, 10800, "108.00Mhz".
 */
#include "FmFrequency.h"

QString FrequencyText(int index) {
    const quint32 frequency = FrequencyFromIndex(index);
    return QString::asprintf("%u.%02uMhz", frequency / 100, frequency % 100);
}

quint32 FrequencyFromIndex(int index) {
    return quint32((index + 870) * 10);
}

int IndexFromFrequency(quint32 frequency) {
    return int(frequency / 10) - 870;
}
