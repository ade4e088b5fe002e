/*
 * Turns the filled public fields into a modal message window and reports which button ended it.
 * Execute() rebuilds the body, places the window, clears the outcome of an earlier run and then
 * blocks in the event loop. A click passes through ButtonClick(), which records the identifier, to
 * done(), which marks the dialog as ending. That mark is what closeEvent() tests, so a close
 * request from outside is refused until then.
 */
#include "gui/TaskDialog.h"

#include <QCloseEvent>
#include <QCursor>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Name is kept untranslated and only marked for translation; BuildWindow() passes it through tr()
// when it makes the label.
struct TIconLook
{
    QStyle::StandardPixmap Pixmap;
    const char *Name;
};

// The style's message-box picture for the icon and the name a screen reader reads
// for it; false for the icons that show no picture.
bool IconLookOf(TTaskDialogIcon icon, TIconLook &look)
{
    switch (icon) {
    case TTaskDialogIcon::tiWarning:
        look = {QStyle::SP_MessageBoxWarning, QT_TRANSLATE_NOOP("TTaskDialog", "Warning")};
        return true;
    case TTaskDialogIcon::tiQuestion:
        look = {QStyle::SP_MessageBoxQuestion, QT_TRANSLATE_NOOP("TTaskDialog", "Question")};
        return true;
    case TTaskDialogIcon::tiError:
        look = {QStyle::SP_MessageBoxCritical, QT_TRANSLATE_NOOP("TTaskDialog", "Error")};
        return true;
    case TTaskDialogIcon::tiInformation:
        look = {QStyle::SP_MessageBoxInformation, QT_TRANSLATE_NOOP("TTaskDialog", "Information")};
        return true;
    case TTaskDialogIcon::tiShield:
        look = {QStyle::SP_VistaShield, QT_TRANSLATE_NOOP("TTaskDialog", "Shield")};
        return true;
    case TTaskDialogIcon::tiBlank:
    case TTaskDialogIcon::tiNotUsed:
        break;
    }
    return false;
}

// After a removal the loop still steps forward, so the character that moved into the gap is not
// examined. "A&&B" loses the "&" at 1 and goes on at "B", giving "A&B", while "E&xit" becomes
// "Exit".
QString WithoutMnemonics(QString caption)
{
    for (int i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&'))
            caption.remove(i, 1); // "&&" keeps its second "&"
    }
    return caption;
}

QLabel *NewTextLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    // Plain text: file names and paths must never be read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAccessibleName(text);
    return label;
}

} // namespace

