/*
 * Edits one letter of the store in a window-modal dialog. editLetter loads subject, format, body
 * document and personal-attachment rules into the editors and opens the dialog. After that, edits
 * start a 300 ms single-shot timer, and its timeout composes the letter, shows it in the preview
 * and updates the size estimate. OK runs validate and checkHtmlResources and then storeLetter,
 * which hands the store a new Letter record. OK, Cancel and closing all end in finish, which stops
 * the timers and lets the body document go. m_shownFormat holds the format the body currently
 * follows, so a refused switch to plain text can put the combo box back.
 */
#include "compose/ui/MessageEditorDialog.h"

#include "compose/Attach.h"
#include "compose/ComposedLetter.h"
#include "compose/LetterBodyBuilder.h"
#include "compose/LetterBodyCodec.h"
#include "compose/LetterChecks.h"
#include "compose/PersonalAttachments.h"
#include "compose/StyledText.h"
#include "compose/ui/AttachmentFileDialog.h"
#include "compose/ui/FormatCommands.h"
#include "compose/ui/MacroList.h"
#include "compose/ui/MessageBodyEdit.h"
#include "compose/ui/MessagePreview.h"
#include "compose/ui/PersonalAttachmentList.h"
#include "compose/ui/SizeIndicator.h"
#include "compose/ui/SpellChecker.h"
#include "compose/ui/SpellHighlighter.h"
#include "compose/ui/SubjectLineEdit.h"
#include "model/TextFormatter.h"
#include "model/ui/FieldEditorController.h"
#include "model/ui/FormatterValidator.h"
#include "model/ui/ModalDialog.h"
#include "model/ui/StackedAlertsCloser.h"
#include "model/ui/StartFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Two lines of advice shown under the format choice, held as source strings and translated when
// showNotices sets them.
struct Notices
{
    const char* first;
    const char* second;
};

// By letter type.
constexpr Notices noticeTexts[] = {
    {QT_TRANSLATE_NOOP("MessageEditorDialog", "Message will be sent in plain-text format; all formatting such as "
                                              "colors and styles will be removed on sending"),
     QT_TRANSLATE_NOOP("MessageEditorDialog", "Use the rich-text format or HTML project option if you need to send "
                                              "messages with embedded images and font colors/styles")},
    {QT_TRANSLATE_NOOP("MessageEditorDialog", "You can use font colors/styles, insert images and links in the body; "
                                              "message will be sent as you see it in body"),
     QT_TRANSLATE_NOOP("MessageEditorDialog", "If you need to send fully-featured HTML messages based on your HTML "
                                              "code, use the HTML project option for message body")},
    {QT_TRANSLATE_NOOP("MessageEditorDialog", "All files of HTML message project including HTML body and images must "
                                              "be inserted to the body as attachments"),
     QT_TRANSLATE_NOOP("MessageEditorDialog", "The main HTML body such as index.html must be attached first; text "
                                              "between attachments in the body field will be ignored")},
};

void replaceContents(QTextDocument& target, const QTextDocument& source)
{
    // One edit block, so that Undo brings the formatting back.
    QTextCursor cursor(&target);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    // The fragment copies both the text and the formats of the source; the source document is left
    // unchanged.
    cursor.insertFragment(QTextDocumentFragment(&source));
    cursor.endEditBlock();
}

// What the recipient's own files add to the message: their base64 lines and part headers.
qint64 encodedSize(const QList<PersonalAttachmentFile>& files)
{
    // A fixed 200-byte allowance for each part's headers. Only found files count, so two found
    // files add 400 plus their base64 line sizes, and a missing file adds nothing.
    constexpr qint64 partHeaders = 200;
    qint64 total = 0;
    for (const PersonalAttachmentFile& file : files) {
        if (file.found())
            total += partHeaders + Attach::base64LinesSize(file.size, true);
    }
    return total;
}

} // namespace

