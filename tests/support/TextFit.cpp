/*
 * Finds clipped text by comparing the size the layout gave a control with the size its own hint
 * asks for, so its answers count once the window has been laid out. CutTexts makes four passes
 * over the window's descendants: labels, buttons, group boxes, then list headers. The passes skip
 * what is hidden and append one report line per misfit, built with Named and, for widths, Size.
 */
#include "tests/support/TextFit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionHeader>

namespace {
QString Named(const QWidget *widget, const QString &text)
{
    // The three strings go in through one arg call, so a "%2" inside a control's own text stays as
    // it is.
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), text);
}

bool ElidedOnPurpose(const QString &shown, const QString &toolTip)
{
    // An ellipsis alone is not enough: a button "Open…" without a tooltip is still measured.
    return shown.contains(QChar(0x2026)) && !toolTip.isEmpty();
}

QString Size(int have, int need)
{
    return QStringLiteral(": %1 wide, needs %2").arg(have).arg(need);
}
} // namespace

QStringList CutTexts(const QWidget *window)
{
    QStringList cut;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty() || ElidedOnPurpose(label->text(), label->toolTip()))
            continue;
        if (label->wordWrap()) {
            // Wrapping trades width for height: a label 32 high whose text needs 48 at its present
            // width gives ": 32 high, needs 48".
            const int need = label->heightForWidth(label->width());
            if (need > label->height())
                cut << Named(label, label->text()) +
                           QStringLiteral(": %1 high, needs %2").arg(label->height()).arg(need);
        } else if (label->width() < label->minimumSizeHint().width()) {
            cut << Named(label, label->text()) + Size(label->width(), label->minimumSizeHint().width());
        }
    }
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty() ||
            ElidedOnPurpose(button->text(), button->toolTip()))
            continue;
        if (button->width() < button->sizeHint().width())
            cut << Named(button, button->text()) + Size(button->width(), button->sizeHint().width());
    }
    for (const QGroupBox *group : window->findChildren<QGroupBox *>()) {
        if (!group->isVisibleTo(window) || group->title().isEmpty())
            continue;
        if (group->width() < group->minimumSizeHint().width())
            cut << Named(group, group->title()) + Size(group->width(), group->minimumSizeHint().width());
    }
    for (const QHeaderView *header : window->findChildren<QHeaderView *>()) {
        if (!header->isVisibleTo(window) || !header->model())
            continue;
        for (int section = 0; section < header->count(); ++section) {
            // A hidden section has size 0 and would be reported as cut.
            if (header->isSectionHidden(section))
                continue;
            const QString text = header->model()->headerData(section, header->orientation()).toString();
            // What the header draws: the text between the style's margins on both sides.
            QStyleOptionHeader option;
            option.initFrom(header);
            const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, &option, header);
            // A text 60 wide with margins of 4 needs 68, so a section of 64 is reported.
            const int need = header->fontMetrics().horizontalAdvance(text) + 2 * margin;
            if (header->sectionSize(section) < need)
                cut << Named(header, text) + Size(header->sectionSize(section), need);
        }
    }
    return cut;
}
