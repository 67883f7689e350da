/*
 * Shows how a delimited text source parses under the chosen delimiters, qualifier and encoding, in
 * a table backed by the wizard's preview model, and lets the user move a column's data left or
 * right. initializePage reads the source once per location: a local file at once, a remote one
 * through m_fetch, whose finished signal leads to sourceRead. reloadPreview parses the bytes held
 * in m_source with options() and hands the result to the preview model. Each option change parses
 * those same bytes again without rereading. While a download runs, isComplete holds Next back and
 * reloadPreview does nothing.
 */
#include "import/ui/ImportPreviewPage.h"

#include "import/SourceLoader.h"
#include "import/TextEncodings.h"
#include "import/ui/ImportWizard.h"
#include "model/DataProvider.h"
#include "model/ui/NamedWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Qualifier = DelimitedTextOptions::Qualifier;

ImportPreviewPage::ImportPreviewPage(QWidget* parent) : QWizardPage(parent)
{
    setObjectName(u"previewWizardPage"_s);
    // sourceRead stores what was fetched and parses it.
    connect(&m_fetch, &SourceFetch::finished, this, &ImportPreviewPage::sourceRead);
    m_tabCheck = namedWidget(new QCheckBox(tr("Tab")), u"tabCheckBox"_s, tr("Tab"));
    m_semicolonCheck = namedWidget(new QCheckBox(tr("Semicolon")), u"semicolonCheckBox"_s, tr("Semicolon"));
    m_commaCheck = namedWidget(new QCheckBox(tr("Comma")), u"commaCheckBox"_s, tr("Comma"));
    m_spaceCheck = namedWidget(new QCheckBox(tr("Space")), u"spaceCheckBox"_s, tr("Space"));
    m_consecutiveCheck = namedWidget(new QCheckBox(tr("Treat consecutive delimiters as one")), u"consecutiveCheckBox"_s,
                                     tr("Treat consecutive delimiters as one"));
    // Tab is the default delimiter. A new ".csv" source switches it to comma in initializePage.
    m_tabCheck->setChecked(true);
    m_qualifierCombo = namedWidget(new QComboBox, u"qualifierComboBox"_s, tr("Text qualifier"));
    // The order is the Qualifier enum's.
    m_qualifierCombo->addItems(
        {tr("(none)"), tr("Quotes ( \"value\" )"), tr("Apostrophes ( 'value' )"), tr("CSV standard (RFC 4180)")});
    m_encodingCombo = namedWidget(new QComboBox, u"encodingComboBox"_s, tr("Encoding"));
    m_encodingCombo->addItems(TextEncodings::displayNames());
    // UTF-8 is shown until a parse with detection writes the detected encoding into this combo.
    m_encodingCombo->setCurrentText(TextEncodings::utf8DisplayName());
    m_table = namedWidget(new QTableView, u"previewTableView"_s, tr("Preview"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With column-wise single selection, the selected column is the one the move buttons act on.
    m_table->setSelectionBehavior(QAbstractItemView::SelectColumns);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->setVisible(false);
    m_problemLabel = namedWidget(new QLabel, u"problemLabel"_s, tr("Problem"));
    m_problemLabel->setWordWrap(true);
    // The label stays hidden until reloadPreview or a download has something to report.
    m_problemLabel->setVisible(false);
    m_leftButton = namedWidget(new QPushButton(tr("<- Move data left")), u"moveLeftPushButton"_s, tr("Move data left"));
    m_rightButton =
        namedWidget(new QPushButton(tr("Move data right ->")), u"moveRightPushButton"_s, tr("Move data right"));

    auto* delimiters = new QHBoxLayout;
    delimiters->addWidget(new QLabel(tr("Delimiters:")));
    for (QCheckBox* check : {m_tabCheck, m_semicolonCheck, m_commaCheck, m_spaceCheck, m_consecutiveCheck})
        delimiters->addWidget(check);
    delimiters->addStretch();
    auto* choices = new QHBoxLayout;
    auto* qualifierLabel = new QLabel(tr("Text qualifier:"));
    qualifierLabel->setBuddy(m_qualifierCombo);
    auto* encodingLabel = new QLabel(tr("Encoding:"));
    encodingLabel->setBuddy(m_encodingCombo);
    choices->addWidget(qualifierLabel);
    choices->addWidget(m_qualifierCombo);
    choices->addSpacing(12);
    choices->addWidget(encodingLabel);
    choices->addWidget(m_encodingCombo, 1);
    auto* moves = new QHBoxLayout;
    moves->addWidget(new QLabel(tr("Line up the columns with the recipient's properties:")));
    moves->addStretch();
    moves->addWidget(m_leftButton);
    moves->addWidget(m_rightButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(delimiters);
    layout->addLayout(choices);
    layout->addLayout(moves);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_problemLabel);

    // Each option change parses the bytes already read, without detecting the encoding. Changes
    // made under a QSignalBlocker never get here.
    for (QCheckBox* check : {m_tabCheck, m_semicolonCheck, m_commaCheck, m_spaceCheck, m_consecutiveCheck})
        connect(check, &QCheckBox::toggled, this, [this] { reloadPreview(); });
    connect(m_qualifierCombo, &QComboBox::currentIndexChanged, this, [this] { reloadPreview(); });
    connect(m_encodingCombo, &QComboBox::currentIndexChanged, this, [this] { reloadPreview(); });
    connect(m_leftButton, &QPushButton::clicked, this, [this] { move(true); });
    connect(m_rightButton, &QPushButton::clicked, this, [this] { move(false); });
}

DelimitedTextOptions ImportPreviewPage::options() const
{
    DelimitedTextOptions options;
    options.tab = m_tabCheck->isChecked();
    options.semicolon = m_semicolonCheck->isChecked();
    options.comma = m_commaCheck->isChecked();
    options.space = m_spaceCheck->isChecked();
    options.consecutive = m_consecutiveCheck->isChecked();
    // currentIndex is -1 when nothing is selected. std::max maps that to 0, the first entry.
    options.qualifier = Qualifier(std::max(0, m_qualifierCombo->currentIndex()));
    options.encoding = m_encodingCombo->currentText();
    return options;
}

void ImportPreviewPage::initializePage()
{
    auto* wizard = static_cast<ImportWizard*>(this->wizard());
    // The model is set, and its selection model connected, only on the first visit. The
    // connections need the selection model that setModel creates.
    if (!m_table->model()) {
        m_table->setModel(&wizard->preview());
        connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &ImportPreviewPage::updateMoveButtons);
        connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &ImportPreviewPage::updateMoveButtons);
    }
    // Spreadsheet and address-book programs write standard CSV with commas: a new ".csv" source
    // starts with those choices.
    const QString location = wizard->location();
    // Only a location not shown before gets the CSV preset, so choices made for the same file
    // survive Back and Next. The blockers keep each setter from starting a parse of its own; the
    // parse that follows sees all three choices at once.
    if (location != m_shownLocation && location.endsWith(u".csv"_s, Qt::CaseInsensitive)) {
        const QSignalBlocker blockQualifier(m_qualifierCombo);
        const QSignalBlocker blockTab(m_tabCheck);
        const QSignalBlocker blockComma(m_commaCheck);
        m_qualifierCombo->setCurrentIndex(int(Qualifier::Csv));
        m_tabCheck->setChecked(false);
        m_commaCheck->setChecked(true);
    }
    m_shownLocation = location;
    m_table->setFocus();
    // The bytes already read belong to this location, so they are parsed again (with detection)
    // instead of being read again.
    if (location == m_sourceLocation) {
        reloadPreview(true);
        return;
    }
    // A new location: the old bytes must not be parsed or shown under it, even while a download is
    // under way.
    m_sourceLocation.clear();
    m_source = SourceData();
    if (!SourceLoader::isRemote(location)) {
        // A local file is read at once: it is bounded, and there is nothing to wait for.
        m_source = SourceLoader::load(location);
        m_sourceLocation = m_source.ok() ? location : QString(); // a failed read is tried again
        reloadPreview(true);
        return;
    }
    // The table is emptied while the download runs, so the previous source's rows do not stand
    // under the new location.
    wizard->preview().setParsedText(ParsedText(), wizard->document().customFields());
    showResult(m_problemLabel, tr("Downloading %1 …").arg(location));
    m_problemLabel->setVisible(true);
    m_fetch.start(location);
    // Next turns off now, because isComplete sees the fetch reading.
    Q_EMIT completeChanged();
}

