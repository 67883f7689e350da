// The message editor driven as a user would: typing, macros, files, formats, every refusal on
// OK, and the stored letter checked through the document and the messages built from it.
#include "app/AppIcons.h"
#include "compose/ComposedLetter.h"
#include "compose/LetterBodyBuilder.h"
#include "compose/LetterBodyCodec.h"
#include "compose/OutgoingMessageBuilder.h"
#include "compose/StyledText.h"
#include "compose/ui/AttachmentFileDialog.h"
#include "compose/ui/FormatCommands.h"
#include "compose/ui/LinkDialog.h"
#include "compose/ui/MacroList.h"
#include "compose/ui/MessageBodyEdit.h"
#include "compose/ui/MessageEditorDialog.h"
#include "compose/ui/MessagePreview.h"
#include "compose/ui/NoticeBlinker.h"
#include "compose/ui/SizeIndicator.h"
#include "compose/ui/SpellChecker.h"
#include "compose/ui/SpellHighlighter.h"
#include "compose/ui/SubjectLineEdit.h"
#include "compose/ui/TableDialog.h"
#include "model/DataProvider.h"
#include "model/ui/ModalDialog.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QTextList>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Steps the notice blinking by hand.
class FakeTimer : public NoticeBlinker::Timer
{
public:
    // Only records the request; nothing runs on its own, so a test sees the exact delay the
    // blinker asked for and advances it with fire().
    void start(int milliseconds) override
    {
        interval = milliseconds;
        active = true;
    }
    void stop() override { active = false; }
    bool isActive() const override { return active; }
    // Runs one blinker tick at once, whatever active says, which is why the blink loop below stops
    // on active itself.
    void fire() { timeout(); }

    // The delay from the latest start() call; it stays 0 until the blinker first starts the timer.
    int interval = 0;
    bool active = false;
};

// Builds an 8×6 image of one colour and encodes it as PNG in memory, so pictures need no file on
// disk; different colours give different bytes.
QByteArray pngBytes(QColor colour)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// Each private slot is one Qt Test case. init builds a fresh store, group, window and editor
// before every case, and cleanup destroys the window and then requires that every queued dialog
// answer was used.
class MessageEditorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void newLetterOpensAsEnabledRichText();
    void typedLetterIsStoredAndSentAsShown();
    void editingTwiceChangesNothing();
    void cancelLeavesTheLetterAsItWas();
    void refusalsOnOk_data();
    void refusalsOnOk();
    void missingProjectFilesAreWarnedAbout();
    void macroGoesWhereTheUserWasTyping();
    void macroThatWouldOverfillTheSubjectBeeps();
    void picturesAndFilesInTheBody();
    void droppedFileShowsAsAnAttachedFile();
    void plainTextSwitchSaysWhatIsLostAndKeepsTheText();
    void noticesBlinkSixTimesAndEndShown();
    void formatCommandsReachTheMessage();
    void previewShowsTheChosenRecipientsMessage();
    void spellingMarksMisspeltWordsButNoMacros();
    void misspeltWordsAreIgnoredOrAddedToTheDictionary();
    void previewListsAttachedFilesAndBlankLinesAsMailProgramsDo();
    void minimisingClosesTheWarningAndStoresNothing();

private:
    LetterPtr openAndStore(const LetterPtr& letter = nullptr, qsizetype index = -1);
    QString writeFile(const QString& name, const QByteArray& bytes);
    // Always builds the message for the first recipient of m_group, with the store's custom fields
    // filling the macros.
    OutgoingMessage messageFor(const Letter& letter) const;
    void chooseFormat(char type);
    QPushButton* button(const QString& name) const;

    // Recreated in every init, so files written by one case never reach the next; m_settingsDir
    // lives for the whole run because the settings path is set only once.
    std::unique_ptr<QTemporaryDir> m_dir;
    QTemporaryDir m_settingsDir;
    std::unique_ptr<DataProvider> m_store;
    std::unique_ptr<QWidget> m_window;
    // Constructed with m_window as its parent argument; the test never deletes it directly.
    MessageEditorDialog* m_editor = nullptr;
    // Points into the FakeTimer whose ownership init moves into the editor, so it is valid only
    // while that editor holds it.
    FakeTimer* m_timer = nullptr;
    GroupPtr m_group;
};

void MessageEditorTest::initTestCase()
{
    // The personal word list lives beside the settings: in a folder of the test's own.
    QCoreApplication::setOrganizationName(u"Letterfall"_s);
    // Settings go to an INI file under the temporary settings folder, so a run never reads or
    // writes the user's real settings.
    QCoreApplication::setApplicationName(u"Letterfall"_s);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    // Runs once for the whole run, before init builds any editor or letter body.
    AppIcons::initResources();
    installLetterBodies();
}

void MessageEditorTest::init()
{
    // Clears the record of shown dialogs, so each case counts only its own.
    ModalDialog::clearShown();
    m_dir = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<DataProvider>();
    // Starts from an empty data set, so only what init adds below is in the store.
    m_store->loadData({});
    // One custom field with alias CITY; it is the last macro offered, and several cases insert
    // {CITY}.
    auto city = Field::create();
    city->setName(u"city"_s);
    city->setAlias(u"CITY"_s);
    m_store->customFields().append(city);
    // The group has one recipient; messageFor and the first preview both use that recipient's
    // name.
    m_group = Group::create();
    m_group->setName(u"Choir"_s);
    m_group->setFromName(u"Harbour Choir"_s);
    m_group->setFromAddress(u"news@choir.example.org"_s);
    auto recipient = Recipient::create();
    recipient->setAddress(u"ann@example.org"_s);
    recipient->setName(u"Ann Berg"_s);
    m_group->recipients().append(recipient);
    m_store->groups().append(m_group);
    // Two letters, so the store holds 2 at the start: refusals must leave it at 2, and a confirmed
    // new letter lands at index 2.
    for (const QString& subject : {u"First"_s, u"Second"_s}) {
        auto letter = Letter::create();
        letter->setSubject(subject);
        letter->setBody(LetterBodyCodec::fromPlainText(subject + u" body"_s));
        m_store->letters().append(letter);
    }
    // A shown, sized window gives the editor real geometry for mouse clicks, the drop, context
    // menus and layout heights.
    m_window = std::make_unique<QWidget>();
    m_window->resize(900, 700);
    m_window->show();
    auto timer = std::make_unique<FakeTimer>();
    m_timer = timer.get();
    // The editor takes ownership of the timer; the test keeps only m_timer to drive it.
    m_editor = new MessageEditorDialog(*m_store, m_window.get(), std::move(timer));
}