TTaskDialog::TTaskDialog(QWidget *owner)
    : QDialog(owner)
{
    // A title bar without close box or help button, where the platform allows it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *layout = new QVBoxLayout(this);
    // The window follows the layout's size hint, so the player cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int TTaskDialog::Execute()
{
    // Without buttons the dialog could never be closed.
    if (CustomButtons.isEmpty())
        return -1;

    BuildWindow();
    PlaceWindow();
    // Both are left over from an earlier run: with fEnding still true, the close box would work
    // the next time.
    fPressed = -1;
    fEnding = false;

    // The event loop inside exec() can delete this object, after which no member may be read,
    // fPressed included.
    const QPointer<TTaskDialog> self(this);
    exec();
    if (!self) // destroyed with its owner while it was up
        return -1;
    return fPressed;
}

void TTaskDialog::BuildWindow()
{
    // Takes the labels and buttons of an earlier run with it; on the first run the pointer is null
    // and nothing happens.
    delete fBody;

    setWindowTitle(Title);
    setAccessibleName(Title);
    setAccessibleDescription(Instruction.isEmpty() ? Content : Instruction + QLatin1Char('\n') + Content);

    fBody = new QWidget(this);
    // The body's own layout brings margins, which would otherwise add to these.
    layout()->setContentsMargins(0, 0, 0, 0);
    layout()->addWidget(fBody);
    auto *bodyLayout = new QVBoxLayout(fBody);

    // Long texts wrap at a readable line length; short ones keep the dialog compact.
    const QFontMetrics metrics = fontMetrics();
    const int textWidth = metrics.averageCharWidth() * 60;

    auto *messageRow = new QHBoxLayout;
    messageRow->setSpacing(metrics.averageCharWidth() * 2);
    bodyLayout->addLayout(messageRow);

    TIconLook look{};
    if (IconLookOf(Icon, look)) {
        const QIcon icon = style()->standardIcon(look.Pixmap, nullptr, this);
        // A style may have no picture for the icon; the texts then take the whole row.
        if (!icon.isNull()) {
            const int extent = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
            auto *iconLabel = new QLabel(fBody);
            iconLabel->setObjectName(QStringLiteral("LabelIcon"));
            iconLabel->setPixmap(icon.pixmap(QSize(extent, extent), devicePixelRatioF()));
            iconLabel->setAccessibleName(tr(look.Name));
            messageRow->addWidget(iconLabel, 0, Qt::AlignTop);
        }
    }

    auto *texts = new QVBoxLayout;
    messageRow->addLayout(texts, 1);
    if (!Instruction.isEmpty()) {
        QLabel *instruction = NewTextLabel(fBody, "LabelInstruction", Instruction);
        QFont font = instruction->font();
        // A font set in pixels reports a point size of -1, so its pixel size is scaled instead, in
        // whole numbers: 20 becomes 26.
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * 1.3);
        else
            font.setPixelSize(font.pixelSize() * 13 / 10);
        font.setBold(true);
        instruction->setFont(font);
        instruction->setMaximumWidth(textWidth);
        texts->addWidget(instruction);
    }
    if (!Content.isEmpty()) {
        QLabel *content = NewTextLabel(fBody, "LabelContent", Content);
        content->setMaximumWidth(textWidth);
        // The label is as wide as its text on one line, within half and all of textWidth. With a
        // textWidth of 360, a text of 100 gets 180, one of 250 gets 251, and one of 900 gets 360
        // and wraps.
        content->setMinimumWidth(qBound(textWidth / 2, metrics.horizontalAdvance(Content) + 1, textWidth));
        texts->addWidget(content);
    }
    texts->addStretch();

    if (!Footer.isEmpty()) {
        auto *separator = new QFrame(fBody);
        separator->setObjectName(QStringLiteral("FooterSeparator"));
        separator->setFrameShape(QFrame::HLine);
        separator->setFrameShadow(QFrame::Sunken);
        bodyLayout->addWidget(separator);
        QLabel *footer = NewTextLabel(fBody, "LabelFooter", Footer);
        footer->setMaximumWidth(textWidth);
        bodyLayout->addWidget(footer);
    }

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    bodyLayout->addSpacing(metrics.height() / 2);
    bodyLayout->addLayout(buttonRow);
    QPushButton *defaultButton = nullptr;
    for (int i = 0; i < CustomButtons.size(); ++i) {
        // The number follows the position, so three captions get 100, 101 and 102; callers map the
        // result back by that order.
        const int id = FirstButtonId + i;
        auto *button = new QPushButton(CustomButtons.at(i), fBody);
        button->setObjectName(QStringLiteral("TaskButton%1").arg(id));
        button->setAccessibleName(WithoutMnemonics(CustomButtons.at(i)));
        button->setMinimumWidth(qMax(button->sizeHint().width(), metrics.averageCharWidth() * 12));
        connect(button, &QPushButton::clicked, this, [this, id] { ButtonClick(id); });
        buttonRow->addWidget(button);
        if (id == DefaultButton)
            defaultButton = button;
    }
    // The initial DefaultButton of 0 matches no identifier, and the choice is then left to Qt.
    if (defaultButton) {
        defaultButton->setDefault(true);
        defaultButton->setFocus();
    }
}

void TTaskDialog::PlaceWindow()
{
    // The size is read below, so the new body must be laid out first.
    layout()->activate();
    adjustSize();
    // The window exists from here on, so its frame is known where the platform tells it early.
    create();

    QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    // A hidden owner gives the player no place to look at, so the dialog is placed as if it had
    // none.
    if (owner && !owner->isVisible())
        owner = nullptr;
    QScreen *screen = owner ? owner->screen() : QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;

    // Zero margins where the frame is still unknown; the placement then counts the contents alone.
    const QMargins margins = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QRect available = screen->availableGeometry();
    QRect frame(QPoint(0, 0), size().grownBy(margins));
    frame.moveCenter(owner ? owner->frameGeometry().center() : available.center());
    // An owner near the edge of the screen must not push the dialog off it.
    frame.moveLeft(qMax(available.left(), qMin(frame.left(), available.right() + 1 - frame.width())));
    // The outer qMax wins when the dialog is too tall, which keeps its title bar in view. On an
    // area from 0 to 1079, a frame 300 high goes no lower than 780, and one 1200 high starts at 0.
    frame.moveTop(qMax(available.top(), qMin(frame.top(), available.bottom() + 1 - frame.height())));
    move(frame.topLeft());
}

// fPressed must be set before done() lets exec() return. Code that calls done() directly skips
// this, and Execute() then returns -1.
void TTaskDialog::ButtonClick(int id)
{
    fPressed = id;
    done(id);
}

void TTaskDialog::done(int r)
{
    // Set before the base class acts, so that a close event arriving while it ends the dialog is
    // accepted.
    fEnding = true;
    QDialog::done(r);
}

// QDialog's own version would end the dialog with the Rejected code.
void TTaskDialog::reject() {}

void TTaskDialog::closeEvent(QCloseEvent *event)
{
    // The close box and Alt+F4 arrive here; only a button (or done()) ends the dialog.
    if (fEnding)
        event->accept();
    else
        event->ignore();
}

// Other keys go on to QDialog, where Enter presses the default button.
void TTaskDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel) || event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