MessageEditorDialog::MessageEditorDialog(DataProvider& store, QWidget* parent,
                                         std::unique_ptr<NoticeBlinker::Timer> blinkTimer)
    : QDialog(parent), m_store(store), m_checker(std::make_unique<SpellChecker>())
{
    setObjectName(u"messageEditorDialog"_s);
    setWindowModality(Qt::WindowModal);
    // Set before buildLayout hands the checker to the subject and body fields.
    m_checker->setPersonalDictionary(SpellChecker::defaultPersonalDictionary());
    setSizeGripEnabled(true);
    // The blinker takes over the given timer; its noticesVisibleChanged signal drives both notice
    // labels.
    m_blinker = new NoticeBlinker(std::move(blinkTimer), this);
    // Each scheduleRefresh restarts this single-shot timer, so a burst of typing gives one preview
    // refresh 300 ms after the last change.
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setSingleShot(true);
    m_refreshTimer->setInterval(300);
    connect(m_refreshTimer, &QTimer::timeout, this, &MessageEditorDialog::refreshLetterPreview);
    buildLayout();

    // Connected after buildLayout, because m_notice and m_notice1 exist only from then on.
    connect(m_blinker, &NoticeBlinker::noticesVisibleChanged, this, [this](bool visible) {
        m_notice->setVisible(visible);
        m_notice1->setVisible(visible);
    });
    // Focus is followed application-wide so the dialog remembers which field macros go into.
    connect(qApp, &QApplication::focusChanged, this, &MessageEditorDialog::focusChanged);
    m_alertsCloser = new StackedAlertsCloser(this);
}

MessageEditorDialog::~MessageEditorDialog() = default;

// Every button made here uses a 9-point font, and its visible text doubles as its accessible name
// until a caller replaces it.
QToolButton* MessageEditorDialog::makeButton(const QString& objectName, const QString& text, const QString& toolTip)
{
    auto* button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setText(text);
    button->setToolTip(toolTip);
    button->setAccessibleName(text);
    QFont small = button->font();
    small.setPointSize(9);
    button->setFont(small);
    button->setAutoRaise(false);
    return button;
}