void MessageEditorTest::cleanup()
{
    // The window goes first, so editor teardown happens before the counts are checked.
    m_window.reset();
    // A non-zero count means an answer queued with answerNext was never used, that is, an expected
    // dialog never appeared.
    QCOMPARE(ModalDialog::pendingAnswers(), 0);
    QCOMPARE(AttachmentFileDialog::pendingAnswers(), 0);
}

QString MessageEditorTest::writeFile(const QString& name, const QByteArray& bytes)
{
    // The file is placed in this case's temporary folder; qFatal ends the whole run if it cannot
    // be opened or fully written.
    const QString path = m_dir->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the test file");
    return path;
}

OutgoingMessage MessageEditorTest::messageFor(const Letter& letter) const
{
    OutgoingMessageOptions options;
    // A fixed UTC date keeps the Date header independent of the clock.
    options.date = QDateTime(QDate(2026, 5, 1), QTime(10, 0), Qt::UTC);
    return OutgoingMessageBuilder(m_store->customFields(), options)
        .build(*m_group, *m_group->recipients().first(), letter);
}

QPushButton* MessageEditorTest::button(const QString& name) const
{
    // Looks the button up by object name; it is null when no child has that name.
    return m_editor->findChild<QPushButton*>(name);
}

void MessageEditorTest::chooseFormat(char type)
{
    // Passes the type value as the combo index, so it relies on each Letter type value equalling
    // the position of its format in the combo. Setting the index that is already current emits no
    // change signal, so it does nothing.
    m_editor->findChild<QComboBox*>(u"formatComboBox"_s)->setCurrentIndex(type);
}

// Opens the editor, lets the caller's earlier setup stand, presses OK and returns the letter
// that reached the store (null when none did).
LetterPtr MessageEditorTest::openAndStore(const LetterPtr& letter, qsizetype index)
{
    // The spy exists before the click so that a close signalled during the click is caught; a true
    // first argument means the letter was accepted.
    QSignalSpy closed(m_editor, &MessageEditorDialog::formClosed);
    button(u"okButton"_s)->click();
    // Any refusal leaves no emission or a false one, so the result is null and index is never
    // used.
    if (closed.count() != 1 || !closed.first().first().toBool())
        return nullptr;
    Q_UNUSED(letter);
    // Returns whatever sits at index after OK, the new letter or the one edited in place.
    return m_store->letters().at(index);
}

void MessageEditorTest::newLetterOpensAsEnabledRichText()
{
    // A null letter opens a new one; with row 0 selected, the target is the row after it.
    m_editor->editLetter(nullptr, 0);
    // Polls until the editor shows, within QTRY_VERIFY's timeout.
    QTRY_VERIFY(m_editor->isVisible());
    QCOMPARE(m_editor->windowTitle(), u"Add a new message to the list of messages"_s);
    QCOMPARE(m_editor->format(), Letter::TypeRichText);
    QVERIFY(m_editor->subjectEdit()->text().isEmpty());
    QVERIFY(m_editor->findChild<QCheckBox*>(u"enabledCheckBox"_s)->isChecked());
    QCOMPARE(m_editor->findChild<QLabel*>(u"noticeLabel"_s)->text(),
             u"You can use font colors/styles, insert images and links in the body; message will be sent as you see "
             "it in body"_s);
    QCOMPARE(m_editor->targetIndex(), 1); // after the selected first letter
    // Every enabled definition is offered, built-in ones first, in their colours.
    MacroList* macros = m_editor->macroList();
    // The count equals the store's fields, so customFields() holds the built-in fields plus the
    // city field from init, which comes last and in black.
    QCOMPARE(macros->count(), m_store->customFields().size());
    QCOMPARE(macros->item(0)->text(), u"{GROUPNAME}"_s);
    QCOMPARE(macros->item(0)->foreground().color(), MacroList::colourForType(Field::TypeGroup));
    QCOMPARE(macros->item(macros->count() - 1)->text(), u"{CITY}"_s);
    QCOMPARE(macros->item(macros->count() - 1)->foreground().color(), QColor(Qt::black));
    // Cancelling a new letter adds nothing: the store still holds its 2 letters.
    m_editor->cancelPressed();
    QCOMPARE(m_store->letters().size(), 2);
}

void MessageEditorTest::typedLetterIsStoredAndSentAsShown()
{
    m_editor->editLetter(nullptr, -1);
    QTRY_VERIFY(m_editor->isVisible());
    // The leading spaces are typed on purpose: the stored subject below has them trimmed, "
    // Concert for " plus the macro becoming "Concert for {RECIPIENTNAME}".
    QTest::keyClicks(m_editor->subjectEdit(), u"  Concert for "_s);
    // The body has not taken focus yet, so this macro goes into the subject.
    m_editor->insertMacro(u"{RECIPIENTNAME}"_s);
    MessageBodyEdit* body = m_editor->bodyEdit();
    body->setFocus();
    QTest::keyClicks(body, u"Dear "_s);
    m_editor->insertMacro(u"{RECIPIENTNAME}"_s);
    QTest::keyClicks(body, u", welcome to "_s);
    QTest::keyClick(body, Qt::Key_B, Qt::ControlModifier); // may be unbound: bold is set below
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // Sets bold for the characters typed next, so only "the concert" is bold.
    body->mergeCurrentCharFormat(bold);
    QTest::keyClicks(body, u"the concert"_s);
    m_editor->findChild<QCheckBox*>(u"enabledCheckBox"_s)->setChecked(false);

    // With index -1 the new letter is appended after the two from init, at index 2.
    const LetterPtr stored = openAndStore(nullptr, 2);
    QVERIFY(stored);
    QCOMPARE(stored->subject(), u"Concert for {RECIPIENTNAME}"_s);
    QCOMPARE(stored->type(), Letter::TypeRichText);
    QVERIFY(!stored->enabled());
    QVERIFY(!m_editor->isVisible());

    // What the store holds reads back as what was typed, and the recipient gets it filled in.
    const std::unique_ptr<QTextDocument> document = LetterBodyCodec::read(stored->body());
    QVERIFY(document);
    QCOMPARE(document->toPlainText(), u"Dear {RECIPIENTNAME}, welcome to the concert"_s);
    const OutgoingMessage message = messageFor(*stored);
    // The macro is replaced by the first recipient's name in both subject and body.
    QVERIFY(message.bytes.contains("Subject: Concert for Ann Berg"));
    QVERIFY(message.bytes.contains("Dear Ann Berg, welcome to the concert"));
    QVERIFY(message.bytes.contains("multipart/alternative"));
    // Either CSS spelling of bold is accepted, since both stand for the same weight.
    QVERIFY(message.bytes.contains("font-weight:bold") || message.bytes.contains("font-weight:700"));
}

