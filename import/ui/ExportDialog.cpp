/*
 * Builds a two-page export window: an options page whose controls options() reads into an
 * ExportOptions, and a progress page driven by the run's progress and caption signals. Finish
 * reads the options, asks the replaceable file chooser for a path with the suffix the format
 * needs, switches to the progress page and starts m_run. The run's finished signal reaches
 * runFinished, which shows the result alert and accepts. While m_running is set, reject and
 * closeEvent only ask the run to cancel and keep the window open, so the window closes through
 * runFinished.
 */
#include "import/ui/ExportDialog.h"

#include "model/ui/ModalDialog.h"
#include "model/ui/NamedWidget.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

} // namespace

// The default chooser is the platform save dialog; setFileChooser replaces it, and finishPressed
// only ever calls m_chooseFile.
ExportDialog::ExportDialog(GroupPtr group, QList<FieldPtr> fields, QWidget* parent)
    : QDialog(parent), m_group(std::move(group)), m_fields(std::move(fields)),
      m_chooseFile([](QWidget* owner, const QString& suggested, const QString& filter) {
          return QFileDialog::getSaveFileName(owner, tr("Export"), suggested, filter);
      })
{
    setObjectName(u"exportDialog"_s);
    setWindowTitle(tr("Export"));
    setWindowModality(Qt::WindowModal);

    auto* title = namedWidget(new QLabel(tr("Export data to text file from the group \"%1\"").arg(m_group->name())),
                              u"titleLabel"_s, tr("Title"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    // Options page
    auto* options = new QWidget;
    m_tabRadio = namedWidget(new QRadioButton(tr("TAB: tab-separated values (UTF-16)")), u"tabRadioButton"_s,
                             tr("TAB: tab-separated values (UTF-16)"));
    m_csvRadio = namedWidget(new QRadioButton(tr("CSV: every value in double quotes (UTF-16)")), u"csvRadioButton"_s,
                             tr("CSV: every value in double quotes (UTF-16)"));
    m_standardCsvRadio = namedWidget(new QRadioButton(tr("CSV standard (RFC 4180) in UTF-8, for spreadsheet programs")),
                                     u"standardCsvRadioButton"_s, tr("CSV standard (RFC 4180) in UTF-8"));
    m_byteOrderMarkCheck =
        namedWidget(new QCheckBox(tr("Start with a byte-order mark (some spreadsheet programs need it)")),
                    u"byteOrderMarkCheckBox"_s, tr("Start with a byte-order mark"));
    m_headerRowCheck = namedWidget(new QCheckBox(tr("Start with a header row naming the columns")),
                                   u"headerRowCheckBox"_s, tr("Start with a header row naming the columns"));
    m_enabledCheck =
        namedWidget(new QCheckBox(tr("Enabled recipients")), u"enabledCheckBox"_s, tr("Enabled recipients"));
    m_disabledCheck =
        namedWidget(new QCheckBox(tr("Disabled recipients")), u"disabledCheckBox"_s, tr("Disabled recipients"));
    // A QButtonGroup is exclusive by default, so once TAB is checked below exactly one format is
    // checked, and options() sets exactly one of tab, csv and standardCsv.
    auto* formats = new QButtonGroup(this);
    formats->addButton(m_tabRadio);
    formats->addButton(m_csvRadio);
    formats->addButton(m_standardCsvRadio);
    // Starting state: TAB, with both enabled and disabled recipients exported.
    m_tabRadio->setChecked(true);
    m_enabledCheck->setChecked(true);
    m_disabledCheck->setChecked(true);
    auto* optionsLayout = new QVBoxLayout(options);
    optionsLayout->addWidget(new QLabel(tr("Format:")));
    optionsLayout->addWidget(m_tabRadio);
    optionsLayout->addWidget(m_csvRadio);
    optionsLayout->addWidget(m_standardCsvRadio);
    auto* markRow = new QHBoxLayout;
    markRow->addSpacing(24);
    markRow->addWidget(m_byteOrderMarkCheck);
    optionsLayout->addLayout(markRow);
    optionsLayout->addWidget(m_headerRowCheck);
    optionsLayout->addSpacing(8);
    optionsLayout->addWidget(new QLabel(tr("Export:")));
    optionsLayout->addWidget(m_enabledCheck);
    optionsLayout->addWidget(m_disabledCheck);
    optionsLayout->addStretch();

    // Progress page
    auto* progress = new QWidget;
    m_captionLabel = namedWidget(new QLabel(tr("Preparing to export")), u"captionLabel"_s, tr("Progress"));
    m_captionLabel->setWordWrap(true);
    m_progressBar = namedWidget(new QProgressBar, u"progressBar"_s, tr("Progress"));
    m_progressBar->setRange(0, 100);
    auto* progressLayout = new QVBoxLayout(progress);
    progressLayout->addWidget(m_captionLabel);
    progressLayout->addWidget(m_progressBar);
    progressLayout->addStretch();

    // Index 0 is the options page and index 1 the progress page; updateButtons and finishPressed
    // rely on these indices.
    m_pages = namedWidget(new QStackedWidget, u"pagesStackedWidget"_s, tr("Pages"));
    m_pages->addWidget(options);
    m_pages->addWidget(progress);

    m_finishButton = namedWidget(new QPushButton(tr("Finish")), u"finishPushButton"_s, tr("Finish"));
    m_cancelButton = namedWidget(new QPushButton(tr("Cancel")), u"cancelPushButton"_s, tr("Cancel"));
    m_finishButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_finishButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);

    connect(m_finishButton, &QPushButton::clicked, this, &ExportDialog::finishPressed);
    connect(m_cancelButton, &QPushButton::clicked, this, &ExportDialog::reject);
    // Only these toggles change what updateButtons decides. The standard CSV button's toggled also
    // fires when another format is picked, because that unchecks it, so the byte-order mark box
    // follows every format change.
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(m_enabledCheck), static_cast<QAbstractButton*>(m_disabledCheck),
          static_cast<QAbstractButton*>(m_standardCsvRadio)})
        connect(button, &QAbstractButton::toggled, this, &ExportDialog::updateButtons);
    // The percent is truncated for the 0 to 100 bar, e.g. 42.7 shows as 42.
    connect(&m_run.progress(), &RunProgress::progressChanged, this,
            [this](double percent) { m_progressBar->setValue(int(percent)); });
    connect(&m_run.progress(), &RunProgress::captionChanged, m_captionLabel, &QLabel::setText);
    connect(&m_run, &ExportRun::finished, this, &ExportDialog::runFinished);
    // Run once so the starting state matches the controls: with TAB checked, the byte-order mark
    // box starts disabled.
    updateButtons();
}

