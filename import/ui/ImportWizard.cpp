/*
 * Builds and links the import pages, reads their choices back through small accessors, and at the
 * progress page turns those choices into either a POP3 subscription request or an ImportRequest
 * for text rows, any files or an address book. Each page's nextId sets the flow, while the wizard
 * holds the state the pages share: the preview model, the loaded address book, the secret store
 * and the two run objects. startRun stores the choices and starts one run, and runFinished reports
 * the result and closes the wizard. Cancel and the window's close button, while a run is going,
 * only ask the runs to stop.
 */
#include "import/ui/ImportWizard.h"

#include "import/GroupColumnRouting.h"
#include "import/SubscriptionKeywords.h"
#include "import/ui/AddressBookGroupsPage.h"
#include "import/ui/AddressBookLocationPage.h"
#include "import/ui/AddressBookPreviewPage.h"
#include "import/ui/BounceReportDialog.h"
#include "import/ui/GroupOptionsPage.h"
#include "import/ui/ImportLocationPage.h"
#include "import/ui/ImportModePage.h"
#include "import/ui/ImportOperationPage.h"
#include "import/ui/ImportPreviewPage.h"
#include "import/ui/ImportProgressPage.h"
#include "import/ui/ImportSourcePage.h"
#include "import/ui/Pop3RequestsPage.h"
#include "import/ui/Pop3SettingsDialog.h"
#include "import/ui/SubscriptionSourcePage.h"
#include "model/DataProvider.h"
#include "model/StoredSettings.h"
#include "model/ui/ModalDialog.h"
#include "model/ui/StartFolder.h"
#include "net/Pop3SettingsStore.h"
#include "net/SystemSecretStore.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QFileDialog>
#include <QLayout>

using namespace Qt::StringLiterals;

// m_chooseLocation opens a folder or file dialog that starts in the folder StartFolder derives
// from the document's file name.
ImportWizard::ImportWizard(DataProvider& document, GroupPtr group, QWidget* parent)
    : QWizard(parent), m_document(document), m_group(std::move(group)), m_run(document), m_pop3Run(document),
      m_secrets(std::make_unique<SystemSecretStore>()), m_chooseLocation([this](QWidget* owner, bool directory) {
          const QString start = StartFolder::of(m_document.nameOfFile());
          return directory ? QFileDialog::getExistingDirectory(owner, tr("Choose a folder"), start)
                           : QFileDialog::getOpenFileName(owner, tr("Choose a file"), start);
      })
{
    setObjectName(u"importWizard"_s);
    setWindowTitle(tr("Import"));
    setWindowModality(Qt::WindowModal);
    setWizardStyle(QWizard::ClassicStyle);
    setOption(QWizard::HaveHelpButton, false);
    // The last page has no Back button, because the run has already started from the pages before
    // it.
    setOption(QWizard::NoBackButtonOnLastPage, true);
    setButtonText(QWizard::NextButton, tr("Next ->"));
    setButtonText(QWizard::BackButton, tr("<- Back"));
    // The commit page's button reads Finish, because it starts the run. The button on the last
    // page reads Close.
    setButtonText(QWizard::CommitButton, tr("Finish"));
    setButtonText(QWizard::FinishButton, tr("Close"));

    m_modePage = new ImportModePage;
    m_subscriptionSourcePage = new SubscriptionSourcePage;
    m_sourcePage = new ImportSourcePage;
    m_locationPage = new ImportLocationPage;
    m_previewPage = new ImportPreviewPage;
    m_operationPage = new ImportOperationPage;
    m_pop3Page = new Pop3RequestsPage;
    m_progressPage = new ImportProgressPage;
    m_bookLocationPage = new AddressBookLocationPage;
    m_bookGroupsPage = new AddressBookGroupsPage;
    m_groupOptionsPage = new GroupOptionsPage;
    m_bookPreviewPage = new AddressBookPreviewPage;
    // Pages are stored under the wizard's ids, and each page's nextId returns these ids, so the
    // flow is set there and not by the order of insertion.
    setPage(ModePage, m_modePage);
    setPage(SubscriptionSource, m_subscriptionSourcePage);
    setPage(SourcePage, m_sourcePage);
    setPage(LocationPage, m_locationPage);
    setPage(PreviewPage, m_previewPage);
    setPage(OperationPage, m_operationPage);
    setPage(Pop3Page, m_pop3Page);
    setPage(ProgressPage, m_progressPage);
    setPage(AddressBookLocation, m_bookLocationPage);
    setPage(BookGroups, m_bookGroupsPage);
    setPage(GroupPlacement, m_groupOptionsPage);
    setPage(BookPreview, m_bookPreviewPage);
    setStartId(ModePage);
    // The mode page shows its suppression check only when the document has suppressions.
    m_modePage->setSuppressedCount(document.suppressions().size());
    // Both runs report to the same progress page. Only one of them is started per wizard.
    m_progressPage->follow(m_run.progress());
    m_progressPage->follow(m_pop3Run.progress());

    connect(this, &QWizard::currentIdChanged, this, &ImportWizard::updateTitle);
    // Both runs end in runFinished, which tells them apart by m_pop3Mode.
    connect(&m_run, &ImportRun::finished, this, &ImportWizard::runFinished);
    connect(&m_pop3Run, &Pop3SubscriptionRun::finished, this, &ImportWizard::runFinished);
    // Runs only after the pages exist, because the stored choices are written into their widgets.
    readStoredChoices();
    resize(720, 520);
}

