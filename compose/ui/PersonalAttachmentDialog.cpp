/*
 * Edits one personal attachment path. Three path helpers do the folder arithmetic: below finds a
 * folder's path under a base, homeRelative writes a folder in "~" form, and fileNameStart finds
 * where the folder part of a pattern ends. chooseFolder uses them through withFolder to replace
 * the folder part with a chosen folder. insertMacro types MacroList picks into the line. accept
 * checks the text with refusal and keeps the dialog open with a message until the text passes.
 */
#include "compose/ui/PersonalAttachmentDialog.h"

#include "compose/ui/AttachmentFileDialog.h"
#include "compose/ui/MacroList.h"
#include "model/ui/ModalDialog.h"
#include "model/ui/NamedWidget.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// folder below base as a relative path ("" for base itself); null when it is not below base.
QString below(const QString& folder, const QString& base)
{
    // Without a base, nothing counts as below it, so callers fall back to another way of writing
    // the path.
    if (base.isEmpty())
        return {};
    // The empty but non-null result tells "the base itself" apart from "not below", which is null.
    if (folder == base)
        return u""_s;
    // The separator keeps out a sibling with a longer name: with base "/home/a", "/home/ab/x"
    // gives null while "/home/a/x" gives "x". A base that already ends in "/", such as the root,
    // is used as it is.
    const QString prefix = base.endsWith(u'/') ? base : base + u'/';
    return folder.startsWith(prefix) ? folder.mid(prefix.size()) : QString();
}

// A folder as the rules write it: "~/…" under the home folder, else its full path.
QString homeRelative(const QString& folder)
{
    const QString inHome = below(folder, QDir::cleanPath(QDir::homePath()));
    if (inHome.isNull())
        return folder;
    // For example, home itself becomes "~" and home's "docs/inv" becomes "~/docs/inv"; folders
    // outside home keep their full paths.
    return inHome.isEmpty() ? u"~"_s : u"~/"_s + inHome;
}

// Where the file part of a pattern starts: after the last "/" of the literal text before the
// first macro (what a macro makes of a path is the recipient's, not the folder's).
qsizetype fileNameStart(const QString& pattern)
{
    const qsizetype macro = pattern.indexOf(u'{');
    // For "invoices/{MEMBERNO}.pdf" the text before "{" is "invoices/", whose last "/" is at 8, so
    // the file part starts at 9. "a/{ID}/b.pdf" gives 2, and a pattern with no "/" before its
    // first macro gives 0.
    return (macro < 0 ? pattern : pattern.left(macro)).lastIndexOf(u'/') + 1;
}

} // namespace

