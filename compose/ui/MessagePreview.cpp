/*
 * Shows a letter merged for one recipient chosen from the store's groups, next to the editor.
 * reloadRecipients fills the group box and fillRecipients the recipient box; a change in either
 * box emits recipientChanged. showLetter merges the subject and both body parts through MailMerge
 * for the current group and recipient, or for empty ones when none is chosen, and shows the result
 * in HTML and plain-text tabs. showPersonalAttachments resolves and lists each recipient's own
 * files and keeps their patterns, which the next showLetter includes in its check for unknown
 * macros. The text accessors return what is currently displayed.
 */
#include "compose/ui/MessagePreview.h"

#include "compose/ComposedLetter.h"
#include "compose/LetterChecks.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Caps the recipient box, so a group of 5000 lists only its first 1000. Rows are filled in group
// order, so a row index is also the recipient's index in the group.
constexpr int MaxRecipientsListed = 1000;

// Without recipients the macros take their defaults, as for a recipient without values.
const Group& noGroup()
{
    // Created once on first use and shared by every preview; it only serves as the empty group
    // that MailMerge and PersonalAttachments receive.
    static const GroupPtr group = Group::create();
    return *group;
}

const Recipient& noRecipient()
{
    static const RecipientPtr recipient = Recipient::create();
    return *recipient;
}

// A path as the user reads it best: "~/…" in the home folder.
QString shownPath(const QString& path)
{
    const QString home = QDir::homePath();
    // The size check leaves a home of "/" alone, and the added '/' stops a home of "/home/ann"
    // from matching "/home/annex/x". For example, "/home/ann/docs/a.pdf" becomes "~/docs/a.pdf".
    if (home.size() > 1 && path.startsWith(home + u'/'))
        return u"~"_s + path.mid(home.size());
    return path;
}

// A mail program draws "<div><br></div>" as one blank line and ignores a line break that ends
// a block; the text document draws both a line taller. The preview follows the mail programs.
void dropBlockEndingLineBreaks(QTextDocument* document)
{
    // Only the last character of a block is removed, and only when it is a line separator. A block
    // holding nothing but one separator becomes empty and is drawn one line tall.
    for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (text.endsWith(QChar::LineSeparator)) {
            QTextCursor cursor(block);
            // The block's start plus its length minus one puts the cursor just before its last
            // character.
            cursor.setPosition(block.position() + int(text.size()) - 1);
            cursor.deleteChar();
        }
    }
}

// Shows "cid:" pictures and style sheets from the letter's files, nothing from the network or
// the disk.
class CidBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    // Replaces the whole map on each call. Only embedded files are kept, keyed by their cid; if
    // two files share a cid, the later one wins.
    void setFiles(const QList<AttachPtr>& files)
    {
        m_files.clear();
        for (const AttachPtr& file : files) {
            if (file->isEmbedded())
                m_files.insert(file->cid(), file->attachment().contents);
        }
    }

    QVariant loadResource(int type, const QUrl& name) override
    {
        // Any other scheme gets an empty variant, so the browser loads nothing for it.
        if (name.scheme() != u"cid")
            return {};
        // Pictures, and an HTML project's style sheets.
        const QByteArray contents = m_files.value(name.path());
        // A style sheet resource has to be returned as text, while a picture is returned as raw
        // bytes for the document to decode.
        if (type == QTextDocument::StyleSheetResource)
            return QString::fromUtf8(contents);
        return contents;
    }

private:
    QHash<QString, QByteArray> m_files;
};

} // namespace