void MessageEditorTest::editingTwiceChangesNothing()
{
    // A letter made in the editor, with formatting and a picture…
    m_editor->editLetter(nullptr, 1);
    QTest::keyClicks(m_editor->subjectEdit(), u"Round trip"_s);
    MessageBodyEdit* body = m_editor->bodyEdit();
    body->setFocus();
    QTextCharFormat italic;
    italic.setFontItalic(true);
    body->mergeCurrentCharFormat(italic);
    QTest::keyClicks(body, u"Look: "_s);
    // The last argument true inserts the data as a picture shown in the text, not as an attached
    // file.
    body->insertFile(u"dot.png"_s, pngBytes(Qt::red), true);
    const LetterPtr first = openAndStore(nullptr, 2);
    QVERIFY(first);

    // …opened again and confirmed without a change is stored byte for byte as it was.
    m_editor->editLetter(first, 2);
    QCOMPARE(m_editor->windowTitle(), u"Edit an existing selected message"_s);
    // The picture stands in the plain text as U+FFFC, the object replacement character.
    QCOMPARE(m_editor->bodyEdit()->toPlainText(), u"Look: \uFFFC"_s);
    const LetterPtr second = openAndStore(first, 2);
    QVERIFY(second);
    // Byte equality shows that decoding and encoding again lose and add nothing.
    QCOMPARE(second->body(), first->body());

    // The editor's document written again gives the same bytes too.
    m_editor->editLetter(second, 2);
    // Encoding the freshly loaded document directly gives the stored bytes too, with no OK in
    // between.
    QCOMPARE(LetterBodyCodec::write(*m_editor->bodyEdit()->document()), first->body());
    m_editor->cancelPressed();
}

void MessageEditorTest::cancelLeavesTheLetterAsItWas()
{
    // Subject, body, enabled flag and format are all changed before Cancel, and each is then
    // checked against the original.
    const LetterPtr letter = m_store->letters().at(1);
    const QByteArray body = letter->body();
    m_editor->editLetter(letter, 1);
    m_editor->subjectEdit()->setText(u"Changed"_s);
    m_editor->bodyEdit()->setPlainText(u"Changed"_s);
    m_editor->findChild<QCheckBox*>(u"enabledCheckBox"_s)->setChecked(false);
    chooseFormat(Letter::TypeHtmlProject);
    m_editor->cancelPressed();
    // The same object still sits in the slot: Cancel neither replaced nor removed it.
    QCOMPARE(m_store->letters().at(1), letter);
    QCOMPARE(letter->subject(), u"Second"_s);
    QCOMPARE(letter->body(), body);
    QCOMPARE(letter->type(), Letter::TypeRichText);
    QVERIFY(letter->enabled());
    // The store is not marked modified either.
    QVERIFY(!m_store->fileIsModified());
}

void MessageEditorTest::refusalsOnOk_data()
{
    QTest::addColumn<QString>("subject");
    // A format index as chooseFormat takes it; the project rows use 2.
    QTest::addColumn<int>("type");
    // Each entry is split at its first '=' into file name and contents.
    QTest::addColumn<QStringList>("files"); // name=contents
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");

    QTest::newRow("subject of spaces") << u"   "_s << 1 << QStringList() << u"Error in \"Subject\""_s
                                       << u"This mandatory field can not be left empty!"_s;
    // The expected message holds %1, so refusalsOnOk compares only its fixed start.
    QTest::newRow("subject too long") << QString(129, u'a') << 1 << QStringList() << u"Error in \"Subject\""_s
                                      << u"This field %1!"_s;
    QTest::newRow("project without a page")
        << u"News"_s << 2 << QStringList{u"logo.png=PNG"_s} << u"Error in \"Body\""_s
        << u"You must attach at least one .html file used as HTML body for your HTML project!\n\nClick on the Attach "
           "File button to attach .html file."_s;
    // \xE9 is é; the file is later written as Latin-1, which is not valid UTF-8 or UTF-16, so the
    // style sheet is refused.
    QTest::newRow("style sheet in a legacy encoding")
        << u"News"_s << 2 << QStringList{u"index.html=<p>Hi</p>"_s, u"style.css=\xE9t\xE9"_s} << u"Error in \"Body\""_s
        << u"The following files of your HTML project must be in unicode format (either UTF-8 or UTF-16):\n\n"
           "style.css\n\nLegacy text encodings for HTML body, style sheet and javascript files are not longer "
           "supported."_s;
}

void MessageEditorTest::refusalsOnOk()
{
    QFETCH(QString, subject);
    QFETCH(int, type);
    QFETCH(QStringList, files);
    QFETCH(QString, title);
    QFETCH(QString, message);

    m_editor->editLetter(nullptr, -1);
    chooseFormat(char(type));
    m_editor->subjectEdit()->setText(subject);
    for (const QString& file : files) {
        // section(u'=', 0, 0) takes the name before the first '='; section(u'=', 1) takes all the
        // rest, later '=' signs included.
        const QString name = file.section(u'=', 0, 0);
        // Latin-1 bytes, so that "é" is not UTF-8.
        m_editor->bodyEdit()->insertFile(name, file.section(u'=', 1).toLatin1(), false);
    }
    // Dialogs shown while setting up are forgotten, so exactly one is expected: the refusal.
    ModalDialog::clearShown();
    // One answer is queued for the error box; cleanup fails if it is not used.
    ModalDialog::answerNext(ModalDialog::Right);
    // Default arguments are enough: a refusal returns null before any index is read.
    QVERIFY(!openAndStore());
    QCOMPARE(ModalDialog::shown().size(), 1);
    QCOMPARE(ModalDialog::shown().first().title, title);
    if (message.contains(u"%1"))
        QVERIFY(ModalDialog::shown().first().message.startsWith(u"This field "_s));
    else
        QCOMPARE(ModalDialog::shown().first().message, message);
    // Every refusal is a critical box, the editor stays open and the store keeps its 2 letters.
    QVERIFY(ModalDialog::shown().first().critical);
    QVERIFY(m_editor->isVisible());
    QCOMPARE(m_store->letters().size(), 2);
    m_editor->cancelPressed();
}