ExportDialog::~ExportDialog() = default;

ExportOptions ExportDialog::options() const
{
    ExportOptions options;
    options.tab = m_tabRadio->isChecked();
    options.csv = m_csvRadio->isChecked();
    options.standardCsv = m_standardCsvRadio->isChecked();
    // A tick left over from an earlier standard CSV choice is dropped, so TAB or quoted CSV output
    // never gets the mark.
    options.byteOrderMark = options.standardCsv && m_byteOrderMarkCheck->isChecked();
    options.headerRow = m_headerRowCheck->isChecked();
    options.enabled = m_enabledCheck->isChecked();
    options.disabled = m_disabledCheck->isChecked();
    return options;
}

void ExportDialog::updateButtons()
{
    m_byteOrderMarkCheck->setEnabled(m_standardCsvRadio->isChecked());
    // Finish follows the recipient boxes only on the options page; on the progress page
    // finishPressed has disabled it, and later toggles must not enable it again.
    if (m_pages->currentIndex() == 0)
        m_finishButton->setEnabled(m_enabledCheck->isChecked() || m_disabledCheck->isChecked());
}

void ExportDialog::finishPressed()
{
    const ExportOptions chosen = options();
    // Example: a group named "News" with standard CSV suggests "News.csv" in the start folder; any
    // other format suggests "News.txt".
    const QString suffix = chosen.standardCsv ? u"csv"_s : u"txt"_s;
    const QString filter = chosen.standardCsv ? tr("CSV files (*.csv)") : tr("Text files (*.txt)");
    const QString name = m_group->name() + u'.' + suffix;
    // With no start folder only the bare file name is suggested, and the chooser decides the
    // folder.
    QString path = m_chooseFile(this, m_startFolder.isEmpty() ? name : QDir(m_startFolder).filePath(name), filter);
    // An empty path also comes from a chooser that returns nothing, so nothing starts and the
    // options page stays.
    if (path.isEmpty())
        return; // the save dialog was cancelled: the options stay
    // The suffix is compared ignoring case: "list.CSV" stays as it is, "list" becomes "list.csv",
    // and "list.txt" under standard CSV becomes "list.txt.csv".
    if (QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) != 0)
        path += u'.' + suffix;
    m_pages->setCurrentIndex(1);
    m_finishButton->setEnabled(false);
    // Cancel stays usable during the run, because reject turns it into a cancel request.
    m_cancelButton->setEnabled(true);
    // m_running takes whatever start returns; when that is false, Cancel and closing the window
    // act as usual.
    m_running = m_run.start(m_group, m_fields, chosen, path);
}

void ExportDialog::runFinished()
{
    // Cleared first, so that once the run has stopped, reject and closeEvent no longer turn into
    // cancel requests.
    m_running = false;
    const ExportResult result = m_run.result();
    m_cancelButton->setEnabled(false);
    // The last argument is true only when the run's outcome is Failed.
    ModalDialog::inform(this, result.title(), result.message(), result.outcome == ExportResult::Outcome::Failed);
    // The window closes after the alert for every outcome, including a cancelled run.
    accept();
}

void ExportDialog::reject()
{
    if (m_running) {
        m_run.cancel(); // the result alert follows when the run has stopped
        return;
    }
    QDialog::reject();
}

void ExportDialog::closeEvent(QCloseEvent* event)
{
    if (m_running) {
        m_run.cancel();
        // Ignoring the event keeps the window open until the run stops and runFinished closes it.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
