/*
 * Builds the text cells of one timer's overview row from a TIMER_RECORD, in Chinese or English
 * according to the language argument. Small helpers format the start time, the type, the
 * type-specific content, and the weekday, zone and power bit masks. An unknown type or repeat mode
 * gives an empty text rather than failing.
 */
#include "TimerRowTexts.h"

#include "Language.h"

namespace {

QString twoDigits(quint8 value) {
    // The tens and units are printed separately, so 7 gives "07". A value of 100 or more gives a
    // longer tens part: 123 gives "12" then "3", that is "123".
    return QString::asprintf("%u%u", value / 10u, value % 10u);
}

QString startTime(const TIMER_RECORD& t) {
    return twoDigits(t.byStartHour) + u':' + twoDigits(t.byStartMinute) + u':' +
           twoDigits(t.byStartSecond);
}

QString typeText(const TIMER_RECORD& t, int language) {
    switch (t.byType) {
    case TIMER_TYPE_MUSIC:
        return LanguageText(language, QStringLiteral("音乐定时"), QStringLiteral("Music"));
    case TIMER_TYPE_RADIO:
        return LanguageText(language, QStringLiteral("收音定时"), QStringLiteral("Fm"));
    case TIMER_TYPE_EXTERNAL:
        return LanguageText(language, QStringLiteral("外控定时"), QStringLiteral("External"));
    default:
        return {};
    }
}

QString repeatText(quint8 repeatMode, int language) {
    switch (repeatMode) {
    case REPEAT_ALL_ONCE:
        return LanguageText(language, QStringLiteral("一次"), QStringLiteral("Once"));
    case REPEAT_ALL_REPEAT:
        return LanguageText(language, QStringLiteral("重复"), QStringLiteral("Repeat"));
    case REPEAT_RANDOM:
        return LanguageText(language, QStringLiteral("随机"), QStringLiteral("Random"));
    default:
        return {};
    }
}

QString contentText(const TIMER_RECORD& t, int language) {
    switch (t.byType) {
    case TIMER_TYPE_MUSIC: {
        // The five chapters come first in order, then the two order numbers, then the repeat word.
        // Chapters 1-5, orders 6 and 7 and REPEAT_ALL_ONCE give
        // "Chapter:1-2-3-4-5,Order:6-7,Once".
        const QString format =
            LanguageText(language, QStringLiteral("曲目:%1-%2-%3-%4-%5,顺序:%6-%7,"),
                         QStringLiteral("Chapter:%1-%2-%3-%4-%5,Order:%6-%7,"));
        return format.arg(t.wChapter1)
                   .arg(t.wChapter2)
                   .arg(t.wChapter3)
                   .arg(t.wChapter4)
                   .arg(t.wChapter5)
                   .arg(t.wOrder1)
                   .arg(t.wOrder2) +
               repeatText(t.byRepeatMode, language);
    }
    case TIMER_TYPE_RADIO: {
        // The stored value is printed with two decimals, each digit taken on its own: 8750 gives
        // 87, then 5, then 0, that is "87.50Mhz".
        const quint32 f = t.dwFrequency;
        return LanguageText(language, QStringLiteral("频率:"), QStringLiteral("Channel:")) +
               QString::asprintf("%u.%u%uMhz", f / 100, f % 100 / 10, f % 10);
    }
    case TIMER_TYPE_EXTERNAL:
        return LanguageText(language, QStringLiteral("外控设备"),
                            QStringLiteral("External Control"));
    default:
        return {};
    }
}

// Each set bit of mask, from bit 0 up, contributes its text.
QString bitTexts(quint8 mask, const QStringList& texts) {
    QString joined;
    // Only as many low bits as there are texts are looked at, and higher bits are ignored. A zone
    // mask of 0x15 gives "1,3,5,".
    for (qsizetype bit = 0; bit < texts.size(); ++bit) {
        if (mask & (1u << bit))
            joined += texts[bit];
    }
    return joined;
}

QString weekdayTexts(quint8 weekDays, int language) {
    static const QStringList chinese = {"日", "一", "二", "三", "四", "五", "六"};
    // The English names carry a trailing comma and the Chinese ones none. Sunday and Saturday
    // (0x41, bits 0 and 6) give "sun,sat," or "日六".
    static const QStringList english = {"sun,", "mon,", "ques,", "wed,", "thurs,", "fri,", "sat,"};
    return bitTexts(weekDays, language == 0 ? chinese : english);
}

} // namespace

QStringList TimerRowTexts(const TIMER_RECORD& timer, int language) {
    // The cells follow the overview's column order. Zones use six bits and power outputs two, each
    // shown as its one-based number followed by a comma, so a power mask of 0x02 gives "2,".
    return {
        QString::number(timer.dwIndex),
        startTime(timer),
        typeText(timer, language),
        contentText(timer, language),
        weekdayTexts(timer.byWeekDays, language),
        bitTexts(timer.byZones, {"1,", "2,", "3,", "4,", "5,", "6,"}),
        bitTexts(timer.byPower, {"1,", "2,"}),
    };
}
