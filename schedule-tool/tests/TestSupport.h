#pragma once

#include "ProgramFileHeader.h"
#include "TimerBlock.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <functional>

// A private folder per test, holding its own TemSch.DAT, so ctest can run tests in parallel.
class TestFolder {
public:
    TestFolder();
    ~TestFolder();

    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const;
    QString rebuildFile() const;

private:
    QTemporaryDir dir_;
};

QByteArray ReadAll(const QString& path);
void WriteAll(const QString& path, const QByteArray& bytes);

// A music timer whose names carry its tag, so a reader can tell whose block it sees.
ProgramTimer MusicTimer(int fileCount, char storage = 'D', quint8 tag = 0);
// A radio timer, which has no files.
ProgramTimer RadioTimer(quint8 tag = 0);

// A well-formed program file holding these blocks back to back.
QByteArray ProgramFileBytes(quint16 program, const QList<QByteArray>& blocks);
TIMER_SLOT SlotAt(const QByteArray& file, int n);

// Why bytes are not a well-formed program file (gapless blocks that each parse, with names
// that match their record's tag), or an empty string.
QString FindProgramFault(const QByteArray& bytes);

// Runs body in a forked child and returns its exit code; -1 when a signal ended it.
int RunInChild(const std::function<int()>& body);