MessagePreview::MessagePreview(DataProvider& store, QWidget* parent) : QWidget(parent), m_store(store)
{
    m_groups = new QComboBox(this);
    m_groups->setObjectName(u"previewGroupComboBox"_s);
    m_groups->setAccessibleName(tr("Group"));
    m_recipients = new QComboBox(this);
    m_recipients->setObjectName(u"previewRecipientComboBox"_s);
    m_recipients->setAccessibleName(tr("Recipient"));
    m_subject = new QLabel(this);
    m_subject->setObjectName(u"previewSubjectLabel"_s);
    m_subject->setWordWrap(true);
    m_subject->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = m_subject->font();
    bold.setBold(true);
    m_subject->setFont(bold);
    m_html = new CidBrowser(this);
    m_html->setObjectName(u"previewHtmlBrowser"_s);
    m_html->setAccessibleName(tr("HTML part"));
    // Clicking a link in the preview does not navigate the browser away from the message.
    m_html->setOpenLinks(false);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(u"previewTextEdit"_s);
    m_text->setAccessibleName(tr("Plain-text part"));
    m_text->setReadOnly(true);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(u"previewTabWidget"_s);
    m_tabs->addTab(m_html, tr("HTML"));
    m_tabs->addTab(m_text, tr("Plain text"));
    m_unknown = new QLabel(this);
    m_unknown->setObjectName(u"previewUnknownMacrosLabel"_s);
    m_unknown->setWordWrap(true);
    QPalette palette = m_unknown->palette();
    palette.setColor(QPalette::WindowText, QColor(170, 80, 0));
    m_unknown->setPalette(palette);
    m_unknown->setVisible(false);
    m_personal = new QLabel(this);
    m_personal->setObjectName(u"previewPersonalAttachmentsLabel"_s);
    m_personal->setAccessibleName(tr("Personal attachments"));
    m_personal->setWordWrap(true);
    m_personal->setTextFormat(Qt::RichText);
    m_personal->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_personal->setVisible(false);
    m_attached = new QLabel(this);
    m_attached->setObjectName(u"previewAttachedFilesLabel"_s);
    m_attached->setAccessibleName(tr("Attached files"));
    m_attached->setWordWrap(true);
    m_attached->setTextFormat(Qt::PlainText);
    m_attached->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_attached->setVisible(false);

    auto* pickers = new QFormLayout;
    pickers->addRow(tr("Group:"), m_groups);
    pickers->addRow(tr("Recipient:"), m_recipients);
    pickers->addRow(tr("Subject:"), m_subject);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(tr("Preview: the message as this recipient receives it"), this);
    layout->addWidget(title);
    layout->addLayout(pickers);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(m_attached);
    layout->addWidget(m_personal);
    layout->addWidget(m_unknown);

    // fillRecipients blocks the recipient box's signals, so this lambda emits recipientChanged
    // exactly once per group change.
    connect(m_groups, &QComboBox::currentIndexChanged, this, [this] {
        fillRecipients();
        Q_EMIT recipientChanged();
    });
    connect(m_recipients, &QComboBox::currentIndexChanged, this, &MessagePreview::recipientChanged);
}

void MessagePreview::reloadRecipients()
{
    // The previous group is matched by pointer. If it is gone, row 0 is chosen, and an empty store
    // gives -1. Signals stay blocked throughout, so reloading emits no recipientChanged.
    const GroupPtr previous = currentGroup();
    const QSignalBlocker blocker(m_groups);
    m_groups->clear();
    int keep = 0;
    for (qsizetype i = 0; i < m_store.groups().size(); ++i) {
        const GroupPtr& group = m_store.groups().at(i);
        m_groups->addItem(group->name());
        if (group == previous)
            keep = int(i);
    }
    m_groups->setCurrentIndex(m_groups->count() > 0 ? keep : -1);
    fillRecipients();
}

void MessagePreview::fillRecipients()
{
    const QSignalBlocker blocker(m_recipients);
    m_recipients->clear();
    const GroupPtr group = currentGroup();
    if (!group)
        return;
    // The row index must equal the group index, because currentRecipient relies on it.
    const qsizetype count = std::min<qsizetype>(group->recipients().size(), MaxRecipientsListed);
    for (qsizetype i = 0; i < count; ++i) {
        const RecipientPtr& recipient = group->recipients().at(i);
        const QString name = recipient->name();
        // A recipient without a name is shown by address alone, otherwise as "Name <address>".
        m_recipients->addItem(name.isEmpty() ? recipient->address() : u"%1 <%2>"_s.arg(name, recipient->address()));
    }
}