void MessageEditorTest::missingProjectFilesAreWarnedAbout()
{
    m_editor->editLetter(nullptr, -1);
    chooseFormat(Letter::TypeHtmlProject);
    m_editor->subjectEdit()->setText(u"Project"_s);
    MessageBodyEdit* body = m_editor->bodyEdit();
    // The page references img/logo.gif and photo.jpg; logo.gif is attached under its bare name and
    // so counts as present despite the folder, leaving only photo.jpg to list.
    body->insertFile(u"index.html"_s, "<p>Hi <img src=\"img/logo.gif\"><img src='photo.jpg'></p>", false);
    body->insertFile(u"logo.gif"_s, "GIF89a", false);

    ModalDialog::answerNext(ModalDialog::Middle); // Cancel: the editor stays
    QVERIFY(!openAndStore());
    QCOMPARE(ModalDialog::shown().last().title, u"In your HTML body \"index.html\""_s);
    QCOMPARE(ModalDialog::shown().last().message,
             u"The following files should be attached (to be embedded to your message):\n\nphoto.jpg\n\nIf you do "
             "not attach them, the original links set in HTML body will be used. This may cause many email clients "
             "to display your messages incorrectly."_s);
    QCOMPARE(m_store->letters().size(), 2);

    ModalDialog::answerNext(ModalDialog::Right); // Ok: stored as it is
    const LetterPtr stored = openAndStore(nullptr, 2);
    QVERIFY(stored);
    QCOMPARE(stored->type(), Letter::TypeHtmlProject);
    const OutgoingMessage message = messageFor(*stored);
    // A project is sent as multipart/related, and the missing file's reference stays in the page.
    QVERIFY(message.bytes.contains("multipart/related"));
    QVERIFY(message.bytes.contains("photo.jpg")); // left as written
}

void MessageEditorTest::macroGoesWhereTheUserWasTyping()
{
    m_editor->editLetter(nullptr, -1);
    // Focus moves as the user sees it only in the active window.
    m_editor->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_editor));
    SubjectLineEdit* subject = m_editor->subjectEdit();
    QTest::keyClicks(subject, u"Hello  there"_s);
    // Position 6 is between the two spaces of "Hello  there", so inserting gives "Hello
    // {RECIPIENTNAME} there" with one space each side.
    subject->setCursorPosition(6);
    // A click on the list keeps the focus in the subject and inserts at its cursor.
    MacroList* macros = m_editor->macroList();
    // Row 4 is {RECIPIENTNAME} in the built-in order.
    const QRect row = macros->visualItemRect(macros->item(4)); // {RECIPIENTNAME}
    QTest::mouseClick(macros->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(subject->text(), u"Hello {RECIPIENTNAME} there"_s);

    MessageBodyEdit* body = m_editor->bodyEdit();
    body->setFocus();
    QTest::keyClicks(body, u"City: "_s);
    macros->setFocus(); // reached with Tab, then Return
    macros->setCurrentRow(macros->count() - 1);
    // Return inserts the current row into the body, the edit last typed in, and leaves the subject
    // as it was.
    QTest::keyClick(macros, Qt::Key_Return);
    QCOMPARE(body->toPlainText(), u"City: {CITY}"_s);
    QCOMPARE(subject->text(), u"Hello {RECIPIENTNAME} there"_s);
    m_editor->cancelPressed();
}

void MessageEditorTest::macroThatWouldOverfillTheSubjectBeeps()
{
    m_editor->editLetter(nullptr, -1);
    SubjectLineEdit* subject = m_editor->subjectEdit();
    const QString long125(125, u'x');
    // 125 characters plus the 6 of "{CITY}" make 131, which is refused whole: nothing is added,
    // not even part of the macro.
    subject->setText(long125);
    m_editor->insertMacro(u"{CITY}"_s);
    QCOMPARE(subject->text(), long125);
    subject->setText(u"Hi"_s);
    // "Hi" plus "{CITY}" is 8 characters and fits, so it is appended.
    m_editor->insertMacro(u"{CITY}"_s);
    QCOMPARE(subject->text(), u"Hi{CITY}"_s);
    m_editor->cancelPressed();
}

