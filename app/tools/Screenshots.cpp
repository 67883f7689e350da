// Takes the README's screenshots of the main window with a realistic document. Run it under
// Xvfb (scripts/screenshots.sh) or on the offscreen platform; it writes PNG files to the folder
// given as its argument.
#include "app/AppIcons.h"
#include "app/CommandActions.h"
#include "app/FieldList.h"
#include "app/FileCommands.h"
#include "app/GroupList.h"
#include "app/LetterList.h"
#include "app/ListTableView.h"
#include "app/MainController.h"
#include "app/MainWindow.h"
#include "app/RecipientListModel.h"
#include "compose/LetterBodyBuilder.h"
#include "compose/LetterBodyCodec.h"
#include "compose/PersonalAttachments.h"
#include "compose/ui/MessageEditorDialog.h"
#include "compose/ui/NoticeBlinker.h"
#include "compose/ui/PersonalAttachmentDialog.h"
#include "compose/ui/PersonalAttachmentList.h"
#include "model/SettingsFile.h"
#include "model/Translations.h"
#include "model/ui/FieldEditorController.h"
#include "model/ui/ModalDialog.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// loadData({}) starts an empty document. It then gets two custom fields, four groups with the last
// disabled, eight recipients all in the first group with mixed status and enabled flags, and three
// letters with the last disabled.
void fillDocument(DataProvider& store)
{
    store.loadData({});
    auto city = Field::create();
    city->setName(u"city"_s);
    city->setAlias(u"CITY"_s);
    city->setDefa(u"Oslo"_s);
    auto first = Field::create();
    first->setName(u"first name"_s);
    first->setAlias(u"FIRSTNAME"_s);
    store.customFields() += {first, city};
    // The field at index 1 gets the choir name as its default, replacing the one set above when
    // that field is city.
    store.customFields().at(1)->setDefa(u"Harbour Choir"_s);

    // Each row is address, name, status and enabled; a null name leaves that recipient without
    // one.
    const QList<std::tuple<QString, QString, char, bool>> people{
        {u"ann.berg@example.org"_s, u"Ann Berg"_s, Recipient::StatusSent, true},
        {u"bjorn.dahl@example.net"_s, u"Bjørn Dahl"_s, Recipient::StatusSent, true},
        {u"carla.mendes@example.com"_s, u"Carla Mendes"_s, Recipient::StatusFailed, true},
        {u"david.okafor@example.org"_s, u"David Okafor"_s, Recipient::StatusNotSent, true},
        {u"eva.lind@example.net"_s, QString(), Recipient::StatusNotSent, true},
        {u"frank.weber@example.de"_s, u"Frank Weber"_s, Recipient::StatusSent, false},
        {u"grace.kim@example.com"_s, u"Grace Kim"_s, Recipient::StatusNotSent, true},
        {u"hiro.tanaka@example.jp"_s, u"Hiro Tanaka"_s, Recipient::StatusFailed, false},
    };
    const QStringList groupNames{u"Choir members"_s, u"Newsletter"_s, u"Sponsors"_s, u"Former members"_s};
    for (const QString& name : groupNames) {
        auto group = Group::create();
        group->setName(name);
        group->setFromName(u"Harbour Choir"_s);
        group->setFromAddress(u"news@harbourchoir.example.org"_s);
        group->setEnabled(name != u"Former members");
        store.groups().append(group);
    }
    for (const auto& [address, name, status, enabled] : people) {
        auto recipient = Recipient::create();
        recipient->setAddress(address);
        // Only a null name is skipped; an empty but non-null one would still be set.
        if (!name.isNull())
            recipient->setName(name);
        recipient->setStatus(status);
        recipient->setEnabled(enabled);
        store.groups().first()->recipients().append(recipient);
    }
    for (const QString& subject : {u"Spring concert: tickets now available"_s, u"Rehearsal schedule for May"_s,
                                   u"Thank you for your support"_s}) {
        auto letter = Letter::create();
        letter->setSubject(subject);
        letter->setEnabled(subject != u"Thank you for your support");
        store.letters().append(letter);
    }
}

// A 180 by 60 PNG with the choir name on a dark blue ground, used as the logo file in two letters.
QByteArray logoPng()
{
    QImage image(180, 60, QImage::Format_ARGB32);
    image.fill(QColor(24, 61, 120));
    QPainter painter(&image);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPointSize(16);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, u"Harbour Choir"_s);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// One letter in each format, as a user would have written them in the editor.