GroupPtr MessagePreview::currentGroup() const
{
    const int index = m_groups->currentIndex();
    // The bound check returns null when the store has fewer groups than the box lists, for example
    // after groups were removed.
    return index >= 0 && index < m_store.groups().size() ? m_store.groups().at(index) : nullptr;
}

RecipientPtr MessagePreview::currentRecipient() const
{
    const GroupPtr group = currentGroup();
    const int index = m_recipients->currentIndex();
    // Null when no group or no row is chosen.
    return group && index >= 0 && index < group->recipients().size() ? group->recipients().at(index) : nullptr;
}

MergedTexts MessagePreview::showLetter(const QString& subject, const ComposedLetter& letter)
{
    const GroupPtr group = currentGroup();
    const RecipientPtr recipient = currentRecipient();
    // Both the merge and the unknown-macro check below read the store's current custom fields on
    // every call.
    const MergedTexts merged = MailMerge(m_store.customFields())
                                   .merge(group ? *group : noGroup(), recipient ? *recipient : noRecipient(), subject,
                                          letter.plainText(), letter.html());
    m_subject->setText(merged.subject);
    // The files are set before setHtml so that the cid pictures and style sheets resolve while the
    // HTML loads. The cast holds because the constructor creates m_html as a CidBrowser.
    static_cast<CidBrowser*>(m_html)->setFiles(letter.attachments());
    // The HTML is reloaded only when the merged source changes, so typing that leaves the HTML
    // unchanged does not reset the view.
    if (merged.html != m_htmlSource) {
        // The part a mail program shows comes first when the letter's kind of message changes.
        if (merged.html.isNull() != m_htmlSource.isNull() || m_htmlSource.isEmpty())
            m_tabs->setCurrentWidget(merged.html.isNull() ? static_cast<QWidget*>(m_text) : m_html);
        m_htmlSource = merged.html;
        // setHtml and setPlainText move the view back to the top, so the scroll position is saved
        // here and restored afterwards.
        const int scroll = m_html->verticalScrollBar()->value();
        // Only a null string means there is no HTML part; an empty, non-null one is shown as an
        // empty page.
        if (merged.html.isNull())
            m_html->setPlainText(tr("This message has no HTML part: mail programs show its plain text."));
        else
            m_html->setHtml(merged.html);
        dropBlockEndingLineBreaks(m_html->document());
        m_html->verticalScrollBar()->setValue(scroll);
    }
    // Compared with the text already shown, so the edit is reset only when the text changes, and
    // its scroll position is kept.
    if (m_text->toPlainText() != merged.text) {
        const int scroll = m_text->verticalScrollBar()->value();
        m_text->setPlainText(merged.text);
        m_text->verticalScrollBar()->setValue(scroll);
    }
    showAttachedFiles(letter.attachments());
    // Includes the patterns passed to the last showPersonalAttachments call, so that call must
    // come first for the warning to be current.
    const QStringList unknown = LetterChecks::unknownMacros(
        QStringList{subject, letter.plainText(), letter.html()} + m_patterns, m_store.customFields());
    m_unknown->setText(unknown.isEmpty()
                           ? QString()
                           : tr("No field has these macros; they go out as typed: %1").arg(unknown.join(u", "_s)));
    m_unknown->setVisible(!unknown.isEmpty());
    return merged;
}

