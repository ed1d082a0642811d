/*
 * Turns dialog units into pixels through bases measured from one font, and picks the font a form
 * is shown in.
 */
#include "DialogUnits.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <cmath>

DialogUnits::DialogUnits(const QFont& font) {
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The mean advance of the 52 letters: a total of 364 px gives base 7, and then x(10) =
    // lround(17.5) = 18.
    m_baseX = QFontMetricsF(font).horizontalAdvance(alphabet) / alphabet.size();
    // The pixel size the matched font really has. A base of 16 makes 8 vertical units 16 px.
    m_baseY = QFontInfo(font).pixelSize();
}

int DialogUnits::x(int dlu) const {
    return int(std::lround(dlu * m_baseX / 4));
}

int DialogUnits::y(int dlu) const {
    return int(std::lround(dlu * m_baseY / 8));
}

QRect DialogUnits::rect(const DluRect& r) const {
    const int left = x(r.x);
    const int top = y(r.y);
    // The width is the rounded right edge minus the rounded left edge, so neighbours sharing an
    // edge meet exactly. With base 7, x=1 and width 2 give left 2, right 5, width 3, where x(2)
    // alone would give 4.
    return QRect(left, top, x(r.x + r.width) - left, y(r.y + r.height) - top);
}

QFont DialogFont(const FormTemplate& form) {
    static const QStringList fallbacks = {QStringLiteral("SimSun"),
                                          QStringLiteral("Noto Sans CJK SC"),
                                          QStringLiteral("Noto Serif CJK SC")};
    const QStringList families = QFontDatabase::families();
    QString family = form.fontFamily;
    // An unknown family falls back to the first fallback that is installed; if none is installed,
    // the default QFont is used.
    if (!families.contains(family)) {
        family.clear();
        for (const QString& candidate : fallbacks) {
            if (families.contains(candidate)) {
                family = candidate;
                break;
            }
        }
    }
    QFont font = family.isEmpty() ? QFont() : QFont(family);
    // "System" is the classic fixed system font, whatever size the form names: a 16-pixel
    // cell, and forms drawn for it (pixel-wide list columns included) expect that size.
    if (form.fontFamily == QStringLiteral("System"))
        font.setPixelSize(16);
    else
        font.setPointSize(form.pointSize);
    return font;
}
