// Personal attachment rules in the message editor: written in the rule dialog with its folder
// chooser and macro picker, stored in the letter's body, shown again on opening, looked up for
// the recipient chosen in the preview, undone with the body's Undo, and removed.
#include "app/AppIcons.h"
#include "compose/LetterBodyBuilder.h"
#include "compose/LetterBodyCodec.h"
#include "compose/OutgoingMessageBuilder.h"
#include "compose/PersonalAttachments.h"
#include "compose/ui/AttachmentFileDialog.h"
#include "compose/ui/MacroList.h"
#include "compose/ui/MessageBodyEdit.h"
#include "compose/ui/MessageEditorDialog.h"
#include "compose/ui/MessagePreview.h"
#include "compose/ui/PersonalAttachmentDialog.h"
#include "compose/ui/PersonalAttachmentList.h"
#include "compose/ui/SizeIndicator.h"
#include "compose/ui/SubjectLineEdit.h"
#include "model/DataProvider.h"
#include "model/ui/ModalDialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// {MEMBERNO} is the alias of the custom field that init creates. Being relative, the rule is
// resolved against the document's folder, so Ann's 1042 gives invoices/1042.pdf there.
const QString invoiceRule = u"invoices/{MEMBERNO}.pdf"_s;

} // namespace

// Every test starts from a new temporary folder holding a saved document with one plain-text
// letter and a group of three recipients. The editor dialog is parented to a visible window.
class PersonalAttachmentsEditorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void ruleWrittenInTheDialogIsStoredAndShownAgain();
    void newLetterWithoutTextKeepsItsRule();
    void previewNamesTheChosenRecipientsFile();
    void ruleChangesAreStepsOfTheBodysUndo();
    void chosenFolderIsWrittenAsAPersonWould_data();
    void chosenFolderIsWrittenAsAPersonWould();
    void dialogRefusesPathsThatCannotBeRules_data();
    void dialogRefusesPathsThatCannotBeRules();

private:
    // Adds a rule through Add and the dialog, typed as it is.
    void addRule(const QString& pattern);
    // Writes the bytes under the temporary folder, creating missing folders on the way, and
    // returns the full path.
    QString writeFile(const QString& name, const QByteArray& bytes);
    // Searches the whole editor tree by object name and returns null when nothing matches.
    QAbstractButton* button(const QString& name) const;
    // Presses OK in the editor and returns the letter that reached the store.
    LetterPtr pressOk();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DataProvider> m_store;
    std::unique_ptr<QWidget> m_window;
    // Created in init with m_window as its parent; cleanup resets only m_window.
    MessageEditorDialog* m_editor = nullptr;
    GroupPtr m_group;
};

// Runs once before every test function, so icons and letter bodies are ready before any editor is
// built.
void PersonalAttachmentsEditorTest::initTestCase()
{
    AppIcons::initResources();
    installLetterBodies();
}

void PersonalAttachmentsEditorTest::init()
{
    ModalDialog::clearShown();
    m_dir = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<DataProvider>();
    m_store->loadData({});
    // Recipients' values are keyed by this field's uid, while patterns refer to it through the
    // alias MEMBERNO.
    auto member = Field::create();
    member->setName(u"member number"_s);
    member->setAlias(u"MEMBERNO"_s);
    m_store->customFields().append(member);
    m_group = Group::create();
    m_group->setName(u"Members"_s);
    m_group->setFromName(u"Harbour Club"_s);
    m_group->setFromAddress(u"treasurer@club.example.org"_s);
    // The third one's number would lead out of the invoices folder.
    for (const auto& [address, number] :
         {std::pair{u"ann@example.org"_s, u"1042"_s}, std::pair{u"bo@example.org"_s, u"1043"_s},
          std::pair{u"cy@example.org"_s, u"../1042"_s}}) {
        auto recipient = Recipient::create();
        recipient->setAddress(address);
        FieldValues values;
        values.insert(member->uid(), number);
        recipient->setFields(values);
        m_group->recipients().append(recipient);
    }
    m_store->groups().append(m_group);
    auto letter = Letter::create();
    letter->setType(Letter::TypePlainText);
    letter->setSubject(u"Your invoice"_s);
    letter->setBody(LetterBodyCodec::fromPlainText(u"Dear member {MEMBERNO}, your invoice is attached."_s));
    m_store->letters().append(letter);
    // Relative rules start in the document's folder.
    QVERIFY(m_store->saveData(m_dir->filePath(u"club.lfd"_s)).ok());
    m_window = std::make_unique<QWidget>();
    m_window->resize(900, 700);
    m_window->show();
    m_editor = new MessageEditorDialog(*m_store, m_window.get());
}

