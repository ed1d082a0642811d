#pragma once

#include "dialog/FormTemplate.h"

#include <QFont>
#include <QRect>

// Dialog units become pixels through the dialog font: x = mean advance of A-Z a-z over 4,
// y = the font's em height over 8. The em height, not the line height, keeps CJK fonts with a
// large line gap from stretching every form.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    int x(int dlu) const;
    int y(int dlu) const;
    QRect rect(const DluRect& r) const;
    QPoint point(const QPoint& dlu) const { return {x(dlu.x()), y(dlu.y())}; }
    QSize size(const QSize& dlu) const { return {x(dlu.width()), y(dlu.height())}; }

private:
    double m_baseX;
    double m_baseY;
};

// The form's font: the named family where it exists, otherwise a CJK family so Chinese texts
// stay readable.
QFont DialogFont(const FormTemplate& form);
