#pragma once

#include "StartTimes.h"

#include <QString>
#include <QStringList>

struct FormTemplate;

// What sets the general and the special schedule page apart; everything else is one page.
struct ScheduleVariant {
    const FormTemplate& form;
    int programs;
    QString filePrefix; // program i lives in <prefix>0<i+1>.DAT
    bool editsWeekdays; // without weekday boxes a timer is saved with weekdays 0
    DuplicateRule duplicateRule;
    QString noFolderSaveMessage;

    QString fileName(int program) const;
    // The names of the programs in the program lists, in program order.
    QStringList programNames() const;
};