// Checks that every answer queued for a message box or the file chooser was used up, so a leftover
// answer cannot be taken by a box in a later test.
void PersonalAttachmentsEditorTest::cleanup()
{
    m_window.reset();
    QCOMPARE(ModalDialog::pendingAnswers(), 0);
    QCOMPARE(AttachmentFileDialog::pendingAnswers(), 0);
}

QString PersonalAttachmentsEditorTest::writeFile(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir->filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write also ends the run, so a test never runs against a truncated file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the test file");
    return path;
}

QAbstractButton* PersonalAttachmentsEditorTest::button(const QString& name) const
{
    return m_editor->findChild<QAbstractButton*>(name);
}

void PersonalAttachmentsEditorTest::addRule(const QString& pattern)
{
    button(u"addPersonalAttachmentButton"_s)->click();
    PersonalAttachmentDialog* dialog = m_editor->personalAttachments()->dialog();
    QVERIFY(dialog);
    dialog->patternEdit()->setText(pattern);
    dialog->findChild<QPushButton*>(u"okButton"_s)->click();
    // The dialog is hidden only when OK accepted the pattern; a refusal keeps it visible.
    QVERIFY(!dialog->isVisible());
}

LetterPtr PersonalAttachmentsEditorTest::pressOk()
{
    // OK stores a new letter object in place of the old one, so comparing pointers tells whether
    // OK went through.
    const LetterPtr before = m_store->letters().at(0);
    // The editor's own, not that of a rule dialog on its way out.
    for (QPushButton* ok : m_editor->findChildren<QPushButton*>(u"okButton"_s)) {
        if (ok->window() == m_editor)
            ok->click();
    }
    // Null means OK was refused: the editor stays open or the store still holds the same letter.
    if (m_editor->isVisible() || m_store->letters().at(0) == before)
        return nullptr;
    return m_store->letters().at(0);
}

