#include "tests/support/PseudoTranslator.h"

#include <QHash>

namespace {
QChar Accented(QChar c)
{
    static const QHash<QChar, QChar> map = [] {
        const QString plain = QStringLiteral("aceinorsuyzACEINORSUYZbdghlBDGHLtwTW");
        const QString accented = QStringLiteral("áçéíñöŕšüýžÅÇÉÎÑÖŘŠÜÝŽƀđĝĥļɃĐĜĤĻŧŵŦŴ");
        QHash<QChar, QChar> m;
        for (int i = 0; i < plain.size(); ++i)
            m.insert(plain.at(i), accented.at(i));
        return m;
    }();
    return map.value(c, c);
}
} // namespace

QString TPseudoTranslator::Pseudo(const QString &text)
{
    if (text.trimmed().isEmpty())
        return text;
    QString out;
    out.reserve(text.size() * 2);
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Placeholders (%1, %n, %L1), mnemonics and patterns such as (*.zip) stay as they are.
        if (c == u'%' && i + 1 < text.size()) {
            int end = i + 1;
            if (text.at(end) == u'L' && end + 1 < text.size())
                ++end;
            if (text.at(end).isDigit() || text.at(end) == u'n') {
                out += text.mid(i, end - i + 1);
                i = end;
                continue;
            }
        }
        if (c == u'(' && text.indexOf(u')', i) > i && text.mid(i, text.indexOf(u')', i) - i).contains(u'*')) {
            const int close = int(text.indexOf(u')', i));
            out += text.mid(i, close - i + 1);
            i = close;
            continue;
        }
        out += Accented(c);
    }
    // A third longer in all: the brackets and a tail of letters.
    const int extra = std::max(0, int((text.size() + 2) / 3) - 2);
    static const QString Tail = QStringLiteral("ŀőñĝŵőŕđ");
    QString tail;
    for (int i = 0; i < extra; ++i)
        tail += Tail.at(i % Tail.size());
    const qsizetype lineEnd = out.indexOf(u'\n');
    // The tail goes on the first line, which is what a one-line control shows.
    if (lineEnd < 0)
        return u'[' + out + (tail.isEmpty() ? QString() : u' ' + tail) + u']';
    return u'[' + out.left(lineEnd) + (tail.isEmpty() ? QString() : u' ' + tail) + u']' + out.mid(lineEnd);
}

QString TPseudoTranslator::translate(const char *context, const char *sourceText, const char *disambiguation,
                                     int n) const
{
    Q_UNUSED(context);
    Q_UNUSED(disambiguation);
    Q_UNUSED(n);
    // Qt asks its translators which way text runs; that is no text to lengthen.
    if (!sourceText || !*sourceText || qstrcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0)
        return QString();
    return Pseudo(QString::fromUtf8(sourceText));
}
