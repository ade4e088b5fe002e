#pragma once

#include <QString>

// The user's Documents folder, without a trailing separator; empty when unknown. The
// shell's own (redirected, translated) Documents folder on Windows, the XDG one elsewhere.
QString GetDocumentsDir();