void PersonalAttachmentsEditorTest::ruleWrittenInTheDialogIsStoredAndShownAgain()
{
    const LetterPtr letter = m_store->letters().at(0);
    m_editor->editLetter(letter, 0);
    QTRY_VERIFY(m_editor->isVisible());
    PersonalAttachmentList* rules = m_editor->personalAttachments();
    QVERIFY(rules->patterns().isEmpty());
    QVERIFY(!button(u"editPersonalAttachmentButton"_s)->isEnabled());

    // Add: the folder from the chooser, a macro from the picker at the cursor, the rest typed.
    button(u"addPersonalAttachmentButton"_s)->click();
    PersonalAttachmentDialog* dialog = rules->dialog();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    // The chooser returns the invoices folder, which lies in the document's folder, so it is
    // written as the relative "invoices/".
    AttachmentFileDialog::answerNext({m_dir->filePath(u"invoices"_s)});
    dialog->findChild<QAbstractButton*>(u"chooseFolderPushButton"_s)->click();
    QCOMPARE(dialog->patternEdit()->text(), u"invoices/"_s);
    MacroList* macros = dialog->macroList();
    const QList<QListWidgetItem*> found = macros->findItems(u"{MEMBERNO}"_s, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    // Clicking the macro inserts it at the cursor, right after the folder; the ".pdf" typed next
    // continues from there.
    QTest::mouseClick(macros->viewport(), Qt::LeftButton, {}, macros->visualItemRect(found.first()).center());
    QTest::keyClicks(dialog->patternEdit(), u".pdf"_s);
    QCOMPARE(dialog->patternEdit()->text(), invoiceRule);
    dialog->findChild<QPushButton*>(u"okButton"_s)->click();
    QCOMPARE(rules->patterns(), QStringList{invoiceRule});
    QCOMPARE(rules->listWidget()->item(0)->text(), invoiceRule);

    // Stored in the body, beside the text that stays as it was.
    const LetterPtr stored = pressOk();
    QVERIFY(stored);
    QCOMPARE(PersonalAttachments::patterns(stored->body()), QStringList{invoiceRule});
    QCOMPARE(LetterBodyCodec::read(stored->body())->toPlainText(),
             u"Dear member {MEMBERNO}, your invoice is attached."_s);
    // The letter passed to editLetter keeps its old body, because OK stored a new object and left
    // this one untouched.
    QVERIFY(PersonalAttachments::patterns(letter->body()).isEmpty());
    // The message built from it carries Ann's own file.
    writeFile(u"invoices/1042.pdf"_s, "%PDF-1.4 invoice 1042");
    OutgoingMessageOptions options;
    // Relative rules need the document's folder; with it, Ann's 1042 leads to the 21-byte file
    // written above.
    options.documentFolder = m_dir->path();
    const OutgoingMessage message = OutgoingMessageBuilder(m_store->customFields(), options)
                                        .build(*m_group, *m_group->recipients().first(), *stored);
    QVERIFY2(message.problem.isEmpty(), qPrintable(message.problem));
    QVERIFY(message.bytes.contains("filename=1042.pdf"));

    // Shown again on opening; OK without a change keeps the body byte for byte.
    m_editor->editLetter(stored, 0);
    QCOMPARE(rules->patterns(), QStringList{invoiceRule});
    QCOMPARE(rules->listWidget()->count(), 1);
    const LetterPtr unchanged = pressOk();
    QVERIFY(unchanged);
    // Reopening and pressing OK without a change must not rewrite the rule or the text in any way.
    QCOMPARE(unchanged->body(), stored->body());

    // Edit, then Remove.
    m_editor->editLetter(unchanged, 0);
    rules->listWidget()->setCurrentRow(0);
    button(u"editPersonalAttachmentButton"_s)->click();
    QVERIFY(rules->dialog());
    QCOMPARE(rules->dialog()->patternEdit()->text(), invoiceRule);
    rules->dialog()->patternEdit()->setText(u"~/certificates/{MEMBERNO}.pdf"_s);
    rules->dialog()->findChild<QPushButton*>(u"okButton"_s)->click();
    addRule(u"tickets/{MEMBERNO}-*.pdf"_s);
    // The edited rule keeps its place and the added one is appended, so removing row 0 leaves only
    // the tickets rule.
    QCOMPARE(rules->patterns(), (QStringList{u"~/certificates/{MEMBERNO}.pdf"_s, u"tickets/{MEMBERNO}-*.pdf"_s}));
    rules->listWidget()->setCurrentRow(0);
    button(u"removePersonalAttachmentButton"_s)->click();
    const LetterPtr edited = pressOk();
    QVERIFY(edited);
    QCOMPARE(PersonalAttachments::patterns(edited->body()), QStringList{u"tickets/{MEMBERNO}-*.pdf"_s});

    m_editor->editLetter(edited, 0);
    rules->listWidget()->setCurrentRow(0);
    // The Delete key on the list removes the selected rule just as the Remove button does; the
    // text survives both.
    QTest::keyClick(rules->listWidget(), Qt::Key_Delete);
    const LetterPtr none = pressOk();
    QVERIFY(none);
    QVERIFY(PersonalAttachments::patterns(none->body()).isEmpty());
    QCOMPARE(LetterBodyCodec::read(none->body())->toPlainText(),
             u"Dear member {MEMBERNO}, your invoice is attached."_s);
}

void PersonalAttachmentsEditorTest::newLetterWithoutTextKeepsItsRule()
{
    // A null letter with index -1 starts a new letter with no body text. OK appends it after the
    // existing letter, which makes two.
    m_editor->editLetter(nullptr, -1);
    m_editor->subjectEdit()->setText(u"Your ticket"_s);
    addRule(u"tickets/{MEMBERNO}.pdf"_s);
    m_editor->okPressed();
    QCOMPARE(m_store->letters().size(), 2);
    QCOMPARE(PersonalAttachments::patterns(m_store->letters().last()->body()),
             QStringList{u"tickets/{MEMBERNO}.pdf"_s});
}

void PersonalAttachmentsEditorTest::previewNamesTheChosenRecipientsFile()
{
    const QString annsFile = writeFile(u"invoices/1042.pdf"_s, "%PDF-1.4 invoice 1042");
    // What Cy's number would reach if it were taken as a path.
    writeFile(u"1042.pdf"_s, "%PDF-1.4 not Cy's");
    m_editor->editLetter(m_store->letters().at(0), 0);
    MessagePreview* preview = m_editor->preview();
    auto* shown = preview->findChild<QLabel*>(u"previewPersonalAttachmentsLabel"_s);
    QVERIFY(preview->personalAttachmentsText().isEmpty());
    QVERIFY(shown->isHidden());

    const qint64 sizeWithout = m_editor->sizeIndicator()->messageSize();
    addRule(invoiceRule);
    QVERIFY(!shown->isHidden());
    // The size line counts the recipient's file as it goes out, in base64.
    QVERIFY(m_editor->sizeIndicator()->messageSize() >= sizeWithout + 28);
    QCOMPARE(preview->personalAttachments().size(), 1);
    QVERIFY(preview->personalAttachments().first().found());
    QCOMPARE(preview->personalAttachments().first().path, QFileInfo(annsFile).absoluteFilePath());
    QVERIFY2(preview->personalAttachmentsText().contains(u"1042.pdf (21 "_s),
             qPrintable(preview->personalAttachmentsText()));
    QVERIFY(!preview->personalAttachmentsText().contains(u"Missing"_s));

    // Bo has no file: missing, with the path looked for.
    preview->recipientPicker()->setCurrentIndex(1);
    // The path of a missing file is still shown as the absolute path it would have.
    QCOMPARE(preview->personalAttachments().first().path, QDir(m_dir->path()).absoluteFilePath(u"invoices/1043.pdf"_s));
    QVERIFY(preview->personalAttachmentsText().startsWith(u"Personal attachments:\nMissing: "_s));
    QVERIFY(preview->personalAttachmentsText().endsWith(u"/invoices/1043.pdf"_s));
    // Cy's number holds "..": never looked up.
    preview->recipientPicker()->setCurrentIndex(2);
    QCOMPARE(preview->personalAttachments().first().state, PersonalAttachmentFile::State::UnsafePath);
    QVERIFY2(preview->personalAttachmentsText().contains(u"Unsafe path"_s),
             qPrintable(preview->personalAttachmentsText()));

    // Typing in the body does not look on the disk again; a change of the recipient does.
    preview->recipientPicker()->setCurrentIndex(1);
    writeFile(u"invoices/1043.pdf"_s, "%PDF-1.4 invoice 1043");
    m_editor->bodyEdit()->setPlainText(u"New text"_s);
    QTRY_COMPARE(preview->plainText(), u"New text"_s);
    QVERIFY(!preview->personalAttachments().first().found());
    preview->recipientPicker()->setCurrentIndex(0);
    preview->recipientPicker()->setCurrentIndex(1);
    QVERIFY(preview->personalAttachments().first().found());
    m_editor->cancelPressed();
}

void PersonalAttachmentsEditorTest::ruleChangesAreStepsOfTheBodysUndo()
{
    const LetterPtr letter = m_store->letters().at(0);
    const QByteArray body = letter->body();
    m_editor->editLetter(letter, 0);
    PersonalAttachmentList* rules = m_editor->personalAttachments();
    MessageBodyEdit* edit = m_editor->bodyEdit();
    QVERIFY(!edit->document()->isModified());

    addRule(invoiceRule);
    // Adding a rule marks the body's document as modified, because the rule change is recorded in
    // that document's undo history.
    QVERIFY(edit->document()->isModified());
    QTest::keyClicks(edit, u"PS "_s);
    rules->listWidget()->setCurrentRow(0);
    button(u"removePersonalAttachmentButton"_s)->click();
    QVERIFY(rules->patterns().isEmpty());

    // Undo steps back through the removal, the typing and the addition, in that order.
    edit->undo();
    QCOMPARE(rules->patterns(), QStringList{invoiceRule});
    QVERIFY(edit->toPlainText().startsWith(u"PS "_s));
    edit->undo();
    QVERIFY(!edit->toPlainText().startsWith(u"PS "_s));
    QCOMPARE(rules->patterns(), QStringList{invoiceRule});
    edit->undo();
    QVERIFY(rules->patterns().isEmpty());
    QVERIFY(m_editor->preview()->personalAttachmentsText().isEmpty());
    // After undoing every step the document is unmodified again, and the preview has dropped the
    // rule.
    QVERIFY(!edit->document()->isModified());
    edit->redo();
    QCOMPARE(rules->patterns(), QStringList{invoiceRule});
    QVERIFY(!m_editor->preview()->personalAttachmentsText().isEmpty());

    // Cancel leaves the stored letter as it was.
    m_editor->cancelPressed();
    // Cancel stores nothing: the same letter object stays with its old body, and the document is
    // not marked modified.
    QCOMPARE(m_store->letters().at(0), letter);
    QCOMPARE(letter->body(), body);
    QVERIFY(!m_store->fileIsModified());
}

void PersonalAttachmentsEditorTest::chosenFolderIsWrittenAsAPersonWould_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("folder"); // "~" stands for the home folder
    QTest::addColumn<QString>("expected");

    // The document lies in ~/club.
    QTest::newRow("inside the document's folder") << u""_s << u"~/club/invoices"_s << u"invoices/"_s;
    // The old folder part "old/" is replaced. Choosing the document's own folder leaves only the
    // file part.
    QTest::newRow("the document's folder") << u"old/{MEMBERNO}.pdf"_s << u"~/club"_s << u"{MEMBERNO}.pdf"_s;
    QTest::newRow("beside the document's folder")
        << u"{MEMBERNO}.pdf"_s << u"~/club2/certificates"_s << u"~/club2/certificates/{MEMBERNO}.pdf"_s;
    QTest::newRow("the home folder") << u"*.pdf"_s << u"~"_s << u"~/*.pdf"_s;
    // A trailing slash on the chosen folder does not double the separator, and the file part of
    // the old pattern is kept.
    QTest::newRow("elsewhere, file part kept")
        << u"~/a/{MEMBERNO}-*.pdf"_s << u"/srv/tickets/"_s << u"/srv/tickets/{MEMBERNO}-*.pdf"_s;
    // The literal folder "bills" is replaced, but folders made of macros stay after the chosen
    // folder.
    QTest::newRow("folders made of macros stay")
        << u"bills/{GROUPNAME}/{MEMBERNO}.pdf"_s << u"/srv/bills"_s << u"/srv/bills/{GROUPNAME}/{MEMBERNO}.pdf"_s;
    QTest::newRow("the root folder") << u"x.pdf"_s << u"/"_s << u"/x.pdf"_s;
}