void MessageEditorDialog::buildLayout()
{
    m_iconLabel = new QLabel(this);
    m_iconLabel->setObjectName(u"iconLabel"_s);
    m_iconLabel->setFixedSize(48, 48);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(u"titleLabel"_s);
    QFont titleFont = m_titleLabel->font();
    titleFont.setBold(true);
    titleFont.setPointSize(12);
    m_titleLabel->setFont(titleFont);
    auto* top = new QHBoxLayout;
    top->addWidget(m_iconLabel, 0, Qt::AlignVCenter);
    top->addWidget(m_titleLabel, 1, Qt::AlignVCenter);

    auto* subjectLabel = new QLabel(tr("Subject:"), this);
    m_subject = new SubjectLineEdit(*m_checker, this);
    m_subject->setObjectName(u"subjectLineEdit"_s);
    m_subject->setAccessibleName(tr("Subject"));
    subjectLabel->setBuddy(m_subject);
    // The subject is bound by the same formatter's rules that insertMacro checks against
    // (maxLength).
    FormatterValidator::attach(m_subject, TextFormatter::safeTextFormatterMacro());
    m_enabled = new QCheckBox(tr("Enabled"), this);
    m_enabled->setObjectName(u"enabledCheckBox"_s);
    m_enabled->setAccessibleName(tr("Enabled"));
    auto* subjectRow = new QHBoxLayout;
    subjectRow->addWidget(subjectLabel);
    subjectRow->addWidget(m_subject, 1);
    subjectRow->addWidget(m_enabled);

    auto* formatLabel = new QLabel(tr("Format:"), this);
    m_formatChoice = new QComboBox(this);
    m_formatChoice->setObjectName(u"formatComboBox"_s);
    m_formatChoice->setAccessibleName(tr("Format"));
    // Item order is the letter type: 0 plain text, 1 rich text, 2 HTML project. format(),
    // noticeTexts and the Letter::Type comparisons all depend on this order.
    m_formatChoice->addItems({tr("Plain text"), tr("Rich text"), tr("HTML project")});
    formatLabel->setBuddy(m_formatChoice);
    m_notice = new QLabel(this);
    m_notice->setObjectName(u"noticeLabel"_s);
    m_notice1 = new QLabel(this);
    m_notice1->setObjectName(u"secondNoticeLabel"_s);
    for (QLabel* notice : {m_notice, m_notice1}) {
        QFont small = notice->font();
        small.setPointSize(9);
        notice->setFont(small);
        notice->setWordWrap(true);
        QPalette palette = notice->palette();
        palette.setColor(QPalette::WindowText, QColor(0x1d, 0x3f, 0xa8));
        notice->setPalette(palette);
        // Blinking must not make the layout jump.
        QSizePolicy policy = notice->sizePolicy();
        // Hidden labels keep their space, so the row keeps its size while they blink.
        policy.setRetainSizeWhenHidden(true);
        notice->setSizePolicy(policy);
    }
    auto* notices = new QVBoxLayout;
    notices->setSpacing(0);
    notices->addWidget(m_notice);
    notices->addWidget(m_notice1);
    auto* formatRow = new QHBoxLayout;
    formatRow->addWidget(formatLabel);
    formatRow->addWidget(m_formatChoice);
    formatRow->addLayout(notices, 1);
    // Connected only after the items are added, so filling the box does not run formatChosen.
    connect(m_formatChoice, &QComboBox::currentIndexChanged, this, &MessageEditorDialog::formatChosen);

    m_attachButton = makeButton(u"attachFileButton"_s, tr("Attach File"), tr("Attach files to the message"));
    m_pictureButton = makeButton(u"insertPictureButton"_s, tr("Insert Picture"), tr("Insert pictures into the body"));
    m_previewButton = makeButton(u"previewButton"_s, tr("Preview"), tr("Show the message as a recipient receives it"));
    m_previewButton->setCheckable(true);
    m_previewButton->setChecked(true);
    connect(m_attachButton, &QToolButton::clicked, this, [this] { chooseFiles(false); });
    connect(m_pictureButton, &QToolButton::clicked, this, [this] { chooseFiles(true); });

    m_body = new MessageBodyEdit(*m_checker, this);
    m_body->setObjectName(u"bodyTextEdit"_s);
    m_body->setAccessibleName(tr("Body"));
    connect(m_body, &MessageBodyEdit::fileRefused, this,
            [this](const QString& message) { ModalDialog::inform(this, tr("File not attached"), message, true); });
    // A word learned in one field is no longer marked in the other.
    connect(m_body, &MessageBodyEdit::spellingLearned, m_subject, &SubjectLineEdit::updateMarks);
    connect(m_subject, &SubjectLineEdit::spellingLearned, m_body->highlighter(), &QSyntaxHighlighter::rehighlight);

    m_format = new FormatCommands(m_body, this);
    // Mirrors one FormatCommands action in a tool button. A click triggers the action, and each
    // change of the action copies its enabled and checked state back to the button. Tooltip and
    // accessible name come from the action text with "&" mnemonics removed, and the accessible
    // name also loses "...". Example: an action text "&Link..." gives the tooltip "Link..." and
    // the name "Link".
    auto commandButton = [this](const QString& objectName, const QString& name, const QString& text) {
        QAction* action = m_format->action(name);
        QToolButton* button = makeButton(objectName, text, action->text().remove(u'&'));
        button->setAccessibleName(action->text().remove(u'&').remove(u"..."_s));
        connect(button, &QToolButton::clicked, action, &QAction::trigger);
        connect(action, &QAction::changed, button, [button, action] {
            button->setEnabled(action->isEnabled());
            if (action->isCheckable())
                button->setChecked(action->isChecked());
        });
        // The current state is copied once here, because QAction::changed reports only later
        // changes.
        button->setCheckable(action->isCheckable());
        button->setChecked(action->isChecked());
        return button;
    };
    // A button that opens the given menu at once on click, enabled or disabled together with the
    // menu.
    auto menuButton = [this](const QString& objectName, const QString& text, QMenu* menu) {
        QToolButton* button = makeButton(objectName, text, text);
        button->setMenu(menu);
        button->setPopupMode(QToolButton::InstantPopup);
        connect(menu->menuAction(), &QAction::changed, button,
                [button, menu] { button->setEnabled(menu->isEnabled()); });
        return button;
    };
    m_spellingButton = commandButton(u"spellingButton"_s, u"spelling"_s, tr("Spelling"));
    // Toggling spelling, from the button or the menu, reaches both the body highlighter and the
    // subject through setSpellingEnabled.
    connect(m_format->action(u"spelling"_s), &QAction::toggled, this, &MessageEditorDialog::setSpellingEnabled);
    QToolButton* rulerButton = commandButton(u"rulerButton"_s, u"ruler"_s, tr("Ruler"));
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(4);
    buttonRow->addWidget(m_attachButton);
    buttonRow->addWidget(m_pictureButton);
    buttonRow->addSpacing(12);
    buttonRow->addWidget(commandButton(u"fontsButton"_s, u"font"_s, tr("Fonts")));
    buttonRow->addWidget(commandButton(u"coloursButton"_s, u"colour"_s, tr("Colours")));
    buttonRow->addWidget(commandButton(u"boldButton"_s, u"bold"_s, tr("B")));
    buttonRow->addWidget(commandButton(u"italicButton"_s, u"italic"_s, tr("I")));
    buttonRow->addWidget(commandButton(u"underlineButton"_s, u"underline"_s, tr("U")));
    buttonRow->addWidget(commandButton(u"linkButton"_s, u"link"_s, tr("Link")));
    buttonRow->addWidget(commandButton(u"tableButton"_s, u"table"_s, tr("Table")));
    buttonRow->addWidget(menuButton(u"listButton"_s, tr("List"), m_format->listMenu()));
    buttonRow->addWidget(menuButton(u"spacingButton"_s, tr("Spacing"), m_format->spacingMenu()));
    buttonRow->addSpacing(12);
    buttonRow->addWidget(rulerButton);
    buttonRow->addWidget(m_spellingButton);
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_previewButton);

    // The ruler: alignment and indents of the paragraph at the cursor.
    m_ruler = new QWidget(this);
    m_ruler->setObjectName(u"rulerWidget"_s);
    auto* rulerLayout = new QHBoxLayout(m_ruler);
    rulerLayout->setContentsMargins(0, 0, 0, 0);
    rulerLayout->setSpacing(4);
    for (const auto& [name, text] :
         {std::pair{u"alignLeft"_s, tr("Left")}, std::pair{u"alignCenter"_s, tr("Centre")},
          std::pair{u"alignRight"_s, tr("Right")}, std::pair{u"alignJustify"_s, tr("Justify")},
          std::pair{u"outdent"_s, tr("◂ Indent")}, std::pair{u"indent"_s, tr("Indent ▸")}})
        rulerLayout->addWidget(commandButton(name + u"Button"_s, name, text));
    rulerLayout->addStretch(1);
    // Hidden until the ruler action is toggled on; the toggled signal shows and hides it from then
    // on.
    m_ruler->setVisible(false);
    connect(m_format->action(u"ruler"_s), &QAction::toggled, m_ruler, &QWidget::setVisible);
    m_macros = new MacroList(this);
    m_macros->setObjectName(u"macroListWidget"_s);
    m_macros->setAccessibleName(tr("Macros"));
    // Clicking a macro must leave the focus where the user was typing.
    m_macros->setFocusPolicy(Qt::TabFocus);
    // The chosen macro goes to the subject or the body, whichever insertMacro judges the target.
    connect(m_macros, &MacroList::macroChosen, this, &MessageEditorDialog::insertMacro);
    auto* macroColumn = new QWidget(this);
    auto* macroLayout = new QVBoxLayout(macroColumn);
    macroLayout->setContentsMargins(0, 0, 0, 0);
    auto* macroLabel = new QLabel(tr("Macros:"), macroColumn);
    macroLabel->setBuddy(m_macros);
    macroLayout->addWidget(macroLabel);
    macroLayout->addWidget(m_macros, 1);
    macroColumn->setMaximumWidth(200);

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(u"editorSplitter"_s);
    // No pane can be dragged down to nothing.
    m_splitter->setChildrenCollapsible(false);
    // The letter's own files are in the body; each recipient's own ones are listed under it.
    m_personal = new PersonalAttachmentList(this);
    m_personal->setObjectName(u"personalAttachmentList"_s);
    // Rule changes refresh the preview at once, without waiting for the timer.
    connect(m_personal, &PersonalAttachmentList::patternsChanged, this, &MessageEditorDialog::refreshPreview);
    auto* bodyColumn = new QWidget(this);
    auto* bodyLayout = new QVBoxLayout(bodyColumn);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addWidget(m_body, 1);
    bodyLayout->addWidget(m_personal);
    m_splitter->addWidget(bodyColumn);
    m_splitter->addWidget(macroColumn);
    m_preview = new MessagePreview(m_store, this);
    m_preview->setObjectName(u"messagePreview"_s);
    m_splitter->addWidget(m_preview);
    // The body column takes 3 parts of extra width and the preview 2; the macro column keeps its
    // own width, up to 200 pixels.
    m_splitter->setStretchFactor(0, 3);
    m_splitter->setStretchFactor(2, 2);
    connect(m_previewButton, &QToolButton::toggled, m_preview, &QWidget::setVisible);
    connect(m_preview, &MessagePreview::recipientChanged, this, &MessageEditorDialog::refreshPreview);
    m_size = new SizeIndicator(this);
    m_size->setObjectName(u"sizeLabel"_s);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* help = buttons->addButton(QDialogButtonBox::Help);
    help->setObjectName(u"helpButton"_s);
    help->setAccessibleName(tr("Help"));
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(u"cancelButton"_s);
    cancel->setAccessibleName(tr("Cancel"));
    QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
    ok->setObjectName(u"okButton"_s);
    ok->setAccessibleName(tr("OK"));
    // OK is neither default nor auto-default, so Return in a field does not press it.
    ok->setAutoDefault(false);
    ok->setDefault(false);
    connect(ok, &QPushButton::clicked, this, &MessageEditorDialog::okPressed);
    connect(cancel, &QPushButton::clicked, this, &MessageEditorDialog::cancelPressed);
    connect(help, &QPushButton::clicked, this, [this] { Q_EMIT helpRequested(QString::fromLatin1(HelpAnchor)); });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_size, 1);
    bottom->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    // The main window's menu bar is out of reach under a modal editor: the Format menu is here too.
    auto* menuBar = new QMenuBar(this);
    menuBar->setObjectName(u"editorMenuBar"_s);
    menuBar->addMenu(m_format->menu());
    layout->setMenuBar(menuBar);
    layout->addLayout(top);
    layout->addLayout(subjectRow);
    layout->addLayout(formatRow);
    layout->addLayout(buttonRow);
    layout->addWidget(m_ruler);
    layout->addWidget(m_splitter, 1);
    layout->addLayout(bottom);

    // Subject edits refresh the preview through the timer, like body edits.
    connect(m_subject, &QLineEdit::textChanged, this, &MessageEditorDialog::scheduleRefresh);
}

