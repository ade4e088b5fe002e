// Linked into every suite: the suites read today's English texts, whatever languages
// the machine's environment names, with the English plural forms the programs use.

#include "core/platform/AppTranslations.h"

#include <QCoreApplication>

namespace {
void InstallEnglish()
{
    InstallTranslations({QStringLiteral("en")});
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallEnglish)
