#include "tests/support/TempHome.h"

#include "platform/AppContext.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtGlobal>

TTempHome::TTempHome()
{
    Q_ASSERT(fDir.isValid());
    QDir(fDir.path()).mkpath("bin");
    QDir(fDir.path()).mkpath(".config");
    SetEnv("HOME", Path());
    SetEnv("XDG_CONFIG_HOME", ConfigDir());
    SetEnv("XDG_DATA_HOME", Path() + "/.local/share");
    SetEnv("XDG_CACHE_HOME", Path() + "/.cache");
    // A developer's own Wine prefix must not reach the save-folder detection.
    UnsetEnv("WINEPREFIX");
    SetProgramDirForTesting(ProgramDir());
}

TTempHome::~TTempHome()
{
    SetProgramDirForTesting(QString());
    for (const auto &[name, value] : fSavedEnv)
        qputenv(name.constData(), value);
    for (const auto &name : fUnsetEnv)
        qunsetenv(name.constData());
    // A test may have taken write rights away; give them back so the folder can go.
    const auto rwx = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    QFile::setPermissions(fDir.path(), rwx);
    QDirIterator it(fDir.path(), QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        QFile::setPermissions(it.next(), rwx);
}

QString TTempHome::Path() const
{
    return fDir.path();
}

QString TTempHome::ProgramDir() const
{
    return Path() + "/bin";
}

QString TTempHome::DocumentsDir() const
{
    return Path() + "/Documents";
}

QString TTempHome::ConfigDir() const
{
    return Path() + "/.config";
}

QString TTempHome::TrashDir() const
{
    return Path() + "/.local/share/Trash";
}

QString TTempHome::DetectedSaveDir(int edition) const
{
    return DocumentsDir() + (edition == 2 ? "/Corvane 2/gamesaves" : "/The Corvane/saves");
}

bool TTempHome::WriteOptionsIni(const QByteArray &contents) const
{
    QFile ini(ProgramDir() + "/options.ini");
    return ini.open(QIODevice::WriteOnly | QIODevice::Truncate) && ini.write(contents) == contents.size();
}

void TTempHome::InstallNoPreview() const
{
    QFile::copy(QStringLiteral(CORVANE_SOURCE_DIR "/resources/nopreview.bmp"), ProgramDir() + "/nopreview.bmp");
}

void TTempHome::SetEnv(const char *name, const QString &value)
{
    UnsetEnv(name);
    qputenv(name, value.toUtf8());
}

void TTempHome::UnsetEnv(const char *name)
{
    if (qEnvironmentVariableIsSet(name))
        fSavedEnv.append({name, qgetenv(name)});
    else
        fUnsetEnv.append(name);
    qunsetenv(name);
}