void MessageEditorTest::picturesAndFilesInTheBody()
{
    const QString picture = writeFile(u"logo.png"_s, pngBytes(Qt::blue));
    const QString document = writeFile(u"programme.pdf"_s, "%PDF-1.4 programme");
    m_editor->editLetter(nullptr, -1);
    m_editor->subjectEdit()->setText(u"Files"_s);
    MessageBodyEdit* body = m_editor->bodyEdit();
    body->setFocus();
    QTest::keyClicks(body, u"Our logo "_s);
    // The queued list is what the next file chooser returns, so the button's chooser uses it
    // without showing anything.
    AttachmentFileDialog::answerNext({picture});
    m_editor->findChild<QAbstractButton*>(u"insertPictureButton"_s)->click();
    QTest::keyClicks(body, u" and the programme "_s);
    AttachmentFileDialog::answerNext({document});
    m_editor->findChild<QAbstractButton*>(u"attachFileButton"_s)->click();
    AttachmentFileDialog::answerNext({}); // a chooser cancelled adds nothing
    m_editor->findChild<QAbstractButton*>(u"attachFileButton"_s)->click();

    // Attachments come back in document order: the picture, then the file.
    const QList<StyledText::Attachment> files = StyledText::attachments(*body->document());
    QCOMPARE(files.size(), 2);
    QVERIFY(files[0].picture);
    QCOMPARE(files[0].file.preferredName, u"logo.png"_s);
    QVERIFY(!files[1].picture);
    QCOMPARE(files[1].file.preferredName, u"programme.pdf\v"_s);

    const LetterPtr stored = openAndStore(nullptr, 2);
    QVERIFY(stored);
    const OutgoingMessage message = messageFor(*stored);
    // The picture is embedded where it stands, the document attached.
    QVERIFY(message.bytes.contains("multipart/mixed"));
    QVERIFY(message.bytes.contains("multipart/related"));
    QVERIFY(message.bytes.contains("Content-Id: <") || message.bytes.contains("Content-ID: <"));
    QVERIFY(message.bytes.contains("filename=programme.pdf"));

    // Deleting the picture in the text takes it out of the letter.
    m_editor->editLetter(stored, 2);
    QTextCursor cursor(m_editor->bodyEdit()->document());
    // The picture was inserted first, so the first object replacement character is the picture.
    const int at = int(m_editor->bodyEdit()->toPlainText().indexOf(QChar::ObjectReplacementCharacter));
    cursor.setPosition(at);
    // Removing its character removes the attachment: the stored letter no longer mentions
    // logo.png.
    cursor.deleteChar();
    const LetterPtr without = openAndStore(stored, 2);
    QVERIFY(without);
    const OutgoingMessage second = messageFor(*without);
    QVERIFY(!second.bytes.contains("logo.png"));
    QVERIFY(second.bytes.contains("programme.pdf"));
}

void MessageEditorTest::droppedFileShowsAsAnAttachedFile()
{
    const QString path = writeFile(u"photo.png"_s, pngBytes(Qt::green));
    m_editor->editLetter(nullptr, -1);
    MessageBodyEdit* body = m_editor->bodyEdit();
    // The body must be shown before the events are sent, so its viewport has a real rect.
    QTRY_VERIFY(body->isVisible());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at = body->viewport()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(body->viewport(), &enter);
    // The body accepts the drag of a local file URL before any drop arrives.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(body->viewport(), &drop);
    const QList<StyledText::Attachment> files = StyledText::attachments(*body->document());
    QCOMPARE(files.size(), 1);
    QVERIFY(!files[0].picture); // even a picture file comes as an icon with its name
    QCOMPARE(files[0].file.preferredName, u"photo.png\v"_s);

    // Pasted image data becomes a picture; a second one of another look gets a name of its own.
    body->moveCursor(QTextCursor::End);
    for (QColor colour : {Qt::red, Qt::yellow}) {
        // The clipboard takes ownership of the mime data, so a new one is made for each paste.
        auto* image = new QMimeData;
        image->setImageData(QImage::fromData(pngBytes(colour)));
        QApplication::clipboard()->setMimeData(image);
        body->paste();
    }
    const QList<StyledText::Attachment> all = StyledText::attachments(*body->document());
    QCOMPARE(all.size(), 3);
    // Pasted image data has no file name, so it gets picture.png; the differently coloured second
    // one becomes picture (2).png.
    QCOMPARE(all[1].file.preferredName, u"picture.png"_s);
    QCOMPARE(all[2].file.preferredName, u"picture (2).png"_s);
    m_editor->cancelPressed();
}

void MessageEditorTest::plainTextSwitchSaysWhatIsLostAndKeepsTheText()
{
    m_editor->editLetter(nullptr, -1);
    m_editor->subjectEdit()->setText(u"Plain"_s);
    MessageBodyEdit* body = m_editor->bodyEdit();
    // Bold, colour, a list and, below, a file: the formatting is what the switch warns about; the
    // file is kept.
    body->setHtml(u"<p>Hello <b>bold</b> <span style=\"color:#ff0000\">red</span></p><ul><li>item</li></ul>"_s);
    body->moveCursor(QTextCursor::End);
    body->insertFile(u"notes.txt"_s, "notes", false);

    ModalDialog::answerNext(ModalDialog::Middle); // Cancel keeps rich text
    chooseFormat(Letter::TypePlainText);
    // Answering Cancel leaves the format rich text.
    QCOMPARE(m_editor->format(), Letter::TypeRichText);
    QVERIFY(ModalDialog::shown().last().message.contains(u"fonts and styles, colours, lists"_s));

    ModalDialog::answerNext(ModalDialog::Right);
    chooseFormat(Letter::TypePlainText);
    QCOMPARE(m_editor->format(), Letter::TypePlainText);
    // Text and attachment survive: the list item becomes its own line and U+FFFC still marks the
    // file, while all formatting is gone.
    QCOMPARE(body->toPlainText(), u"Hello bold red\nitem\uFFFC"_s);
    QVERIFY(StyledText::formattingKinds(*body->document()).isEmpty());
    QCOMPARE(StyledText::attachments(*body->document()).size(), 1);
    // The switch is one step of Undo; the letter stays plain text.
    body->undo();
    QVERIFY(!StyledText::formattingKinds(*body->document()).isEmpty());
    body->redo();
    QVERIFY(StyledText::formattingKinds(*body->document()).isEmpty());

    // Back to rich text: nothing is invented, and no question is asked.
    const qsizetype asked = ModalDialog::shown().size();
    // Switching back brings no formatting back.
    chooseFormat(Letter::TypeRichText);
    QVERIFY(StyledText::formattingKinds(*body->document()).isEmpty());
    // With nothing left to lose, switching to plain text asks no question, so the count of shown
    // dialogs is unchanged.
    chooseFormat(Letter::TypePlainText);
    QCOMPARE(ModalDialog::shown().size(), asked);
    const LetterPtr stored = openAndStore(nullptr, 2);
    QVERIFY(stored);
    const OutgoingMessage message = messageFor(*stored);
    // A plain-text letter goes out with no text/html part, yet the file is still attached.
    QVERIFY(!message.bytes.contains("text/html"));
    QVERIFY(message.bytes.contains("filename=notes.txt"));
}