void ImportPreviewPage::cleanupPage()
{
    // Back: a download under way is of no more use.
    m_fetch.cancel();
    // m_sourceLocation was cleared when the download began, so coming back to this page starts the
    // download again.
    QWizardPage::cleanupPage();
}

bool ImportPreviewPage::isComplete() const
{
    // Returns false while a download runs; otherwise the base class rule applies.
    return !m_fetch.isReading() && QWizardPage::isComplete();
}

void ImportPreviewPage::sourceRead()
{
    // The completeChanged below makes the wizard ask isComplete again, which now sees no read
    // under way and enables Next.
    m_source = m_fetch.result();
    m_sourceLocation = m_source.ok() ? m_fetch.location() : QString(); // a failed read is tried again
    reloadPreview(true);
    Q_EMIT completeChanged();
}

void ImportPreviewPage::reloadPreview(bool detectEncoding)
{
    // m_reloading stops a nested parse from starting while this one is still running.
    if (m_reloading || m_fetch.isReading())
        return; // the options are used once the source is in
    m_reloading = true;
    auto* wizard = static_cast<ImportWizard*>(this->wizard());
    DelimitedTextOptions text = options();
    // With detection on, the combo is afterwards set to text.encoding as the parse left it. Its
    // signal is blocked, so no second parse follows.
    text.detectEncoding = detectEncoding;
    const SourceData& source = m_source;
    ParsedText parsed;
    // A failed read leaves parsed empty, and the table shows no rows.
    if (source.ok())
        parsed = DelimitedTextParser::parseBytes(source.bytes, text);
    if (detectEncoding) {
        const QSignalBlocker block(m_encodingCombo);
        m_encodingCombo->setCurrentText(text.encoding);
    }
    QString problem;
    // Problems are checked in order: first a read error, then bytes that could not be decoded,
    // then text the parser dropped. An empty string hides the label.
    if (!source.ok())
        problem = source.error;
    else if (!parsed.decoded)
        problem = tr("The file is not valid %1 text: choose its encoding above.").arg(text.encoding);
    else
        problem = parsed.droppedText(); // said before the import runs, not lost in silence
    showResult(m_problemLabel, problem);
    m_problemLabel->setVisible(!problem.isEmpty());
    wizard->preview().setParsedText(std::move(parsed), wizard->document().customFields());
    m_table->resizeColumnsToContents();
    // When there are rows, the first column is selected, so the move buttons have a column to act
    // on.
    if (wizard->preview().rowCount() > 0) {
        m_table->selectionModel()->setCurrentIndex(wizard->preview().index(0, 0),
                                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Columns);
        m_table->scrollToTop();
    }
    // This also runs when the table is empty, which disables both buttons.
    updateMoveButtons();
    m_reloading = false;
}