ImportWizard::~ImportWizard() = default;

void ImportWizard::readStoredChoices()
{
    const SettingsFile settings;
    // A stored 1 means subscribe mode; any other value means import.
    m_modePage->setSubscribeMode(StoredSettings::SubscribeMode.read(settings) == 1);
    m_sourcePage->setStoredSource(StoredSettings::ImportSource.read(settings));
}

void ImportWizard::writeStoredChoices() const
{
    using namespace StoredSettings;
    SettingsFile settings;
    SubscribeMode.write(settings, subscribeMode() ? 1 : 0);
    // The mailbox path passes the group placement page always, and its choice has a key of its own:
    // it must not take the place of the file sources' choice.
    const bool mailbox = subscribeMode() && pop3Source();
    if (!mailbox) {
        if (const std::optional<Source> chosen = source())
            ImportSource.write(settings, int(*chosen));
        // The address book path is stored only when that source was used.
        if (source() == Source::AddressBook)
            AddressBookPath.write(settings, m_bookLocationPage->path());
    }
    // The group placement page was passed: on the mailbox path and for a text file always, for an
    // address book with groups.
    if (mailbox || source() == Source::Text || (source() == Source::AddressBook && importGroups().count() > 0)) {
        (mailbox ? AllInOneGroupSubscribe : AllInOneGroupImport)
            .write(settings, m_groupOptionsPage->allInOne() ? 1 : 0);
        // The address and name for new groups matter only when groups are not all in one.
        if (!m_groupOptionsPage->allInOne()) {
            NewGroupAddress.write(settings, m_groupOptionsPage->fromAddress());
            NewGroupName.write(settings, m_groupOptionsPage->fromName());
        }
    }
}

// Loads the store on every call, so a run gets what the settings dialog last saved.
Pop3Settings ImportWizard::pop3Settings() const
{
    SettingsFile settings;
    Pop3SettingsStore store(&settings, m_secrets.get());
    store.load();
    return store.current();
}

bool ImportWizard::openPop3Settings()
{
    // When m_openPop3Settings is set, it replaces the dialog, and its result is returned as is.
    if (m_openPop3Settings)
        return m_openPop3Settings(this);
    SettingsFile settings;
    Pop3SettingsStore store(&settings, m_secrets.get());
    store.load();
    Pop3SettingsDialog dialog(store, this);
    dialog.setHelpOpener(m_openHelp);
    dialog.exec();
    return dialog.okWasPressed();
}

