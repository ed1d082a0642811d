/*
 * Builds the message as the file name, a colon and the reason, and keeps both parts for showing.
 */
#include "TimerFileError.h"

#include <QFileDevice>

TimerFileError::TimerFileError(const QString& fileName, const QString& reason)
    : std::runtime_error((fileName + QStringLiteral(": ") + reason).toStdString())
    , m_fileName(fileName)
    , m_reason(reason) {}

TimerFileError::TimerFileError(const QFileDevice& file)
    : TimerFileError(file.fileName(), file.errorString()) {}