PersonalAttachmentDialog::PersonalAttachmentDialog(const QList<FieldPtr>& fields, QString documentFolder,
                                                   QWidget* parent)
    : QDialog(parent), m_documentFolder(QDir::cleanPath(documentFolder))
{
    setObjectName(u"personalAttachmentDialog"_s);
    setWindowTitle(tr("Personal Attachment"));
    setWindowModality(Qt::WindowModal);

    auto* patternLabel = new QLabel(tr("Path:"), this);
    m_pattern = namedWidget(new QLineEdit(this), u"patternLineEdit"_s, tr("Path"));
    m_pattern->setPlaceholderText(tr("invoices/{MEMBERNO}.pdf"));
    patternLabel->setBuddy(m_pattern);
    auto* chooseButton =
        namedWidget(new QPushButton(tr("Choose Folder…"), this), u"chooseFolderPushButton"_s, tr("Choose Folder"));
    chooseButton->setAutoDefault(false);
    connect(chooseButton, &QPushButton::clicked, this, &PersonalAttachmentDialog::chooseFolder);

    auto* explanation = namedWidget(
        new QLabel(tr("Each recipient gets the file this path names once its macros are filled in. A relative path "
                      "starts in the document's folder (%1), \"~/\" in your home folder. A \"*\" in the file name "
                      "stands for any text: the first matching file by name is attached.")
                       .arg(homeRelative(m_documentFolder)),
                   this),
        u"explanationLabel"_s, tr("Explanation"));
    explanation->setWordWrap(true);
    QFont small = explanation->font();
    small.setPointSize(9);
    explanation->setFont(small);

    auto* macroLabel = new QLabel(tr("Insert a macro:"), this);
    m_macros = namedWidget(new MacroList(this), u"macroListWidget"_s, tr("Macros"));
    // A click must leave the cursor where it was in the path.
    m_macros->setFocusPolicy(Qt::TabFocus);
    m_macros->setFields(fields);
    m_macros->setMinimumHeight(120);
    macroLabel->setBuddy(m_macros);
    connect(m_macros, &MacroList::macroChosen, this, &PersonalAttachmentDialog::insertMacro);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    nameWidget(buttons->button(QDialogButtonBox::Ok), u"okButton"_s, tr("OK"));
    nameWidget(buttons->button(QDialogButtonBox::Cancel), u"cancelButton"_s, tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &PersonalAttachmentDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PersonalAttachmentDialog::reject);

    auto* grid = new QGridLayout;
    grid->addWidget(patternLabel, 0, 0);
    grid->addWidget(m_pattern, 0, 1);
    grid->addWidget(chooseButton, 0, 2);
    grid->addWidget(explanation, 1, 1, 1, 2);
    grid->addWidget(macroLabel, 2, 0, Qt::AlignTop);
    grid->addWidget(m_macros, 2, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addWidget(buttons);
    setMinimumWidth(560);
}

void PersonalAttachmentDialog::setPattern(const QString& pattern)
{
    m_pattern->setText(pattern);
}

QString PersonalAttachmentDialog::pattern() const
{
    return m_pattern->text().trimmed();
}

void PersonalAttachmentDialog::chooseFolder()
{
    // The chooser starts in the folder the path names so far, where that folder exists.
    const QString current = m_pattern->text().trimmed();
    // Only the literal folder part counts: "~/invoices/{NO}.pdf" gives "~/invoices/". A bare file
    // name gives an empty part, and the chooser then starts in the document's folder.
    const QString literal = current.left(fileNameStart(current));
    QString start = m_documentFolder;
    if (!literal.isEmpty()) {
        // QDir does not expand "~", so "~/" is expanded here by hand. A relative folder is then
        // resolved from the document's folder, and an absolute one stays as it is.
        QString folder = literal.startsWith(u"~/"_s) ? QDir::homePath() + literal.mid(1) : literal;
        folder = QDir(m_documentFolder).absoluteFilePath(folder);
        // A folder that does not exist, such as one still being typed, leaves the chooser at the
        // document's folder.
        if (QDir(folder).exists())
            start = QDir::cleanPath(folder);
    }
    const QString folder = AttachmentFileDialog::chooseFolder(this, start);
    if (folder.isEmpty())
        return;
    m_pattern->setText(withFolder(m_pattern->text().trimmed(), folder, m_documentFolder));
    m_pattern->setFocus();
}

void PersonalAttachmentDialog::insertMacro(const QString& macro)
{
    m_pattern->insert(macro);
    m_pattern->setFocus();
}

void PersonalAttachmentDialog::accept()
{
    const QString refused = refusal(m_pattern->text());
    // A null refusal means the path is accepted. Any text, even the empty-path message, keeps the
    // dialog open and puts the focus back in the path.
    if (!refused.isNull()) {
        m_pattern->setFocus();
        ModalDialog::inform(this, tr("Error in \"Path\""), refused, true);
        return;
    }
    QDialog::accept();
}

QString PersonalAttachmentDialog::withFolder(const QString& pattern, const QString& folder,
                                             const QString& documentFolder)
{
    // Everything from the file part on is kept, macros included.
    const QString rest = pattern.mid(fileNameStart(pattern));
    const QString clean = QDir::cleanPath(folder);
    // Example: folder "/home/a/docs/invoices" with document folder "/home/a/docs" gives
    // "invoices", so "old/{NO}.pdf" becomes "invoices/{NO}.pdf". A folder outside the document
    // folder falls back to the "~" form or the full path.
    QString written = below(clean, QDir::cleanPath(documentFolder));
    if (written.isNull())
        written = homeRelative(clean);
    // The document folder itself is written as nothing, which leaves only the file part, such as
    // "{NO}.pdf".
    if (written.isEmpty())
        return rest;
    // After cleanPath only the root "/" still ends in "/"; every other folder gets one added.
    return written.endsWith(u'/') ? written + rest : written + u'/' + rest;
}

QString PersonalAttachmentDialog::refusal(const QString& pattern)
{
    const QString path = pattern.trimmed();
    if (path.isEmpty())
        return tr("Enter the path of each recipient's file, for example invoices/{MEMBERNO}.pdf.");
    // Whole path components are compared, so "a/../b" is refused while a name like "a..b.pdf"
    // passes.
    if (path.split(u'/').contains(u".."_s))
        return tr("A path with a \"..\" folder could lead anywhere, so it is not accepted. Choose the folder with "
                  "Choose Folder… or write its full path.");
    if (path.endsWith(u'/'))
        return tr("This path names a folder. Add the file name after the last \"/\", for example {MEMBERNO}.pdf "
                  "or *.pdf.");
    return {};
}