void PersonalAttachmentsEditorTest::chosenFolderIsWrittenAsAPersonWould()
{
    QFETCH(QString, pattern);
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    const QString home = QDir::cleanPath(QDir::homePath());
    // When the home folder is the root or lies under /srv, the "~" rewriting would also apply to
    // the absolute rows and change their expected text, so the test is skipped.
    if (home == u"/" || home.startsWith(u"/srv"_s))
        QSKIP("The home folder must lie apart from the folders of the table.");
    // Only a leading "~" is expanded, into the home path, before calling withFolder.
    if (folder.startsWith(u'~'))
        folder = home + folder.mid(1);
    QCOMPARE(PersonalAttachmentDialog::withFolder(pattern, folder, home + u"/club"_s), expected);
}

void PersonalAttachmentsEditorTest::dialogRefusesPathsThatCannotBeRules_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("refusal"); // the start of the message; empty: accepted

    QTest::newRow("spaces only") << u"   "_s << u"Enter the path of each recipient's file"_s;
    QTest::newRow("leading ..") << u"../invoices/{MEMBERNO}.pdf"_s << u"A path with a \"..\" folder"_s;
    QTest::newRow(".. further in") << u"~/club/../../{MEMBERNO}.pdf"_s << u"A path with a \"..\" folder"_s;
    QTest::newRow("a folder") << u"invoices/"_s << u"This path names a folder."_s;
    // ".." inside a file name is not a folder, so this pattern is accepted unchanged.
    QTest::newRow("dots in a name") << u"invoices/..{MEMBERNO}...pdf"_s << QString();
    QTest::newRow("full path") << u"/srv/invoices/{MEMBERNO}.pdf"_s << QString();
}

