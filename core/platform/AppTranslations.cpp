/*
 * Picks one language and keeps up to two translators for it, one from the embedded files and one
 * from Qt's. InstallTranslations drops the earlier pair, matches the user's languages in order
 * against the embedded ones, then loads the files. The two translator pointers are shared without
 * a lock, so calls belong on one thread.
 */
#include "core/platform/AppTranslations.h"

#include "core/platform/AppContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
const QString OurFolder = QStringLiteral(":/translations");
const QString OurPrefix = QStringLiteral("corvane_");
const QString English = QStringLiteral("en");

// The translators in use, owned by the application object.
QTranslator *InstalledOurs = nullptr;
QTranslator *InstalledQt = nullptr;

// Takes the pointer by reference to leave it null, so a second call does nothing rather than
// deleting twice.
void Remove(QTranslator *&translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

// The first folder that has the file wins; null when none does. load() appends ".qm" itself and,
// failing that, retries with the name cut at its last "_".
QTranslator *Install(const QString &file, const QStringList &folders)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    for (const QString &folder : folders) {
        if (translator->load(file, folder)) {
            QCoreApplication::installTranslator(translator);
            return translator;
        }
    }
    delete translator;
    return nullptr;
}
} // namespace

QStringList CarriedLanguages()
{
    QStringList languages;
    const QStringList files = QDir(OurFolder).entryList({OurPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        // Cuts off the prefix and the three characters of ".qm": "corvane_pt_BR.qm" has 16, so 16
        // - 8 - 3 = 5 remain, "pt_BR".
        const QString language = file.mid(OurPrefix.size(), file.size() - OurPrefix.size() - 3);
        if (language != English)
            languages << language;
    }
    return languages;
}

QString ChooseLanguage(const QStringList &uiLanguages, const QStringList &carried)
{
    for (const QString &name : uiLanguages) {
        const QString tag = QString(name).replace(u'-', u'_');
        if (tag == QLatin1String("C") || tag == QLatin1String("POSIX"))
            return English;
        const QLocale locale(tag);
        switch (locale.language()) {
        case QLocale::C:
        case QLocale::AnyLanguage:
            continue; // a name that no language answers to
        case QLocale::English:
            return English;
        case QLocale::Chinese:
            // Simplified characters only; a reader of traditional ones may name another language next.
            if (locale.script() == QLocale::SimplifiedHanScript && carried.contains(QLatin1String("zh_CN")))
                return QStringLiteral("zh_CN");
            continue;
        case QLocale::Portuguese:
            // Brazilian Portuguese serves a reader of any Portuguese better than English does.
            if (carried.contains(QLatin1String("pt_BR")))
                return QStringLiteral("pt_BR");
            continue;
        default:
            break;
        }
        // The exact territory goes before the bare language: "de_AT" is looked for first, then
        // "de". With neither carried, the user's next language gets its turn.
        const QString language = QLocale::languageToCode(locale.language());
        const QString withTerritory = language + u'_' + QLocale::territoryToCode(locale.territory());
        if (carried.contains(withTerritory))
            return withTerritory;
        if (carried.contains(language))
            return language;
    }
    return English;
}

QStringList QtTranslationFolders()
{
    return {ProgramDir() + QStringLiteral("/translations"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

QString InstallTranslations(const QStringList &uiLanguages)
{
    Remove(InstalledOurs);
    Remove(InstalledQt);
    const QString language = ChooseLanguage(uiLanguages, CarriedLanguages());
    // English too has a file of ours: the plural forms of its texts.
    InstalledOurs = Install(OurPrefix + language, {OurFolder});
    if (language != English)
        InstalledQt = Install(QStringLiteral("qtbase_") + language, QtTranslationFolders());
    // The chosen language is returned even when a file failed to load; that pointer is then null.
    return language;
}
