/*
 * Opens ZIP archives through libzip and turns its error codes into readable text, which OpenZip
 * puts in reason when it returns null.
 */
#include "platform/ZipCommon.h"

#include <QFile>

QString ZipErrorText(zip_error_t *error)
{
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

zip_t *OpenZip(const QString &path, int flags, QString *reason)
{
    int code = 0;
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), flags, &code);
    if (!zip) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        *reason = ZipErrorText(&error);
        zip_error_fini(&error);
    }
    return zip;
}
