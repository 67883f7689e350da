#pragma once

#include "import/ImportOperation.h"
#include "import/ImportPreviewModel.h"
#include "import/ImportRun.h"
#include "model/Group.h"

#include <QWizard>

#include <functional>

class DataProvider;
class ImportModePage;
class SubscriptionSourcePage;
class ImportSourcePage;
class ImportLocationPage;
class ImportPreviewPage;
class ImportOperationPage;
class Pop3RequestsPage;
class ImportProgressPage;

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
        ProgressPage
    };
    // The numbers are the stored "importSource" values.
    enum class Source { AddressBook = 0, Text = 1, AnyFiles = 2 };

    ImportWizard(DataProvider& document, GroupPtr group, QWidget* parent = nullptr);
    ~ImportWizard() override;

    DataProvider& document() { return m_document; }
    const GroupPtr& group() const { return m_group; }
    ImportPreviewModel& preview() { return m_preview; }
    ImportRun& run() { return m_run; }

    bool subscribeMode() const;
    bool pop3Source() const;
    // No value for an unknown stored source until one is chosen.
    std::optional<Source> source() const;
    bool directory() const;
    QString location() const;
    ImportOperation operation() const;

    // The heading for a page, after the choices made so far.
    QString titleFor(int id) const;

    // Asks for a file or folder to import (the open dialog); tests answer it themselves.
    using LocationChooser = std::function<QString(QWidget* parent, bool directory)>;
    void setLocationChooser(LocationChooser chooser) { m_chooseLocation = std::move(chooser); }
    QString chooseLocation(bool directory) { return m_chooseLocation(this, directory); }

    // Called by the progress page when it is shown: stores the choices and starts the run.
    void startRun();
    bool isRunFinished() const { return m_finished; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void readStoredChoices();
    void writeStoredChoices() const;
    void runFinished();
    void updateTitle(int id);

    DataProvider& m_document;
    GroupPtr m_group;
    ImportPreviewModel m_preview;
    ImportRun m_run;
    LocationChooser m_chooseLocation;
    bool m_running = false;
    bool m_finished = false;

    ImportModePage* m_modePage = nullptr;
    SubscriptionSourcePage* m_subscriptionSourcePage = nullptr;
    ImportSourcePage* m_sourcePage = nullptr;
    ImportLocationPage* m_locationPage = nullptr;
    ImportPreviewPage* m_previewPage = nullptr;
    ImportOperationPage* m_operationPage = nullptr;
    Pop3RequestsPage* m_pop3Page = nullptr;
    ImportProgressPage* m_progressPage = nullptr;
};
