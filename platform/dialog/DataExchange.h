#pragma once

#include <QString>
#include <QtGlobal>

class Controls;
class Prompts;

// Copies between a page's members and its controls, in one direction per run: a read-back
// (saving) takes the controls into the members with validation, a write-out puts the members
// on the controls. After the first failing field the rest of a read-back is skipped, so their
// members keep their values.
class DataExchange {
public:
    DataExchange(Controls& controls, Prompts& prompts, bool saving);

    bool saving() const { return m_saving; }
    bool failed() const { return m_failed; }

    void text(int id, QString& value);
    void text(int id, int& value);     // signed decimal number
    void text(int id, quint32& value); // unsigned decimal number
    // Checks a value that was just read back; the range message names min and max.
    void range(int id, quint32 value, quint32 min, quint32 max);
    void choiceIndex(int id, int& index); // -1 without selection
    void check(int id, bool& value);
    void radio(int firstId, int& index); // -1 when no button of the group is checked

private:
    bool skip() const { return m_failed; }
    void fail(int id, const QString& message);

    Controls& m_controls;
    Prompts& m_prompts;
    bool m_saving;
    bool m_failed = false;
};
