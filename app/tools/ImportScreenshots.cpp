// Takes the screenshots of the import wizard's pages, the export window and the suppression list
// window into the folder given as its argument. Run it under Xvfb (scripts/screenshots.sh) or on
// the offscreen platform.
#include "app/MainController.h"
#include "app/MainTree.h"
#include "app/MainWindow.h"
#include "app/ServiceCommands.h"
#include "import/ui/ExportDialog.h"
#include "import/ui/ImportWizard.h"
#include "import/ui/SuppressionListDialog.h"
#include "model/SettingsFile.h"
#include "model/Translations.h"
#include "model/ui/ModalDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Pending events run first, so a page just switched to or filled in is laid out before the grab.
void save(QWidget* widget, const QString& folder, const QString& name)
{
    QApplication::processEvents();
    widget->grab().save(QDir(folder).filePath(name));
}

void next(QWizard* wizard)
{
    // Presses Commit where the current page shows it and Next otherwise, so one call moves on from
    // any page.
    QAbstractButton* commit = wizard->button(QWizard::CommitButton);
    (commit->isVisible() ? commit : wizard->button(QWizard::NextButton))->click();
}

// Looks a widget up by type and object name; gives null when none matches.
template <typename T> T* child(QWidget* parent, const QString& name)
{
    return parent->findChild<T*>(name);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // In the language of the environment (LANGUAGE=de, say), to check translated windows.
    Translations::install();
    // Settings and the sample files each go into a temporary folder that is removed when main
    // returns.
    QTemporaryDir settings;
    QTemporaryDir files;
    SettingsFile::keepUserSettingsIn(settings.path());
    QApplication::setOrganizationName(u"Letterfall"_s);
    QApplication::setApplicationName(u"Letterfall"_s);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"."_s;
    QDir().mkpath(folder);

    // Four CRLF rows with quoted fields, some holding commas, so the preview shows how quoting is
    // split.
    const QString csv = files.filePath(u"choir-members.csv"_s);
    QFile out(csv);
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    out.write("\"Lindqvist, Maja\",maja.lindqvist@example.org,Soprano\r\n"
              "Tomas Berg,tomas.berg@example.net,Tenor\r\n"
              "\"O'Neill, Aoife\",\"aoife@example.com\",Alto\r\n"
              "Kenji Sato,kenji.sato@example.jp,\"Bass, second\"\r\n");
    out.close();

    MainController controller;
    controller.window()->show();
    // A group with two recipients and a custom field, so the wizard has a selected group and an
    // extra column target.
    auto group = Group::create();
    group->setName(u"Harbour Choir"_s);
    for (const auto& [address, name] : {std::pair{u"ines.moreau@example.fr"_s, u"Ines Moreau"_s},
                                        std::pair{u"peter.kowalski@example.pl"_s, u"Peter Kowalski"_s}}) {
        auto recipient = Recipient::create();
        recipient->setAddress(address);
        recipient->setName(name);
        group->recipients().append(recipient);
    }
    auto voice = Field::create();
    voice->setName(u"Voice"_s);
    voice->setUid(u"VOICE"_s);
    controller.store().customFields().append(voice);
    controller.store().groups() = {group};
    controller.initialize();
    controller.tree()->setSelectedObject({MainTree::GroupItem, group});

    // importData opens the wizard as a child of the main window, which is how findChild finds it.
    controller.services()->importData();
    auto* wizard = controller.window()->findChild<ImportWizard*>();
    save(wizard, folder, u"import-wizard-1-mode.png"_s);
    // The subscription branch comes first: its source page, then the POP3 page after choosing
    // all-in-one.
    child<QRadioButton>(wizard, u"subscribeModeRadioButton"_s)->click();
    next(wizard);
    save(wizard, folder, u"import-wizard-2-subscription-source.png"_s);
    next(wizard);
    child<QRadioButton>(wizard, u"allInOneRadioButton"_s)->click();
    next(wizard);
    save(wizard, folder, u"import-wizard-3-pop3.png"_s);
    // Three steps back lead to the mode page again, so the text-file import can be followed from
    // there.
    wizard->back();
    wizard->back();
    wizard->back();
    child<QRadioButton>(wizard, u"importModeRadioButton"_s)->click();
    next(wizard);
    child<QRadioButton>(wizard, u"textFilesRadioButton"_s)->click();
    save(wizard, folder, u"import-wizard-4-source.png"_s);
    next(wizard);
    child<QLineEdit>(wizard, u"pathLineEdit"_s)->setText(csv);
    save(wizard, folder, u"import-wizard-5-location.png"_s);
    next(wizard);
    auto* table = child<QTableView>(wizard, u"previewTableView"_s);
    // The second column is selected and the move-left button pressed before the preview shot.
    table->selectColumn(1);
    child<QAbstractButton>(wizard, u"moveLeftPushButton"_s)->click();
    save(wizard, folder, u"import-wizard-6-preview.png"_s);
    next(wizard);
    // Where the rows go: shown with the group column chosen, then all into the choir.
    child<QRadioButton>(wizard, u"createGroupsRadioButton"_s)->click();
    child<QComboBox>(wizard, u"groupColumnComboBox"_s)->setCurrentIndex(3);
    child<QLineEdit>(wizard, u"fromAddressLineEdit"_s)->setText(u"choir@example.org"_s);
    child<QLineEdit>(wizard, u"fromNameLineEdit"_s)->setText(u"Harbour Choir"_s);
    save(wizard, folder, u"import-wizard-13-text-group-column.png"_s);
    child<QRadioButton>(wizard, u"allInOneRadioButton"_s)->click();
    next(wizard);
    save(wizard, folder, u"import-wizard-7-operation.png"_s);
    // Queues the answer for the next modal box, which the commit step can raise, so no question
    // holds the script.
    ModalDialog::answerNext(ModalDialog::Right);
    next(wizard);
    save(wizard, folder, u"import-wizard-8-progress.png"_s);
    // The QPointer becomes null once the wizard is deleted; events are pumped, blocking for more,
    // until then.
    QPointer<ImportWizard> running = wizard;
    while (running)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);

    // The address-book path, with a small book of two groups.
    const QString book = files.filePath(u"contacts.vcf"_s);
    QFile cards(book);
    if (!cards.open(QIODevice::WriteOnly))
        return 1;
    // Three vCards, two in different categories and one with none, so the groups page has entries
    // to list.
    cards.write("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Hanna Virtanen\r\nN:Virtanen;Hanna;;;\r\n"
                "EMAIL:hanna.virtanen@example.fi\r\nCATEGORIES:Sopranos\r\nEND:VCARD\r\n"
                "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Luis Ortega\r\nN:Ortega;Luis;;;\r\n"
                "EMAIL:luis.ortega@example.es\r\nCATEGORIES:Basses\r\nEND:VCARD\r\n"
                "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Amara Okafor\r\nN:Okafor;Amara;;;\r\n"
                "EMAIL:amara.okafor@example.ng\r\nEND:VCARD\r\n");
    cards.close();
    // The second wizard leaves its first page with the mode it opens with.
    controller.services()->importData();
    wizard = controller.window()->findChild<ImportWizard*>();
    next(wizard);
    child<QRadioButton>(wizard, u"addressBookRadioButton"_s)->click();
    next(wizard);
    child<QLineEdit>(wizard, u"addressBookPathLineEdit"_s)->setText(book);
    save(wizard, folder, u"import-wizard-9-address-book.png"_s);
    next(wizard);
    // Clicking flips the selected-only box from the state it starts in.
    child<QAbstractButton>(wizard, u"selectedOnlyCheckBox"_s)->click();
    save(wizard, folder, u"import-wizard-10-address-book-groups.png"_s);
    next(wizard);
    child<QRadioButton>(wizard, u"createGroupsRadioButton"_s)->click();
    child<QLineEdit>(wizard, u"fromAddressLineEdit"_s)->setText(u"choir@example.org"_s);
    child<QLineEdit>(wizard, u"fromNameLineEdit"_s)->setText(u"Harbour Choir"_s);
    save(wizard, folder, u"import-wizard-11-group-options.png"_s);
    next(wizard);
    save(wizard, folder, u"import-wizard-12-address-book-preview.png"_s);
    // Closed after the preview shot, without going on.
    wizard->reject();

    // The export window is found the same way, shot with standard CSV chosen, then closed.
    controller.services()->exportData();
    auto* dialog = controller.window()->findChild<ExportDialog*>();
    child<QRadioButton>(dialog, u"standardCsvRadioButton"_s)->click();
    save(dialog, folder, u"export-window.png"_s);
    dialog->reject();

    // The suppression list, with a few addresses as requests and bounces leave them.
    const QDateTime when = QDateTime::fromString(u"2026-11-02T09:14:00Z"_s, Qt::ISODate);
    // Four entries spread over days and covering each reason, two of them bounces; row 1 is
    // selected for the shot.
    controller.store().suppress(
        {{u"tomas.berg@example.net"_s, when, SuppressionEntry::Reason::Unsubscribed},
         {u"old.member@example.com"_s, when.addDays(3).addSecs(4000), SuppressionEntry::Reason::Bounced},
         {u"kenji.sato@example.jp"_s, when.addDays(9).addSecs(-7000), SuppressionEntry::Reason::Removed},
         {u"no-such-user@example.org"_s, when.addDays(12), SuppressionEntry::Reason::Bounced}});
    controller.services()->openSuppressionList();
    auto* suppressed = controller.window()->findChild<SuppressionListDialog*>();
    suppressed->view()->selectRow(1);
    save(suppressed, folder, u"suppression-list.png"_s);
    suppressed->reject();

    ModalDialog::answerNext(ModalDialog::Left); // closing the window: Don't Save
    controller.window()->close();
    // No app.exec(): every step has already run inside processEvents.
    return 0;
}
