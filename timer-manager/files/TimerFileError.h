#pragma once

#include <QString>
#include <stdexcept>

class QFileDevice;

// An input/output failure after a timer file was opened. The page shows it to the user,
// so it carries the file name and the system's reason.
class TimerFileError : public std::runtime_error {
public:
    TimerFileError(const QString& fileName, const QString& reason);
    explicit TimerFileError(const QFileDevice& file);

    QString fileName() const { return m_fileName; }
    QString reason() const { return m_reason; }

private:
    QString m_fileName;
    QString m_reason;
};
