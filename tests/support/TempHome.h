#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

#include <string>

// A throwaway home for one test: HOME and the XDG folders point into a
// temporary folder, and the program folder is a "bin" folder inside it, so
// nothing the test does reaches the real user's files. XDG_RUNTIME_DIR is a
// private "run" folder inside it and no session bus is given, so neither the
// user's service manager nor the desktop's services are reached. WINEPREFIX is unset,
// so tests may set it. On Windows, where the shell's known folders follow the
// registry and no variable, the user's Documents and application-data folders
// point into it too, for the test's duration. Undone on destruction.
class TTempHome
{
public:
    TTempHome();
    ~TTempHome();
    TTempHome(const TTempHome &) = delete;
    TTempHome &operator=(const TTempHome &) = delete;

    QString Path() const;         // the home folder
    QString ProgramDir() const;   // where the program "runs" from
    QString DocumentsDir() const; // the Documents folder (not created)
    QString ConfigDir() const;    // XDG_CONFIG_HOME; on Windows the roaming application data (created)
    QString TrashDir() const;     // the home trash in XDG_DATA_HOME (not created)

    // Where the game of that edition (1 or 2) keeps its savegames, the folder the
    // program detects; without a trailing separator. Not created.
    QString DetectedSaveDir(int edition) const;

    // Replaces the program's options.ini beside the program with these bytes.
    // False when the file cannot be written.
    [[nodiscard]] bool WriteOptionsIni(const QByteArray &contents) const;

    // Puts the program's "nopreview.bmp" beside the program.
    void InstallNoPreview() const;

private:
    void SetEnv(const char *name, const QString &value);
    void UnsetEnv(const char *name); // restored on destruction

    QTemporaryDir fDir;
    QList<QPair<QByteArray, QByteArray>> fSavedEnv;
    QList<QByteArray> fUnsetEnv;
#ifdef Q_OS_WIN
    void RedirectShellFolder(const wchar_t *name, const QString &folder);
    struct TShellFolder
    {
        std::wstring Name;
        bool Existed = false;
        unsigned long Type = 0;
        QByteArray Data; // the value's raw bytes, put back as they were
    };
    QList<TShellFolder> fShellFolders;
#endif
};