void MessageEditorTest::noticesBlinkSixTimesAndEndShown()
{
    m_editor->editLetter(nullptr, -1);
    QLabel* notice = m_editor->findChild<QLabel*>(u"noticeLabel"_s);
    QLabel* second = m_editor->findChild<QLabel*>(u"secondNoticeLabel"_s);
    QTRY_VERIFY(notice->isVisible());
    // Changing the format restarts the blinking with the new texts.
    chooseFormat(Letter::TypeHtmlProject);
    QCOMPARE(notice->text(),
             u"All files of HTML message project including HTML body and images must be inserted to the body as "
             "attachments"_s);
    QVERIFY(m_timer->active);
    // The first start waits FirstDelay; once that fires, the blinker switches to BlinkInterval.
    QCOMPARE(m_timer->interval, NoticeBlinker::FirstDelay);
    m_timer->fire();
    QCOMPARE(m_timer->interval, NoticeBlinker::BlinkInterval);
    int hidden = 0;
    bool wasShown = true;
    // Counts shown-to-hidden changes; the 20-tick cap ends the loop if the blinker never stops,
    // and both labels must show and hide together.
    for (int tick = 0; tick < 20 && m_timer->active; ++tick) {
        m_timer->fire();
        QCOMPARE(second->isVisible(), notice->isVisible());
        if (wasShown && !notice->isVisible())
            ++hidden;
        wasShown = notice->isVisible();
    }
    // Exactly six hides, then the timer stops and the notice is left showing; blinkCount reports
    // -1 once finished.
    QCOMPARE(hidden, 6);
    QVERIFY(!m_timer->active);
    QVERIFY(notice->isVisible());
    QCOMPARE(m_editor->blinker()->blinkCount(), -1);

    // Closing the editor mid-blink leaves the lines shown and empty.
    chooseFormat(Letter::TypePlainText);
    // The first fire ends the new FirstDelay and the second hides the notice, so Cancel arrives
    // mid-blink.
    m_timer->fire();
    m_timer->fire();
    QVERIFY(!notice->isVisible());
    m_editor->cancelPressed();
    // Cancel stops the timer and leaves the label empty but not hidden.
    QVERIFY(!m_timer->active);
    QVERIFY(notice->text().isEmpty());
    QVERIFY(!notice->isHidden());
}

void MessageEditorTest::formatCommandsReachTheMessage()
{
    m_editor->editLetter(nullptr, -1);
    m_editor->subjectEdit()->setText(u"Formatted"_s);
    MessageBodyEdit* body = m_editor->bodyEdit();
    FormatCommands* format = m_editor->formatCommands();
    QVERIFY(format->action(u"bold"_s)->isEnabled());
    body->setFocus();
    QTest::keyClicks(body, u"Programme"_s);
    // The whole first paragraph becomes bold and centred.
    body->selectAll();
    format->action(u"bold"_s)->trigger();
    format->action(u"alignCenter"_s)->trigger();
    body->moveCursor(QTextCursor::End);
    // The new paragraph is set back to left and bold is toggled off, so "Songs" is plain.
    QTest::keyClick(body, Qt::Key_Return);
    format->action(u"alignLeft"_s)->trigger();
    format->action(u"bold"_s)->trigger();
    QTest::keyClicks(body, u"Songs"_s);
    format->listMenu()->actions().at(1)->trigger(); // bullets
    QVERIFY(body->textCursor().currentList());
    QTest::keyClick(body, Qt::Key_Return);
    QTest::keyClicks(body, u"Hymns"_s);
    QTest::keyClick(body, Qt::Key_Return);
    format->listMenu()->actions().at(0)->trigger(); // no list
    QVERIFY(!body->textCursor().currentList());

    // The link and table dialogs, answered as a user would.
    QTimer::singleShot(0, this, [] {
        auto* dialog = qobject_cast<LinkDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->findChild<QLineEdit*>(u"linkTextLineEdit"_s)->setText(u"our site"_s);
        dialog->findChild<QLineEdit*>(u"linkAddressLineEdit"_s)->setText(u"choir.example.org"_s);
        dialog->accept();
    });
    format->action(u"link"_s)->trigger();
    QTest::keyClicks(body, u" "_s);
    QTimer::singleShot(0, this, [] {
        auto* dialog = qobject_cast<TableDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->findChild<QSpinBox*>(u"rowsSpinBox"_s)->setValue(2);
        dialog->findChild<QSpinBox*>(u"columnsSpinBox"_s)->setValue(3);
        dialog->accept();
    });
    format->action(u"table"_s)->trigger();
    QTest::keyClicks(body, u"Cell"_s);

    const LetterPtr stored = openAndStore(nullptr, 2);
    QVERIFY(stored);
    // The stored letter's representation is cast to a ComposedLetter; the cast is null for any
    // other kind.
    const auto composed = std::dynamic_pointer_cast<const ComposedLetter>(stored->representation());
    QVERIFY(composed);
    const QString html = composed->html();
    QVERIFY2(html.contains(u"text-align:center"_s), qPrintable(html));
    QVERIFY(html.contains(u"font-weight:bold"_s) || html.contains(u"font-weight:700"_s));
    QVERIFY(html.contains(u"<li"_s));
    QVERIFY(html.contains(u"<a href=\"http://choir.example.org\">"_s));
    QVERIFY(html.contains(u"our site</span></a>"_s));
    // A 2×3 table gives six cells.
    QCOMPARE(html.count(u"<td"_s), 6);
    QVERIFY(composed->plainText().contains(u"Hymns"_s));

    // Plain text offers no formatting.
    m_editor->editLetter(nullptr, -1);
    // This answer must be used for cleanup to pass, so the switch asks even with an empty body.
    ModalDialog::answerNext(ModalDialog::Right);
    chooseFormat(Letter::TypePlainText);
    QVERIFY(!format->action(u"bold"_s)->isEnabled());
    QVERIFY(!format->listMenu()->isEnabled());
    // Spelling stays available in plain text while bold and lists are disabled.
    QVERIFY(format->action(u"spelling"_s)->isEnabled());
    m_editor->cancelPressed();
    ModalDialog::clearShown();
}

