/*
 * Copies each field of a page between member and control, in the one direction fixed at
 * construction. On write-out a member goes onto its control through Controls; on read-back the
 * control's value goes into the member. Numeric read-backs trim the text with numberText and then
 * parse it. A parse or range failure shows an exclamation message through Prompts, asks for focus
 * on the field with its whole text selected and sets m_failed. Every method asks skip() first, so
 * after one failure the remaining fields of the same run do nothing.
 */
#include "DataExchange.h"

#include "Controls.h"
#include "Prompts.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// A number as the classic dialog machinery reads it: the first 31 characters, blanks and tabs
// around it skipped, and nothing else but the number.
QString numberText(const QString& text) {
    // Characters past the 31st are cut before trimming. A field holding "12", then 29 blanks, then
    // "x" as its 32nd character still reads as 12.
    QString t = text.left(31);
    while (!t.isEmpty() && (t.front() == u' ' || t.front() == u'\t'))
        t.remove(0, 1);
    while (!t.isEmpty() && (t.back() == u' ' || t.back() == u'\t'))
        t.chop(1);
    return t;
}

} // namespace

DataExchange::DataExchange(Controls& controls, Prompts& prompts, bool saving)
    : m_controls(controls)
    , m_prompts(prompts)
    , m_saving(saving) {}

// The caption is the application name. The focus request with selectAll makes the view select the
// field's whole text. m_failed turns skip() on for the rest of this run only.
void DataExchange::fail(int id, const QString& message) {
    m_prompts.showMessage(QCoreApplication::applicationName(), message, MessageIcon::Exclamation,
                          MessageButtons::Ok);
    m_controls.setFocus(id, true);
    m_failed = true;
}

void DataExchange::text(int id, QString& value) {
    if (skip())
        return;
    if (m_saving)
        value = m_controls.text(id);
    else
        m_controls.setText(id, value);
}

// Write-out prints the value in decimal. Read-back parses the trimmed text in base 10: " -42\t"
// gives -42, while "4.2" or an empty field fails and leaves value unchanged.
void DataExchange::text(int id, int& value) {
    if (skip())
        return;
    if (!m_saving) {
        m_controls.setText(id, QString::number(value));
        return;
    }
    bool ok = false;
    const int parsed = numberText(m_controls.text(id)).toInt(&ok, 10);
    if (!ok)
        return fail(id, QStringLiteral("“请填入一个整数。”"));
    value = parsed;
}

// Every character must be a digit, so a sign as in "-7" or "+7" fails before toUInt is asked. The
// digits must still fit in 32 bits, so "4294967296" passes the digit check and then fails in
// toUInt.
void DataExchange::text(int id, quint32& value) {
    if (skip())
        return;
    if (!m_saving) {
        m_controls.setText(id, QString::number(value));
        return;
    }
    const QString t = numberText(m_controls.text(id));
    bool ok = !t.isEmpty() &&
              std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    const quint32 parsed = ok ? t.toUInt(&ok, 10) : 0;
    if (!ok)
        return fail(id, QStringLiteral("“请填入一个正整数。”"));
    value = parsed;
}

// Acts only on a read-back that has not failed yet. It checks the value it is given, not the
// control, so it must follow the text() call that read that value. With min 1 and max 99, a value
// of 0 shows the message naming 1 and 99 and focuses the field.
void DataExchange::range(int id, quint32 value, quint32 min, quint32 max) {
    if (skip() || !m_saving)
        return;
    if (value < min || value > max)
        fail(id, QStringLiteral("“请填入一个在%1和%2之间的整数。”").arg(min).arg(max));
}

// A read-back yields -1 when nothing is selected; a write-out hands the index to setSelection as
// it is.
void DataExchange::choiceIndex(int id, int& index) {
    if (skip())
        return;
    if (m_saving)
        index = m_controls.selection(id);
    else
        m_controls.setSelection(id, index);
}

void DataExchange::check(int id, bool& value) {
    if (skip())
        return;
    if (m_saving)
        value = m_controls.isChecked(id);
    else
        m_controls.setChecked(id, value);
}

// Works on the radio group that begins at firstId. A read-back gives -1 when no button of that
// group is checked.
void DataExchange::radio(int firstId, int& index) {
    if (skip())
        return;
    if (m_saving)
        index = m_controls.checkedIndex(firstId);
    else
        m_controls.checkIndex(firstId, index);
}
