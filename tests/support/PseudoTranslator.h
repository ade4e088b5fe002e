#pragma once

#include <QTranslator>

// A made-up language for layout tests: every text, ours and Qt's, comes back a third
// longer and with accents ("Browse" -> "[Ƀŕöŵšé ŀőñ]"), its placeholders, mnemonics and
// file-name patterns untouched. A window that shows every text whole in it has room for
// the languages that run longest.
class TPseudoTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }

    // The made-up text for an English one.
    static QString Pseudo(const QString &text);
};
