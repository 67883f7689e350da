#pragma once

#include "import/AddressBook.h"
#include "import/AddressBookImport.h"
#include "import/ImportGroups.h"
#include "import/ImportOperation.h"
#include "import/ImportPreviewModel.h"
#include "import/ImportRun.h"
#include "import/Pop3SubscriptionRun.h"
#include "model/Group.h"

#include <QWizard>

#include <functional>

class DataProvider;
class SecretStore;
class ImportModePage;
class SubscriptionSourcePage;
class ImportSourcePage;
class ImportLocationPage;
class ImportPreviewPage;
class ImportOperationPage;
class Pop3RequestsPage;
class ImportProgressPage;
class AddressBookLocationPage;
class AddressBookGroupsPage;
class GroupOptionsPage;
class AddressBookPreviewPage;

// The import wizard for one group: mode, source, location, preview, operation, then the run
// with its progress and the result alert. The pages gather the choices; the run is ImportRun's,
// the checks are the core's (ImportLocationCheck); this class holds what the pages share.
//
// Cancel works on every page: before the run it closes the wizard and changes nothing; during
// the run it stops the run (all or nothing, see ImportRun) and the result alert says so.
// Closing the window does the same. The stored choices are read when the wizard opens and
// written when a run starts.
class ImportWizard : public QWizard
{
    Q_OBJECT

public:
    enum PageId {
        ModePage,
        SubscriptionSource,
        SourcePage,
        LocationPage,
        PreviewPage,
        OperationPage,
        Pop3Page,
        ProgressPage,
        AddressBookLocation,
        BookGroups,
        GroupPlacement,
        BookPreview
    };
    // The numbers are the stored "importSource" values.
    enum class Source { AddressBook = 0, Text = 1, AnyFiles = 2 };

    ImportWizard(DataProvider& document, GroupPtr group, QWidget* parent = nullptr);
    ~ImportWizard() override;

    DataProvider& document() { return m_document; }
    const GroupPtr& group() const { return m_group; }
    ImportPreviewModel& preview() { return m_preview; }
    ImportRun& run() { return m_run; }
    Pop3SubscriptionRun& pop3Run() { return m_pop3Run; }
    // The stored POP3 mailbox settings, password included (read when asked).
    Pop3Settings pop3Settings() const;
    // Where the POP3 password is kept; the system's keyring unless a test gives its own.
    void setSecretStore(std::unique_ptr<SecretStore> secrets);

    bool subscribeMode() const;
    bool pop3Source() const;
    // No value for an unknown stored source until one is chosen.
    std::optional<Source> source() const;
    bool directory() const;
    QString location() const;
    ImportOperation operation() const;

    // Reads the address book at path and refreshes the group list (keeping the marks while the
    // book's groups stay the same); false with the reason when nothing can be read there.
    bool loadAddressBook(const QString& path, QString* error);
    const AddressBook& addressBook() const { return m_book; }
    // The address-book groups and their marks, kept for the life of the program.
    static ImportGroups& importGroups();
    // The address book's rows with the choices made so far, and the settings they were made with.
    AddressBookImport::Settings addressBookSettings() const;
    AddressBookPreview::Result addressBookPreview() const;

    // The heading for a page, after the choices made so far.
    QString titleFor(int id) const;

    // Asks for a file or folder to import (the open dialog); tests answer it themselves.
    using LocationChooser = std::function<QString(QWidget* parent, bool directory)>;
    void setLocationChooser(LocationChooser chooser) { m_chooseLocation = std::move(chooser); }
    QString chooseLocation(bool directory) { return m_chooseLocation(this, directory); }

    // Opens the help at an anchor ("PAGE_POP3_SETTINGS"); nothing happens until one is given.
    void setHelpOpener(std::function<void(const QString&)> opener) { m_openHelp = std::move(opener); }
    // Opens the POP3 settings window over owner and says whether OK stored new settings. The
    // application gives its own, which shares the stores of its other settings windows; without
    // one the window edits the settings file with the wizard's secret store.
    using Pop3SettingsOpener = std::function<bool(QWidget* owner)>;
    void setPop3SettingsOpener(Pop3SettingsOpener opener) { m_openPop3Settings = std::move(opener); }
    bool openPop3Settings();

    // Called by the progress page when it is shown: stores the choices, makes the window as small
    // as the progress needs and starts the run.
    void startRun();
    bool isRunFinished() const { return m_finished; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void readStoredChoices();
    void writeStoredChoices() const;
    void runFinished();
    // Saves the document, then deletes the mailbox run's handled messages; what happened, for
    // the result.
    QString deleteHandledMessages();
    void updateTitle(int id);
    void shrinkForProgress();

    DataProvider& m_document;
    GroupPtr m_group;
    ImportPreviewModel m_preview;
    ImportRun m_run;
    Pop3SubscriptionRun m_pop3Run;
    std::unique_ptr<SecretStore> m_secrets;
    LocationChooser m_chooseLocation;
    std::function<void(const QString&)> m_openHelp;
    Pop3SettingsOpener m_openPop3Settings;
    bool m_running = false;
    bool m_finished = false;
    bool m_pop3Mode = false;               // the run is the subscription run
    Pop3SubscriptionRequest m_pop3Request; // what it was started with

    ImportModePage* m_modePage = nullptr;
    SubscriptionSourcePage* m_subscriptionSourcePage = nullptr;
    ImportSourcePage* m_sourcePage = nullptr;
    ImportLocationPage* m_locationPage = nullptr;
    ImportPreviewPage* m_previewPage = nullptr;
    ImportOperationPage* m_operationPage = nullptr;
    Pop3RequestsPage* m_pop3Page = nullptr;
    ImportProgressPage* m_progressPage = nullptr;
    AddressBookLocationPage* m_bookLocationPage = nullptr;
    AddressBookGroupsPage* m_bookGroupsPage = nullptr;
    GroupOptionsPage* m_groupOptionsPage = nullptr;
    AddressBookPreviewPage* m_bookPreviewPage = nullptr;
    AddressBook m_book;
};
