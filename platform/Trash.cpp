#include "platform/Trash.h"

#include <QFile>

#ifndef Q_OS_WIN
// GLib's headers use the "signals" name that Qt defines as a macro.
#undef signals
#include <gio/gio.h>
#define signals Q_SIGNALS
#endif

bool MoveToTrash(const QString &path, QString *error)
{
#ifdef Q_OS_WIN
    QFile file(path);
    if (file.moveToTrash())
        return true;
    if (error)
        *error = file.errorString();
    return false;
#else
    // GIO rather than QFile::moveToTrash: Qt 6.4 writes the original path unescaped
    // (a name with "%" comes back as another name) and, without a trash folder,
    // moves the file into the current folder while reporting success.
    GFile *file = g_file_new_for_path(QFile::encodeName(path).constData());
    GError *failure = nullptr;
    const bool trashed = g_file_trash(file, nullptr, &failure);
    if (!trashed && error)
        *error =
            failure ? QString::fromUtf8(failure->message) : QStringLiteral("The file could not be moved to the trash.");
    if (failure)
        g_error_free(failure);
    g_object_unref(file);
    return trashed;
#endif
}