char MessageEditorDialog::format() const
{
    // Clamped to 0..2, so an index of -1 from an empty combo box reads as 0, plain text.
    return char(std::clamp(m_formatChoice->currentIndex(), 0, 2));
}

QMenu* MessageEditorDialog::formatMenu() const
{
    return m_format->menu();
}

QStringList MessageEditorDialog::aliases() const
{
    // The custom fields' aliases, given to the subject and the body highlighter as known aliases.
    QStringList list;
    for (const FieldPtr& field : m_store.customFields())
        list.append(field->alias());
    return list;
}

void MessageEditorDialog::editLetter(const LetterPtr& letter, qsizetype index)
{
    // A null letter means adding: a fresh Letter is made, and its position comes from
    // FieldEditorController::insertionIndex with the current letter count. An edited letter keeps
    // the index given.
    m_adding = !letter;
    m_letter = letter ? letter : Letter::create();
    m_index = m_adding ? FieldEditorController::insertionIndex(index, m_store.letters().size()) : index;

    m_subject->setText(m_letter->subject());
    m_subject->setKnownAliases(aliases());
    {
        // Signals are blocked so that loading the stored type does not run formatChosen and its
        // plain-text question.
        const QSignalBlocker blocker(m_formatChoice);
        m_formatChoice->setCurrentIndex(std::clamp(int(m_letter->type()), 0, 2));
    }
    // Loading bypasses formatChosen, so the shown format is recorded here by hand.
    m_shownFormat = m_formatChoice->currentIndex();

    std::unique_ptr<QTextDocument> document;
    m_unreadableBody = false;
    if (!m_letter->body().isEmpty()) {
        QString error;
        document = LetterBodyCodec::read(m_letter->body(), &error);
        m_unreadableBody = !document;
        if (!document) {
            // The stored bytes stay as they are unless the user writes a new body.
            ModalDialog::inform(parentWidget(), tr("The body of this message could not be read"),
                                tr("%1 The editor shows an empty body; the stored one is kept unless you write a "
                                   "new one.")
                                    .arg(error));
        }
    }
    if (!document)
        document = std::make_unique<QTextDocument>();
    // Ownership passes to the body edit, which reparents the document and deletes it when the next
    // one comes.
    QTextDocument* body = document.release();
    m_body->setBodyDocument(body);
    // An empty undo history and an unmodified flag let storeLetter tell from isModified whether
    // the user changed the body.
    body->setUndoRedoEnabled(true);
    body->clearUndoRedoStacks();
    body->setModified(false);
    // Plain text accepts no rich text. Rich text and HTML projects accept it, but the formatting
    // commands are offered only for rich text.
    m_body->setAcceptRichText(format() != Letter::TypePlainText);
    m_format->setFormattingEnabled(format() == Letter::TypeRichText);
    // Typing starts in the default character format.
    m_body->setCurrentCharFormat(QTextCharFormat());
    m_body->moveCursor(QTextCursor::Start);
    m_body->ensureCursorVisible();
    m_body->highlighter()->setKnownAliases(aliases());
    // Connected per document; when finish swaps in a new document, the old one is deleted and this
    // connection goes with it.
    connect(body, &QTextDocument::contentsChanged, this, &MessageEditorDialog::scheduleRefresh);
    {
        // The preview is brought up to date once the editor is open, below.
        const QSignalBlocker blocker(m_personal);
        m_personal->setContext(m_store.customFields(), documentFolder());
        m_personal->showPatterns(m_unreadableBody ? QStringList() : PersonalAttachments::patterns(m_letter->body()));
        m_personal->setUndoDocument(body);
    }
    // Rules cannot be stored into a body that cannot be read; that body stays as it is.
    m_personal->setEnabled(!m_unreadableBody);

    m_macros->setFields(m_store.customFields());
    m_preview->reloadRecipients();
    m_enabled->setChecked(m_letter->enabled());
    const QString title =
        m_adding ? tr("Add a new message to the list of messages") : tr("Edit an existing selected message");
    m_titleLabel->setText(title);
    setWindowTitle(title);
    m_iconLabel->setPixmap(QIcon(u":/icons/letter_closed.svg"_s).pixmap(48, 48));

    setMinimumSize(800, 520);
    setMaximumSize(1500, 1024);
    // At least 1150 by 640, within the minimum and maximum set just above.
    resize(std::max(width(), 1150), std::max(height(), 640));
    // Macros go to the subject until the focus moves to the body.
    m_macroTarget = m_subject;
    showNotices();
    // open() shows the dialog window-modally and returns at once, so the steps below run with the
    // dialog visible.
    open();
    m_subject->setFocus();
    Q_EMIT opened();
    // Run once the dialog is visible; scheduleRefresh does nothing while it is hidden.
    refreshPreview();
}

