#include "RuntimeFolder.h"

#include "platform/QtWorkarounds.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

// Qt 6.4's QStandardPaths takes a relative XDG_RUNTIME_DIR as it stands; no upstream report known.
#if QT_VERSION < QVO_QT_UNTESTED

namespace {

// The folder Qt takes for the runtime folder when XDG_RUNTIME_DIR is not set.
QString fallbackRuntimeFolder()
{
    const uid_t uid = ::geteuid();
    const passwd *user = ::getpwuid(uid);
    const QString dir = QDir::tempPath() + QStringLiteral("/runtime-")
        + (user ? QFile::decodeName(user->pw_name) : QString::number(uid));
    const QByteArray path = QFile::encodeName(dir);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    struct stat status {
    };
    if (::lstat(path.constData(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != uid
        || (status.st_mode & 0777) != 0700)
        return QString();
    return dir;
}

} // namespace

QString runtimeFolder()
{
    // Qt is asked only about an absolute folder or none.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && !runtime.startsWith('/'))
        return fallbackRuntimeFolder();
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

#else

QString runtimeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

#endif