void addLetterBodies(DataProvider& store)
{
    const QList<LetterPtr>& letters = store.letters();
    const QByteArray logo = logoPng();
    // Rich text: HTML that refers to logo.png, with the logo and a PDF as its attachments.
    letters.at(0)->setType(Letter::TypeRichText);
    letters.at(0)->setSubject(u"Spring concert: tickets for {RECIPIENTNAME}"_s);
    letters.at(0)->setBody(LetterBodyCodec::fromHtml(
        u"<p><img src=\"logo.png\"></p><p>Dear {RECIPIENTNAME},</p><p>Our <b>spring concert</b> takes place on "
        "<span style=\"color:#b03020\">Saturday 16 May at 7 pm</span> in the Harbour Hall. The programme:</p>"
        "<ul><li>Brahms: <i>Ein deutsches Requiem</i></li><li>Songs of the sea</li></ul>"
        "<p>Tickets are reserved for you until {DEADLINE}. The seating plan is attached.</p>"
        "<p>With warm regards,<br>{FROMNAME}</p>"_s,
        {{u"logo.png"_s, logo, true}, {u"seating-plan.pdf"_s, "%PDF-1.4 seating plan", false}}));
    // Each member's own ticket, beside the document.
    letters.at(0)->setBody(
        PersonalAttachments::withPatterns(letters.at(0)->body(), {u"tickets/{RECIPIENTADDRESS}.pdf"_s}));
    letters.at(1)->setType(Letter::TypePlainText);
    letters.at(1)->setSubject(u"Rehearsal schedule for May"_s);
    letters.at(1)->setBody(LetterBodyCodec::fromPlainText(
        u"Hello {RECIPIENTNAME},\n\nRehearsals in May are on Tuesdays at 7 pm in the church hall:\n\n"
        "  5 May   full choir\n 12 May   sopranos and altos\n 19 May   tenors and basses\n 26 May   full choir\n\n"
        "Please bring your scores. The schedule is attached as a calendar file.\n\nSee you there,\n{FROMNAME}"_s,
        {{u"rehearsals.ics"_s, "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n", false}}));
    // HTML project: three files, where index.html pulls in style.css and logo.png by name.
    letters.at(2)->setType(Letter::TypeHtmlProject);
    letters.at(2)->setSubject(u"Thank you for your support"_s);
    letters.at(2)->setBody(LetterBodyCodec::fromFiles(
        {{u"index.html"_s,
          "<html><head><link rel=\"stylesheet\" href=\"style.css\"></head><body><img src=\"logo.png\">"
          "<h1>Thank you, {RECIPIENTNAME}!</h1><p>Your support made our season possible.</p></body></html>",
          false},
         {u"style.css"_s, "body { font-family: Georgia, serif; color: #183d78; }", false},
         {u"logo.png"_s, logo, false}}));
}

// Unlike the other tools' save, it grabs at once, without processing events first.
void save(QWidget* widget, const QString& folder, const QString& name)
{
    widget->grab().save(QDir(folder).filePath(name));
}

// The document's folder, "~/Harbour Choir" in a home folder of the tool's own, with the tickets
// of its personal attachment rule.
void makeDocumentFolder(DataProvider& store, const QString& home)
{
    // Only the first recipient gets a file matching tickets/{RECIPIENTADDRESS}.pdf; the other
    // members' tickets are absent.
    const QDir folder(home + u"/Harbour Choir"_s);
    folder.mkpath(u"tickets"_s);
    QFile ticket(folder.filePath(u"tickets/ann.berg@example.org.pdf"_s));
    if (ticket.open(QIODevice::WriteOnly))
        ticket.write(QByteArray("%PDF-1.4 ticket ").repeated(3000));
    // Written as Harbour Choir.lfd inside that folder, next to the tickets folder.
    store.saveData(folder.filePath(u"Harbour Choir.lfd"_s));
}

} // namespace