void MessageEditorDialog::showNotices()
{
    // Same clamping as format(), so the index always falls inside noticeTexts.
    const Notices& texts = noticeTexts[std::clamp(m_formatChoice->currentIndex(), 0, 2)];
    m_notice->setText(tr(texts.first));
    m_notice1->setText(tr(texts.second));
    // The new texts start a fresh blinking cycle.
    m_blinker->restart();
}

void MessageEditorDialog::formatChosen(int index)
{
    const int previous = m_shownFormat;
    // Only a change to plain text from another format converts the body. Other changes just update
    // the flags below.
    if (index == Letter::TypePlainText && previous != Letter::TypePlainText) {
        QTextDocument* document = m_body->document();
        const QStringList lost = StyledText::formattingKinds(*document);
        if (!lost.isEmpty()) {
            const int answer = ModalDialog::show(
                this, tr("Switch to plain text?"),
                tr("A plain-text message carries no formatting: switching removes the %1 from the body. The text "
                   "and the files stay.")
                    .arg(lost.join(u", "_s)),
                tr("Switch"), {}, tr("Cancel"));
            // Any answer other than ModalDialog::Right puts the previous format back, with signals
            // blocked so this method is not entered again.
            if (answer != ModalDialog::Right) {
                const QSignalBlocker blocker(m_formatChoice);
                m_formatChoice->setCurrentIndex(previous);
                return;
            }
        }
        // The body becomes a plain copy even when no formatting was found, as one undo step (see
        // replaceContents).
        replaceContents(*document, *StyledText::plainCopy(*document));
        // Otherwise typing would continue in the format that stood at the cursor before the
        // switch.
        m_body->setCurrentCharFormat(QTextCharFormat());
    }
    m_shownFormat = index;
    m_body->setAcceptRichText(index != Letter::TypePlainText);
    m_format->setFormattingEnabled(index == Letter::TypeRichText);
    showNotices();
    scheduleRefresh();
}

