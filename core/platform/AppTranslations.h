#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The player's language: our translations (embedded in the program) and Qt's own
// (qtbase_*.qm, for its dialogs and the command line's parser) for the first of the
// system's interface languages that we carry, else English.

// The languages we carry beside English, as their file names spell them ("de", "pt_BR").
QStringList CarriedLanguages();

// The first of uiLanguages (as QLocale::uiLanguages() gives them) that one of the carried
// languages serves; "en" when an English one or none of them comes first.
QString ChooseLanguage(const QStringList &uiLanguages, const QStringList &carried);

// Installs the translators for the language chosen from uiLanguages, replacing those of
// an earlier call, and returns that language. Needs the application object.
QString InstallTranslations(const QStringList &uiLanguages = QLocale::system().uiLanguages());

// Where Qt's own translations are looked for: a translations/ folder beside the program
// (the Windows programs carry theirs there), then Qt's own folder.
QStringList QtTranslationFolders();