void MessagePreview::showPersonalAttachments(const QStringList& patterns, const QString& documentFolder)
{
    // Kept for showLetter's unknown-macro check.
    m_patterns = patterns;
    const GroupPtr group = currentGroup();
    const RecipientPtr recipient = currentRecipient();
    // With no patterns, nothing is resolved and the list stays empty.
    m_personalFiles = patterns.isEmpty()
                          ? QList<PersonalAttachmentFile>()
                          : PersonalAttachments(m_store.customFields(), documentFolder)
                                .resolve(group ? *group : noGroup(), recipient ? *recipient : noRecipient(), patterns);
    // Two forms are built side by side: plain lines for personalAttachmentsText and escaped HTML
    // for the label, where missing and oversize files are shown in red.
    QStringList lines{tr("Personal attachments:")};
    QStringList html{lines.first().toHtmlEscaped()};
    QStringList problems;
    for (const PersonalAttachmentFile& file : std::as_const(m_personalFiles)) {
        const QString line = describe(file);
        lines.append(line);
        const bool bad = !file.found() || file.oversize();
        html.append(bad ? u"<span style=\"color:#b03020\">%1</span>"_s.arg(line.toHtmlEscaped())
                        : line.toHtmlEscaped());
        if (!file.problem.isEmpty())
            problems.append(file.problem);
    }
    // With no files, both forms stay empty and the label is hidden, so the header line is never
    // shown on its own.
    m_personalText = m_personalFiles.isEmpty() ? QString() : lines.join(u'\n');
    m_personal->setText(m_personalFiles.isEmpty() ? QString() : html.join(u"<br>"_s));
    // The tooltip joins every non-empty problem text, one per line.
    m_personal->setToolTip(problems.join(u'\n'));
    m_personal->setVisible(!m_personalFiles.isEmpty());
}

QString MessagePreview::describe(const PersonalAttachmentFile& file)
{
    const QString path = shownPath(file.path);
    switch (file.state) {
    case PersonalAttachmentFile::State::Found: {
        // Traditional format counts in units of 1024 with one decimal, so 2500000 bytes reads as
        // 2.4 MB.
        const QString size = QLocale().formattedDataSize(file.size, 1, QLocale::DataSizeTraditionalFormat);
        return file.oversize() ? tr("%1 (%2, more than many mail servers accept)").arg(path, size)
                               : tr("%1 (%2)").arg(path, size);
    }
    case PersonalAttachmentFile::State::Missing:
        return tr("Missing: %1").arg(path);
    case PersonalAttachmentFile::State::Unreadable:
        return tr("Unreadable: %1").arg(path);
    case PersonalAttachmentFile::State::UnsafePath:
        // When no path was produced, the pattern is shown instead, so the line never ends empty.
        return tr("Unsafe path, never opened: %1").arg(path.isEmpty() ? file.pattern : path);
    case PersonalAttachmentFile::State::Empty:
        return tr("No file: %1 is empty for this recipient").arg(file.pattern);
    }
    // Reached only for a state outside the listed cases.
    return {};
}

void MessagePreview::showAttachedFiles(const QList<AttachPtr>& attachments)
{
    // Pictures show in the HTML part; the other files go along as attachments.
    QStringList files;
    for (const AttachPtr& file : attachments) {
        if (file->isEmbedded())
            continue;
        // The size shown is the byte length of the contents held in memory.
        const qint64 size = file->attachment().contents.size();
        files.append(tr("%1 (%2)").arg(file->attachment().fileName(),
                                       QLocale().formattedDataSize(size, 1, QLocale::DataSizeTraditionalFormat)));
    }
    // File names are joined with commas after one heading; the label is hidden when no such file
    // exists.
    m_attached->setText(files.isEmpty() ? QString() : tr("Attached files: %1").arg(files.join(u", "_s)));
    m_attached->setVisible(!files.isEmpty());
}

QString MessagePreview::attachedFilesText() const
{
    return m_attached->text();
}

QString MessagePreview::personalAttachmentsText() const
{
    return m_personalText;
}

QString MessagePreview::subjectText() const
{
    return m_subject->text();
}

// Returns the merged source last loaded, not the browser's re-serialized HTML; it stays null while
// the letter has no HTML part.
QString MessagePreview::htmlText() const
{
    return m_htmlSource;
}

// Returns the plain-text part exactly as the edit shows it, which is the last merged text.
QString MessagePreview::plainText() const
{
    return m_text->toPlainText();
}

QString MessagePreview::unknownMacrosText() const
{
    return m_unknown->text();
}