void MessageEditorDialog::focusChanged(QWidget*, QWidget* now)
{
    // Only the subject, the body or a child of the body, such as its viewport, become the target.
    // Focus on any other widget, the macro list included, leaves the target as it was.
    if (now && (now == m_subject || now == m_body || m_body->isAncestorOf(now)))
        m_macroTarget = now == m_subject ? static_cast<QWidget*>(m_subject) : m_body;
}

void MessageEditorDialog::insertMacro(const QString& macro)
{
    // The field with the focus, else the one that had it last (the list itself takes the focus
    // only from the keyboard).
    const QWidget* focused = focusWidget();
    if (focused == m_subject || focused == m_body)
        m_macroTarget = const_cast<QWidget*>(focused);
    if (m_macroTarget == m_subject) {
        const QString text = m_subject->text();
        // A selection is replaced; otherwise the macro goes in at the cursor. Example: text "Hi "
        // with the cursor at 3 and a macro "{X}" gives "Hi {X}" with the cursor at 6.
        const int start = m_subject->hasSelectedText() ? m_subject->selectionStart() : m_subject->cursorPosition();
        const int length = m_subject->hasSelectedText() ? int(m_subject->selectedText().size()) : 0;
        const QString result = QString(text).replace(start, length, macro);
        // A result longer than the subject formatter allows beeps and leaves the subject
        // unchanged.
        if (result.size() > TextFormatter::safeTextFormatterMacro()->maxLength()) {
            QApplication::beep();
            return;
        }
        m_subject->setText(result);
        m_subject->setCursorPosition(start + int(macro.size()));
        m_subject->setFocus();
        return;
    }
    QTextCursor cursor = m_body->textCursor();
    // insertText replaces any selection in the body.
    cursor.insertText(macro);
    m_body->setTextCursor(cursor);
    m_body->setFocus();
}