void MessageEditorTest::previewShowsTheChosenRecipientsMessage()
{
    auto second = Recipient::create();
    second->setAddress(u"bo@example.org"_s);
    second->setName(u"Bo Lund"_s);
    m_group->recipients().append(second);
    m_editor->editLetter(nullptr, -1);
    // The macro is written in mixed case and is still filled in, as "Hi" plus the first
    // recipient's name shows.
    m_editor->subjectEdit()->setText(u"Hi {RecipientName}"_s);
    MessageBodyEdit* body = m_editor->bodyEdit();
    // The recipient has no city, so {CITY} becomes empty and leaves two spaces; {UNKNWN} matches
    // no field and stays as typed.
    body->setPlainText(u"Dear {RECIPIENTNAME} from {CITY} and {UNKNWN}"_s);
    body->moveCursor(QTextCursor::End);
    body->insertFile(u"dot.png"_s, pngBytes(Qt::red), true);
    // The preview is refreshed by hand before it is read.
    m_editor->refreshPreview();

    MessagePreview* preview = m_editor->preview();
    QCOMPARE(preview->subjectText(), u"Hi Ann Berg"_s);
    QVERIFY(preview->plainText().startsWith(u"Dear Ann Berg from  and {UNKNWN}"_s));
    // The picture is referenced by a cid: link to its embedded part.
    QVERIFY(preview->htmlText().contains(u"src=\"cid:"_s));
    QCOMPARE(preview->unknownMacrosText(), u"No field has these macros; they go out as typed: {UNKNWN}"_s);
    // Row 1 is the recipient added at the start of this case, and the preview follows the choice.
    preview->recipientPicker()->setCurrentIndex(1);
    QCOMPARE(preview->subjectText(), u"Hi Bo Lund"_s);

    // The unknown macro is marked in the body; the known ones are not.
    const QList<QTextLayout::FormatRange> marks = body->document()->firstBlock().layout()->formats();
    const QString text = body->document()->firstBlock().text();
    QStringList marked;
    for (const QTextLayout::FormatRange& range : marks) {
        if (range.format.background() == SpellHighlighter::unknownMacroFormat().background())
            marked.append(text.mid(range.start, range.length));
    }
    QCOMPARE(marked, QStringList{u"{UNKNWN}"_s});

    SizeIndicator* size = m_editor->sizeIndicator();
    QVERIFY(size->messageSize() > 500 && size->messageSize() < 20000);
    QVERIFY(!size->isAboveLimit());
    // 8 MiB of random bytes from a fixed seed: the same every run and hard to compress, so the
    // size is predictable.
    QByteArray big(8 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator generator(7);
    // The length divides by 4, so filling size/4 32-bit words covers every byte.
    generator.fillRange(reinterpret_cast<quint32*>(big.data()), big.size() / 4);
    body->insertFile(u"recording.wav"_s, big, false);
    m_editor->refreshPreview();
    // 8 MB of file is over 10 MB once encoded in base64.
    QVERIFY(size->isAboveLimit());
    QVERIFY(size->text().contains(u"many mail servers refuse"_s));
    m_editor->cancelPressed();
}

void MessageEditorTest::spellingMarksMisspeltWordsButNoMacros()
{
    // A checker of its own, independent of the editor and the system locale; the case is skipped
    // when it cannot load.
    const SpellChecker english(u"en_US"_s);
    if (!english.isReady())
        QSKIP("The English Hunspell dictionary (hunspell-en-us) is not installed.");
    QCOMPARE(english.language(), u"en_US"_s);
    const QString text = u"Helo {RECIPIENTNAME}, we recieve mail at info@example.org, see www.exampel.org 2nd"_s;
    QStringList wrong;
    for (const SpellChecker::Range& range : english.misspelledRanges(text))
        wrong.append(text.mid(range.start, range.length));
    // Only the two real misspellings are found; the macro, the mail address, the web address and
    // "2nd" are passed over.
    QCOMPARE(wrong, (QStringList{u"Helo"_s, u"recieve"_s}));
    QVERIFY(english.suggestions(u"recieve"_s).contains(u"receive"_s));
    QVERIFY(english.isCorrect(u"don’t"_s)); // a typographic apostrophe

    // The editor's checker follows the system locale, so the editor part runs only with an English
    // dictionary.
    if (!m_editor->spellChecker().language().startsWith(u"en"_s))
        QSKIP("The system locale's dictionary is not English; the editor's marks are not checked.");
    m_editor->editLetter(nullptr, -1);
    m_editor->subjectEdit()->setText(u"Concrt for {RECIPIENTNAME}"_s);
    // "Concrt" is marked from 0 for 6 characters; the macro after it is not.
    QCOMPARE(m_editor->subjectEdit()->marks().size(), 1);
    QCOMPARE(m_editor->subjectEdit()->marks().first().start, 0);
    QCOMPARE(m_editor->subjectEdit()->marks().first().length, 6);
    MessageBodyEdit* body = m_editor->bodyEdit();
    // {CITYNAME} matches no field, yet it is not underlined as a spelling error either.
    body->setPlainText(u"Welcom {CITYNAME} and {RECIPIENTNAME}"_s);
    // Collects the words under spell-check underlines in the first block.
    auto underlined = [body] {
        QStringList words;
        const QTextBlock block = body->document()->firstBlock();
        for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
            if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                words.append(block.text().mid(range.start, range.length));
        }
        return words;
    };
    QCOMPARE(underlined(), QStringList{u"Welcom"_s});
    // The spelling button turns the marks off and on.
    m_editor->findChild<QAbstractButton*>(u"spellingButton"_s)->click();
    QVERIFY(underlined().isEmpty());
    QVERIFY(m_editor->subjectEdit()->marks().isEmpty());
    m_editor->findChild<QAbstractButton*>(u"spellingButton"_s)->click();
    QCOMPARE(underlined(), QStringList{u"Welcom"_s});
    m_editor->cancelPressed();
}

