#include "RebuildFile.h"

#include "FileIo.h"

#include <QDir>
#include <QLockFile>

namespace {

// A lock whose writer died is taken over at once when its file names the dead process, and
// after the stale time when the writer died before it could write its name. Waiting longer
// than that turns such a leftover into a delay instead of a failed save.
constexpr int kLockStaleMs = 30000;
constexpr int kLockTimeoutMs = kLockStaleMs + 5000;

QString& RebuildFolder() {
    static QString folder;
    return folder;
}

} // namespace

void SetRebuildFolder(const QString& folder) {
    RebuildFolder() = folder;
}

QString RebuildFilePath() {
    const QString folder = RebuildFolder().isEmpty() ? QDir::tempPath() : RebuildFolder();
    return QDir(folder).filePath(QStringLiteral("TemSch.DAT"));
}

QString RebuildLockPath() {
    return RebuildFilePath() + QStringLiteral(".lock");
}

QString LockProgramWrites(QLockFile& lock) {
    lock.setStaleLockTime(kLockStaleMs);
    if (lock.tryLock(kLockTimeoutMs))
        return {};
    switch (lock.error()) {
    case QLockFile::LockFailedError:
        return FileFault(lock.fileName(), QStringLiteral("另一次改写还没有结束"));
    case QLockFile::PermissionError:
        return FileFault(lock.fileName(), QStringLiteral("这里不能建立锁文件"));
    default:
        return FileFault(lock.fileName(), QStringLiteral("无法取得锁文件"));
    }
}
