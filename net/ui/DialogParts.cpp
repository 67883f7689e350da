/*
 * Builds the pieces the sending dialogs share: a heading row, a status label and a transcript
 * view. Each widget is created as a child of the given owner and named through nameWidget or
 * namedWidget. The heading's layout has no parent, so the caller must add it to a layout of its
 * own.
 */
#include "net/ui/DialogParts.h"

#include "model/ui/NamedWidget.h"

#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace DialogParts {

QLayout* heading(QWidget* owner, const QString& image, const QString& title)
{
    auto* row = new QHBoxLayout;
    auto* icon = new QLabel(owner);
    icon->setObjectName(u"iconLabel"_s);
    // The images live in the application's resources; a program without them shows no icon.
    const QString path = u":/icons/%1.svg"_s.arg(image);
    if (QFile::exists(path))
        icon->setPixmap(QIcon(path).pixmap(48, 48));
    // The size is fixed even when no image was found, so the title keeps the same 48-pixel offset
    // either way.
    icon->setFixedSize(48, 48);
    auto* text = new QLabel(title, owner);
    nameWidget(text, u"titleLabel"_s, title);
    QFont font = text->font();
    font.setBold(true);
    font.setPointSize(12);
    text->setFont(font);
    text->setWordWrap(true);
    row->addWidget(icon);
    // Stretch factor 1 gives the title the row's spare width while the icon keeps its fixed 48
    // pixels.
    row->addWidget(text, 1);
    return row;
}

QLabel* statusLabel(QWidget* owner, const QString& objectName, const QString& accessibleName)
{
    auto* label = namedWidget(new QLabel(owner), objectName, accessibleName);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QPlainTextEdit* transcriptView(QWidget* owner, const QString& accessibleName)
{
    auto* view = namedWidget(new QPlainTextEdit(owner), u"transcriptPlainTextEdit"_s, accessibleName);
    view->setReadOnly(true);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setFont(QFont(u"monospace"_s));
    return view;
}

} // namespace DialogParts