void PersonalAttachmentsEditorTest::dialogRefusesPathsThatCannotBeRules()
{
    QFETCH(QString, pattern);
    QFETCH(QString, refusal);
    // The dialog is built directly from the custom fields and the document's folder, without an
    // editor.
    PersonalAttachmentDialog dialog(m_store->customFields(), m_dir->path(), m_window.get());
    dialog.open();
    dialog.setPattern(pattern);
    // An answer is queued only for refusals; a queued but unused answer would fail the
    // pendingAnswers check in cleanup.
    if (!refusal.isEmpty())
        ModalDialog::answerNext(ModalDialog::Right);
    dialog.findChild<QPushButton*>(u"okButton"_s)->click();
    if (refusal.isEmpty()) {
        QVERIFY(ModalDialog::shown().isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.pattern(), pattern);
        return;
    }
    QCOMPARE(ModalDialog::shown().size(), 1);
    QCOMPARE(ModalDialog::shown().first().title, u"Error in \"Path\""_s);
    QVERIFY2(ModalDialog::shown().first().message.startsWith(refusal),
             qPrintable(ModalDialog::shown().first().message));
    // A refused path leaves the dialog open for correction instead of closing it.
    QVERIFY(dialog.isVisible());
}

QTEST_MAIN(PersonalAttachmentsEditorTest)
#include "PersonalAttachmentsEditorTest.moc"