void MessageEditorDialog::chooseFiles(bool pictures)
{
    // The file chooser starts from a folder derived from the store's file name. A cancelled
    // chooser returns no paths, and the early return below then does nothing.
    const QStringList paths = AttachmentFileDialog::chooseFiles(this, pictures, StartFolder::of(m_store.nameOfFile()));
    if (paths.isEmpty())
        return;
    // The list of refused paths is not needed here; each refusal has already been reported through
    // fileRefused.
    m_body->insertFiles(paths, pictures);
    m_body->setFocus();
}

void MessageEditorDialog::setSpellingEnabled(bool enabled)
{
    QAction* spelling = m_format->action(u"spelling"_s);
    // Set only when it differs: a call from the action's own toggled signal finds it equal
    // already, and a call from elsewhere keeps the button in step.
    if (spelling->isChecked() != enabled)
        spelling->setChecked(enabled);
    m_body->highlighter()->setSpellingEnabled(enabled);
    m_subject->setSpellingEnabled(enabled);
}

void MessageEditorDialog::scheduleRefresh()
{
    // Edits made while the dialog is hidden start no refresh; editLetter refreshes once the dialog
    // is open.
    if (isVisible())
        m_refreshTimer->start();
}

QString MessageEditorDialog::documentFolder() const
{
    const QString path = m_store.nameOfFile();
    // The store file's folder, or the current working folder when the store has no file name yet.
    return path.isEmpty() ? QDir::currentPath() : QFileInfo(path).absolutePath();
}

void MessageEditorDialog::refreshPreview()
{
    // The personal files are worked out before the letter, because the size estimate in
    // refreshLetterPreview reads them from the preview.
    m_preview->showPersonalAttachments(m_personal->patterns(), documentFolder());
    refreshLetterPreview();
}