void ImportWizard::setSecretStore(std::unique_ptr<SecretStore> secrets)
{
    m_secrets = std::move(secrets);
}

// Failure shows as a non-empty error. On failure, m_book and the groups stay as they were.
bool ImportWizard::loadAddressBook(const QString& path, QString* error)
{
    error->clear();
    AddressBook book = AddressBook::load(path, error);
    if (!error->isEmpty())
        return false;
    m_book = std::move(book);
    ImportGroups fresh;
    fresh.refresh(m_book);
    // The groups are replaced only when their display names differ, so reloading a book with the
    // same groups keeps the existing ImportGroups object.
    if (fresh.displayNames() != importGroups().displayNames())
        importGroups() = fresh;
    return true;
}

ImportGroups& ImportWizard::importGroups()
{
    // A function-local static: one ImportGroups, created on first use and shared by every wizard
    // in the process.
    static ImportGroups groups;
    return groups;
}

AddressBookImport::Settings ImportWizard::addressBookSettings() const
{
    AddressBookImport::Settings settings;
    settings.operation = operation();
    settings.defaultGroup = m_group;
    const bool withGroups = importGroups().count() > 0;
    // When the book has no groups, all addresses go into one group, whatever the group pages show.
    settings.onlySelectedGroups = withGroups && m_bookGroupsPage->selectedOnly();
    settings.groupAllInOne = !withGroups || m_groupOptionsPage->allInOne();
    if (!settings.groupAllInOne) {
        settings.newGroupAddress = m_groupOptionsPage->fromAddress();
        settings.newGroupName = m_groupOptionsPage->fromName();
    }
    settings.fieldColumns = m_bookPreviewPage->fieldColumns();
    return settings;
}

AddressBookPreview::Result ImportWizard::addressBookPreview() const
{
    AddressBookPreview::Result preview;
    // Builds a request with the same settings startRun would use, and lets the builder fill
    // preview. The request itself is thrown away.
    AddressBookImport::request(m_book, importGroups(), m_document, addressBookSettings(), &preview);
    return preview;
}

bool ImportWizard::subscribeMode() const
{
    return m_modePage->subscribeMode();
}

bool ImportWizard::pop3Source() const
{
    return m_subscriptionSourcePage->pop3();
}

std::optional<ImportWizard::Source> ImportWizard::source() const
{
    return m_sourcePage->source();
}

bool ImportWizard::directory() const
{
    return m_locationPage->directory();
}

QString ImportWizard::location() const
{
    return m_locationPage->path();
}

ImportOperation ImportWizard::operation() const
{
    return m_operationPage->operation();
}

QString ImportWizard::titleFor(int id) const
{
    const QString name = m_group->name();
    const bool viaPop3 = subscribeMode() && pop3Source();
    if (id == ModePage)
        return subscribeMode() ? tr("Subscribe/unsubscribe using default group \"%1\"").arg(name)
                               : tr("Import addresses from your sources to group \"%1\"").arg(name);
    if (id == SubscriptionSource || id == Pop3Page)
        return pop3Source() ? tr("Subscribe/unsubscribe using POP3 and group \"%1\"").arg(name)
                            : tr("Subscribe/unsubscribe via import using group \"%1\"").arg(name);
    // Every page of the mailbox path says so, the group placement included.
    if (viaPop3)
        return tr("Subscribe/unsubscribe using POP3 and group \"%1\"").arg(name);
    // Plain-text files are the default wording, also when no source is chosen.
    QString from = tr("pre-formatted plain-text files");
    if (source() == Source::AddressBook)
        from = tr("Address Book");
    else if (source() == Source::AnyFiles)
        from = tr("any files of any type");
    return tr("Import addresses from %1 to group \"%2\"").arg(from, name);
}

void ImportWizard::updateTitle(int id)
{
    // page(id) is null for an id with no page, such as -1 when the wizard has no current page.
    if (QWizardPage* shown = page(id))
        shown->setTitle(titleFor(id));
}