void MessageEditorTest::misspeltWordsAreIgnoredOrAddedToTheDictionary()
{
    if (!m_editor->spellChecker().language().startsWith(u"en"_s))
        QSKIP("The system locale's dictionary is not English (or hunspell-en-us is missing).");
    const QString words = SpellChecker::defaultPersonalDictionary();
    // The personal word list sits under the settings folder set in initTestCase, so adding words
    // never touches the user's own list.
    QVERIFY(words.startsWith(m_settingsDir.path()));
    m_editor->editLetter(nullptr, -1);
    QTRY_VERIFY(m_editor->isVisible());
    m_editor->subjectEdit()->setText(u"Zorbly news"_s);
    MessageBodyEdit* body = m_editor->bodyEdit();
    body->setPlainText(u"Zorbly and Quuxish"_s);
    auto underlined = [body] {
        QStringList found;
        const QTextBlock block = body->document()->firstBlock();
        for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
            if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                found.append(block.text().mid(range.start, range.length));
        }
        return found;
    };
    // Both invented words are underlined, and the same word in the subject gives that field one
    // mark.
    QCOMPARE(underlined(), (QStringList{u"Zorbly"_s, u"Quuxish"_s}));
    QCOMPARE(m_editor->subjectEdit()->marks().size(), 1);
    // The body's context menu over a word, as a right click opens it.
    auto chooseFromMenu = [body](int position, const QString& action) {
        QTextCursor cursor(body->document());
        cursor.setPosition(position);
        // The menu is opened at the centre of the cursor rectangle for that position, the way a
        // right click over the word would.
        const QPoint at = body->cursorRect(cursor).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, body->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(body->viewport(), &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        auto* command = menu->findChild<QAction*>(action);
        QVERIFY2(command, qPrintable(action));
        command->trigger();
        // The menu is closed so the next call finds a fresh popup.
        menu->close();
    };

    // Position 2 lies inside "Zorbly", which starts at 0.
    chooseFromMenu(2, u"addToDictionaryAction"_s);
    QCOMPARE(underlined(), QStringList{u"Quuxish"_s});
    QVERIFY(m_editor->subjectEdit()->marks().isEmpty()); // the other field checks again too
    // Position 13 lies inside "Quuxish", which starts at 11 after "Zorbly and ".
    chooseFromMenu(13, u"ignoreSpellingAction"_s);
    QVERIFY(underlined().isEmpty());

    // Added words are kept for the next session; ignored ones are not.
    QFile list(words);
    QVERIFY(list.open(QIODevice::ReadOnly));
    // The file holds only the added word and a newline; the ignored one was never written.
    QCOMPARE(list.readAll(), QByteArray("Zorbly\n"));
    // A fresh checker reading the same file accepts the added word and still rejects the ignored
    // one.
    SpellChecker next(m_editor->spellChecker().language());
    next.setPersonalDictionary(words);
    QVERIFY(next.isCorrect(u"Zorbly"_s));
    QVERIFY(!next.isCorrect(u"Quuxish"_s));
    m_editor->cancelPressed();
}

void MessageEditorTest::previewListsAttachedFilesAndBlankLinesAsMailProgramsDo()
{
    m_editor->editLetter(nullptr, -1);
    MessageBodyEdit* body = m_editor->bodyEdit();
    // Three blocks, the middle one empty.
    body->setPlainText(u"First\n\nThird"_s);
    m_editor->refreshPreview();
    MessagePreview* preview = m_editor->preview();
    QVERIFY(preview->attachedFilesText().isEmpty());
    // With no attached file the label is hidden within the preview.
    QVERIFY(!preview->findChild<QLabel*>(u"previewAttachedFilesLabel"_s)->isVisibleTo(preview));

    // The blank line is as tall as a line of text, not twice as tall.
    auto* browser = preview->findChild<QTextBrowser*>(u"previewHtmlBrowser"_s);
    QTextDocument* html = browser->document();
    QCOMPARE(html->blockCount(), 3);
    QAbstractTextDocumentLayout* layout = html->documentLayout();
    const QTextBlock first = html->firstBlock();
    QCOMPARE(first.next().text(), QString());
    QCOMPARE(layout->blockBoundingRect(first.next()).height(), layout->blockBoundingRect(first).height());

    body->moveCursor(QTextCursor::End);
    body->insertFile(u"minutes.pdf"_s, QByteArray(2048, 'x'), false);
    body->insertFile(u"dot.png"_s, pngBytes(Qt::red), true);
    m_editor->refreshPreview();
    // Pictures show in the message; files are listed.
    const QString files = preview->attachedFilesText();
    // 2048 bytes are shown as 2.0 followed by a unit; the picture is not listed, since it shows in
    // the message.
    QVERIFY2(files.startsWith(u"Attached files: minutes.pdf (2.0 "_s), qPrintable(files));
    QVERIFY2(!files.contains(u"dot.png"_s), qPrintable(files));
    QVERIFY(preview->findChild<QLabel*>(u"previewAttachedFilesLabel"_s)->isVisibleTo(preview));
    m_editor->cancelPressed();
}

void MessageEditorTest::minimisingClosesTheWarningAndStoresNothing()
{
    m_editor->editLetter(nullptr, -1);
    QTRY_VERIFY(m_editor->isVisible());
    chooseFormat(Letter::TypeHtmlProject);
    m_editor->subjectEdit()->setText(u"Project"_s);
    // The page references a file that is not attached, so OK raises the missing-file warning.
    m_editor->bodyEdit()->insertFile(u"index.html"_s, "<img src=\"missing.png\">", false);
    bool warningShown = false;
    bool warningOutlivedMinimising = false;
    // The missing-file warning below is a real one; minimise the main window while it stands.
    QTimer::singleShot(0, m_editor, [&] {
        const auto alerts = m_editor->findChildren<QMessageBox*>();
        // The warning counts as shown only when the last message box is visible.
        warningShown = !alerts.isEmpty() && alerts.last()->isVisible();
        m_window->showMinimized();
        // A safety net, so that a regression fails here instead of leaving the warning open.
        QTimer::singleShot(2000, m_editor, [&] {
            for (QMessageBox* alert : m_editor->findChildren<QMessageBox*>()) {
                if (alert->isVisible()) {
                    warningOutlivedMinimising = true;
                    alert->reject();
                }
            }
        });
    });
    // OK raises the warning, minimising the main window closes it without an answer, and so
    // nothing is stored and the editor stays open.
    QVERIFY(!openAndStore());
    QVERIFY(warningShown);
    QVERIFY(!warningOutlivedMinimising);
    QVERIFY(m_editor->isVisible());
    QCOMPARE(m_store->letters().size(), 2);
    m_editor->cancelPressed();
}

QTEST_MAIN(MessageEditorTest)
#include "MessageEditorTest.moc"