void MessageEditorDialog::refreshLetterPreview()
{
    // Stopping the timer drops a pending refresh that this call makes redundant.
    m_refreshTimer->stop();
    const std::shared_ptr<ComposedLetter> letter = LetterBodyBuilder::compose(format(), *m_body->document());
    const MergedTexts merged = m_preview->showLetter(m_subject->text().trimmed(), *letter);
    // The estimate is the merged message for the shown recipient plus the encoded size of that
    // recipient's own files.
    m_size->setMessageSize(LetterChecks::messageSize(merged.subject, merged.text, merged.html, *letter) +
                           encodedSize(m_preview->personalAttachments()));
}

bool MessageEditorDialog::validate()
{
    const std::optional<LetterChecks::Refusal> refusal =
        LetterChecks::validate(m_subject->text(), format(), *m_body->document());
    if (!refusal)
        return true;
    // The focus goes to the field the refusal names, and the whole subject is selected for
    // retyping.
    if (refusal->focus == LetterChecks::Target::Subject) {
        m_subject->setFocus();
        m_subject->selectAll();
    } else {
        m_body->setFocus();
    }
    ModalDialog::inform(this, refusal->title, refusal->message, true);
    return false;
}

bool MessageEditorDialog::checkHtmlResources()
{
    const LetterChecks::MissingResources missing = LetterChecks::missingHtmlResources(format(), *m_body->document());
    if (missing.names.isEmpty())
        return true;
    m_body->setFocus();
    // Missing resources stop the saving unless the user answers ModalDialog::Right.
    return ModalDialog::show(this, missing.title(), missing.message(), tr("Ok"), {}, tr("Cancel")) ==
           ModalDialog::Right;
}

void MessageEditorDialog::okPressed()
{
    // Both checks run before anything is stored; a failing one leaves the dialog open.
    if (!validate() || !checkHtmlResources())
        return;
    storeLetter();
    finish(true);
}

void MessageEditorDialog::storeLetter()
{
    // The store gets a new record, so that nothing holding the old one sees it change halfway.
    auto letter = m_adding ? Letter::create() : std::make_shared<Letter>(*m_letter);
    QTextDocument* document = m_body->document();
    // An edited letter whose body was not touched keeps its stored bytes exactly, including a body
    // that could not be read.
    const bool keepStoredBody = !m_adding && !document->isModified();
    letter->setType(format());
    letter->setSubject(LetterChecks::normalizedString(m_subject->text()));
    QByteArray body = keepStoredBody ? m_letter->body() : LetterBodyCodec::write(*document);
    const QStringList rules = m_personal->patterns();
    // Rules are written only into a readable body, and only when they differ from the rules it
    // already holds.
    if (!m_unreadableBody && rules != PersonalAttachments::patterns(body)) {
        body = PersonalAttachments::withPatterns(body, rules);
        // A stored body that cannot be written back as it was (odd headers) is written anew from
        // what the editor shows rather than losing the rules.
        if (rules != PersonalAttachments::patterns(body))
            body = LetterBodyCodec::write(*document, rules);
    }
    letter->setBody(body);
    letter->setEnabled(m_enabled->isChecked());
    // A new letter is inserted at m_index; an edited one replaces the record at m_index.
    if (m_adding)
        m_store.insertLetter(letter, m_index);
    else
        m_store.modifyLetter(letter, m_index);
}

void MessageEditorDialog::cancelPressed()
{
    finish(false);
}

void MessageEditorDialog::reject()
{
    // Escape and the window's close button take the same path as Cancel.
    cancelPressed();
}

void MessageEditorDialog::finish(bool saved)
{
    // Timers stop first, so no refresh or blink runs against the document being let go.
    m_refreshTimer->stop();
    m_blinker->stop();
    m_notice->clear();
    m_notice1->clear();
    m_letter.reset();
    // The body's pictures and files are let go now, not at the next opening.
    m_body->setBodyDocument(new QTextDocument);
    // done() ends the modal session before formClosed reports whether the letter was stored.
    done(saved ? QDialog::Accepted : QDialog::Rejected);
    Q_EMIT formClosed(saved);
}

void MessageEditorDialog::closeStackedAlerts()
{
    // Closes any alerts the StackedAlertsCloser made on this dialog has gathered.
    m_alertsCloser->closeAlerts();
}