// Prefers a fully selected column, then the current cell's column. Returns -1 when no model is set
// yet or nothing is current.
int ImportPreviewPage::selectedColumn() const
{
    if (!m_table->selectionModel())
        return -1;
    const QModelIndexList columns = m_table->selectionModel()->selectedColumns();
    if (!columns.isEmpty())
        return columns.first().column();
    const QModelIndex current = m_table->selectionModel()->currentIndex();
    return current.isValid() ? current.column() : -1;
}

void ImportPreviewPage::updateMoveButtons()
{
    const int column = selectedColumn();
    const int count = m_table->model() ? m_table->model()->columnCount() : 0;
    m_leftButton->setEnabled(column > 0);
    // Example: with 4 columns and column 3 selected, right is off (3 < 3 fails) and left is on.
    // With nothing selected (-1), both are off.
    m_rightButton->setEnabled(column >= 0 && column < count - 1);
}

void ImportPreviewPage::move(bool left)
{
    auto& preview = static_cast<ImportWizard*>(wizard())->preview();
    const int column = selectedColumn();
    // moveLeft and moveRight report whether the data moved. A refused move leaves the table and
    // the selection as they were.
    if (column < 0 || !(left ? preview.moveLeft(column) : preview.moveRight(column)))
        return;
    const int target = left ? column - 1 : column + 1;
    // The two columns swapped their data: each takes the width of what it now holds, or values
    // would be cut off.
    m_table->resizeColumnToContents(column);
    m_table->resizeColumnToContents(target);
    // The selection follows the data into its new column, so repeated clicks keep moving the same
    // data.
    m_table->selectionModel()->setCurrentIndex(preview.index(0, target),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Columns);
    m_table->scrollTo(preview.index(0, target));
    updateMoveButtons();
}

int ImportPreviewPage::nextId() const
{
    // After the preview, the user chooses how rows are placed into groups.
    return ImportWizard::GroupPlacement;
}