void ImportWizard::shrinkForProgress()
{
    // Only the caption, the bar and Cancel are left to see: the window keeps its width and top
    // edge and becomes as low as seven buttons, and it can no longer be resized.
    // (A two-line title or caption may need more; the pages share one area, so the chrome
    // around the page is the same whichever page is current.)
    const int buttonHeight = button(QWizard::CancelButton)->sizeHint().height();
    // Measured at the page's width, so a caption that wraps is counted with all its lines.
    QLayout* progressLayout = m_progressPage->layout();
    const int pageWidth = currentPage() ? currentPage()->width() : width();
    const int pageNeeds = progressLayout->hasHeightForWidth() ? progressLayout->totalHeightForWidth(pageWidth)
                                                              : progressLayout->totalMinimumSize().height();
    // chrome is the height the window spends outside the page, such as the title and the buttons.
    const int chrome = currentPage() ? height() - currentPage()->height() : 0;
    // Example: buttons 30 high, chrome 180 and a page needing 60 give max(210, 240) = 240. The min
    // with the current height never makes the window taller.
    const int wanted = std::max(7 * buttonHeight, chrome + pageNeeds);
    setFixedSize(width(), std::min(wanted, height()));
}

void ImportWizard::startRun()
{
    // Entering the page again never starts a second run.
    if (m_running || m_finished)
        return;
    // Once the progress page stands in the window, so that its layout can be measured.
    QMetaObject::invokeMethod(this, &ImportWizard::shrinkForProgress, Qt::QueuedConnection);
    // Choices are stored before the run starts, whether or not it can start.
    writeStoredChoices();
    if (subscribeMode() && pop3Source()) {
        Pop3SubscriptionRequest request;
        request.defaultGroup = m_group;
        request.groupAllInOne = m_groupOptionsPage->allInOne();
        if (!request.groupAllInOne) {
            request.newGroupAddress = m_groupOptionsPage->fromAddress();
            request.newGroupName = m_groupOptionsPage->fromName();
        }
        request.unsubscribeRemove = m_pop3Page->unsubscribeRemoves();
        request.importSuppressed = m_modePage->importSuppressed();
        request.settings = pop3Settings();
        request.keywords = SubscriptionKeywords::load(SettingsFile());
        // A mailbox that signs in with OAuth 2.0 reads its refresh token there.
        request.secrets = m_secrets.get();
        m_pop3Mode = true;
        // A copy is kept before the request is moved, because deleteHandledMessages needs it after
        // the run.
        m_pop3Request = request;
        m_running = m_pop3Run.start(std::move(request));
        // A run that cannot start counts as ended at once, so the page completes and Close becomes
        // usable.
        if (!m_running) {
            m_finished = true;
            Q_EMIT m_progressPage->completeChanged();
        }
        return;
    }
    ImportRequest request;
    request.group = m_group;
    request.operation = operation();
    // In the address-book branch, the request is built anew, replacing the group, operation and
    // source name set here.
    request.sourceName = location();
    if (source() == Source::AddressBook) {
        request = AddressBookImport::request(m_book, importGroups(), m_document, addressBookSettings());
    } else if (source() == Source::AnyFiles) {
        request.source = ImportRequest::Source::AnyFiles;
        request.locations = {location()};
    } else {
        request.source = ImportRequest::Source::Rows;
        // Rows and mapping come from the preview model as the columns were lined up on the preview
        // page.
        request.rows = m_preview.rows();
        request.mapping = m_preview.mapping();
        // A non-negative group column marks that column as the group identifier and routes the
        // rows through GroupColumnRouting, passing the wizard group's name.
        if (const int column = m_groupOptionsPage->groupColumn(); column >= 0) {
            request.mapping.setGroupIdentifier(column);
            request.routing = GroupColumnRouting::route(request.rows, request.mapping, m_group->name());
            request.routing.newGroupAddress = m_groupOptionsPage->fromAddress();
            request.routing.newGroupName = m_groupOptionsPage->fromName();
        }
    }
    // Set after the branches, so the request built anew for an address book gets it too.
    request.importSuppressed = m_modePage->importSuppressed();
    m_running = m_run.start(std::move(request));
    if (!m_running) {
        m_finished = true;
        Q_EMIT m_progressPage->completeChanged();
    }
}