int main(int argc, char** argv)
{
    // Paths in the pictures show the tool's home folder, not the user's.
    QTemporaryDir home;
    // Set before QApplication is built, so anything derived from HOME sees the temporary folder.
    qputenv("HOME", QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    // In the language of the environment (LANGUAGE=de, say), to check translated windows.
    Translations::install();
    QTemporaryDir settings;
    SettingsFile::keepUserSettingsIn(settings.path());
    QApplication::setOrganizationName(u"Letterfall"_s);
    QApplication::setApplicationName(u"Letterfall"_s);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"."_s;
    QDir().mkpath(folder);

    installLetterBodies();
    MainController controller;
    controller.window()->show();
    fillDocument(controller.store());
    addLetterBodies(controller.store());
    makeDocumentFolder(controller.store(), home.path());
    // Marked modified; the [*] in the title set below is Qt's placeholder for the window's
    // modified mark.
    controller.store().setToModified();
    controller.initialize();
    controller.window()->setWindowTitle(u"Harbour Choir.lfd[*]"_s);

    // Each step runs once from the event loop, its delay counted from the start and not from the
    // step before. The steps are 300 ms apart, which gives each shot time to lay out.
    auto step = [&](auto body, int delay) { QTimer::singleShot(delay, &app, body); };
    step(
        [&] {
            // validateAll is called before each main-window shot.
            controller.actions()->validateAll();
            save(controller.window(), folder, u"main-window-groups.png"_s);
            controller.tree()->setSelectedObject({MainTree::GroupItem, controller.store().groups().first()});
            controller.selectView(controller.recipientList()->view());
            // Row 3 is the fourth recipient, a not-sent one; it is selected for the next shot.
            controller.recipientList()->setSelectedIndex(3);
        },
        300);
    step(
        [&] {
            controller.actions()->validateAll();
            save(controller.window(), folder, u"main-window-recipients.png"_s);
            // The tree moves to the messages root and the letter list takes the view, ready for
            // the next shot.
            controller.tree()->setSelectedObject({MainTree::MessagesRoot, nullptr});
            controller.selectView(controller.letterList()->view());
        },
        600);
    step(
        [&] {
            controller.actions()->validateAll();
            save(controller.window(), folder, u"main-window-letters.png"_s);
            controller.tree()->setSelectedObject({MainTree::FieldsRoot, nullptr});
            controller.selectView(controller.fieldList()->view());
        },
        900);
    step(
        [&] {
            controller.actions()->validateAll();
            save(controller.window(), folder, u"main-window-fields.png"_s);
            const GroupPtr group = controller.store().groups().first();
            // Opens the record editor on the same fourth recipient, passing its index 3.
            controller.fieldEditor()->editRecipient(group->recipients().at(3), group, 3);
        },
        1200);
    step(
        [&] {
            save(controller.fieldEditor(), folder, u"record-editor.png"_s);
            controller.fieldEditor()->cancelPressed();
            // The question when a new recipient's address is on the suppression list; the box
            // is taken and cancelled from inside its own event loop.
            controller.store().suppress(
                {{u"ivan.petrov@example.org"_s, QDateTime(QDate(2026, 3, 12), QTime(9, 30), Qt::UTC),
                  SuppressionEntry::Reason::Unsubscribed}});
            const GroupPtr group = controller.store().groups().first();
            FieldEditorController* editor = controller.fieldEditor();
            // A null recipient with index -1 opens the editor for a new entry in the first group.
            editor->editRecipient(nullptr, group, -1);
            // Row 0's line edit gets the address that was just suppressed.
            editor->lineEditForRow(0)->setText(u"ivan.petrov@example.org"_s);
            // The timer is armed before okPressed, because that call stays in the question box's
            // loop until the box closes.
            QTimer::singleShot(300, &app, [&] {
                for (QWidget* window : QApplication::topLevelWidgets()) {
                    if (window->objectName() == u"modalMessageBox" && window->isVisible()) {
                        save(window, folder, u"record-editor-suppressed.png"_s);
                        window->close();
                    }
                }
            });
            editor->okPressed();
            // cancelPressed then closes the editor, whatever okPressed left behind.
            editor->cancelPressed();
            // Opens the first letter, so the next step finds the editor showing rich text.
            controller.messageEditor()->editLetter(controller.store().letters().at(0), 0);
        },
        1500);
    // The editor in each format, once its notices have stopped blinking.
    const QStringList editorShots{u"message-editor-rich-text.png"_s, u"message-editor-plain-text.png"_s,
                                  u"message-editor-html-project.png"_s};
    // Steps at 2100, 2800 and 3500 ms. Each one shoots the open letter, cancels it and opens
    // letter i + 1, so i from 0 to 2 walks the three formats.
    for (int i = 0; i < 3; ++i) {
        step(
            [&, i] {
                MessageEditorDialog* editor = controller.messageEditor();
                // With blinking stopped and the preview rebuilt, the shot does not depend on
                // timing.
                editor->blinker()->stop();
                editor->refreshPreview();
                save(editor, folder, editorShots.at(i));
                // Only the first letter has a personal attachment rule, so only there is its
                // dialog opened and shot.
                if (i == 0) {
                    PersonalAttachmentList* rules = editor->personalAttachments();
                    rules->listWidget()->setCurrentRow(0);
                    rules->editRule();
                    save(rules->dialog(), folder, u"personal-attachment-rule.png"_s);
                    rules->dialog()->reject();
                }
                editor->cancelPressed();
                if (i < 2)
                    editor->editLetter(controller.store().letters().at(i + 1), i + 1);
            },
            2100 + 700 * i);
    }
    // At 4400 ms, after the last editor step at 3500 ms has closed its letter.
    step(
        [&] {
            ModalDialog::answerNext(ModalDialog::Left); // closing the window: Don't Save
            app.quit();
        },
        4400);
    return app.exec();
}