QString ImportWizard::deleteHandledMessages()
{
    // Messages are deleted only after the document is saved. An empty file name means the document
    // was never saved, which picks the first message.
    const DocumentResult saved = m_document.saveCurrentData();
    if (!saved.ok())
        return m_document.nameOfFile().isEmpty()
                   ? tr("The document has not been saved yet, so the handled messages were left in the mailbox: "
                        "save it, and the next run deletes them.")
                   : tr("The document could not be saved (%1), so no handled message was deleted from the mailbox.")
                         .arg(saved.message);
    QString error;
    // Uses the request kept when the run started.
    if (!m_pop3Run.deleteReadMessages(m_pop3Request, &error))
        return error;
    return tr("The document was saved and the handled messages were deleted from the mailbox.");
}

void ImportWizard::runFinished()
{
    // Cleared first, so reject and closeEvent no longer treat the run as going.
    m_running = false;
    m_finished = true;
    Q_EMIT m_progressPage->completeChanged();
    if (m_pop3Mode) {
        const Pop3SubscriptionResult result = m_pop3Run.result();
        QString message = result.message();
        if (!result.error.isEmpty())
            message += u"\n\n"_s + result.error;
        // The handled messages leave the mailbox only once the document holding their effect
        // is on disk, as on the command line.
        if (!result.failed && !result.messagesToDelete.isEmpty())
            message += u"\n\n"_s + deleteHandledMessages();
        if (!result.deletionWarning.isEmpty())
            message += u"\n\n"_s + result.deletionWarning;
        if (!result.bounces.isEmpty()) {
            // Shown beside the main window once the wizard has gone; it stays until closed.
            auto* report = new BounceReportDialog(result.bounces, parentWidget());
            report->setStartFolder(StartFolder::of(m_document.nameOfFile()));
            report->setAttribute(Qt::WA_DeleteOnClose);
            report->show();
        }
        // A failed run gets a two-button alert. Its left answer opens the POP3 settings help when
        // a help opener is set.
        if (result.failed) {
            const int answer = ModalDialog::show(this, result.title(), message, tr("Ok"), tr("POP3 Help"), {}, true);
            if (answer == ModalDialog::Left && m_openHelp)
                m_openHelp(u"PAGE_POP3_SETTINGS"_s);
        } else {
            ModalDialog::inform(this, result.title(), message);
        }
        // The wizard closes as Accepted after the alert, whether or not the run failed.
        done(QDialog::Accepted);
        return;
    }
    // A file run ends with one alert, marked as a warning when rows were refused.
    const ImportResult result = m_run.result();
    QString message = result.message();
    // Why the source gave nothing (a download that failed, a file that could not be read).
    if (!result.error.isEmpty())
        message += u"\n\n"_s + result.error;
    // Refused rows are no plain success: the alert is a warning.
    ModalDialog::inform(this, result.title(), message, result.hasRefusals());
    done(QDialog::Accepted);
}

void ImportWizard::reject()
{
    // While a run is going, Cancel only asks both runs to stop, the idle one included. The wizard
    // stays open until runFinished.
    if (m_running) {
        m_run.cancel(); // the result alert follows when the run has stopped
        m_pop3Run.cancel();
        return;
    }
    QWizard::reject();
}

void ImportWizard::closeEvent(QCloseEvent* event)
{
    // The close button behaves the same way: the event is ignored, so the window stays until the
    // run has ended.
    if (m_running) {
        m_run.cancel();
        m_pop3Run.cancel();
        event->ignore();
        return;
    }
    QWizard::closeEvent(event);
}
