#pragma once

#include "import/DelimitedTextOptions.h"
#include "import/SourceFetch.h"

#include <QWizardPage>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

// The preview of a delimited text file: delimiters, qualifier and encoding, the parsed rows under
// the recipient's properties, and the buttons that move a column's data left or right. The source
// is read once when the page opens (a download on a worker thread, the page responsive and Next
// disabled meanwhile; Back, Cancel or closing the wizard stop it); a change of an option parses
// what was read again.
class ImportPreviewPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit ImportPreviewPage(QWidget* parent = nullptr);

    DelimitedTextOptions options() const;

    void initializePage() override;
    void cleanupPage() override;
    bool isComplete() const override;
    int nextId() const override;

    // Parses the source read with the options shown.
    void reloadPreview(bool detectEncoding = false);
    // The read of a remote source, for tests.
    const SourceFetch& fetch() const { return m_fetch; }

private:
    void sourceRead();
    void updateMoveButtons();
    void move(bool left);
    int selectedColumn() const;

    QCheckBox* m_tabCheck = nullptr;
    QCheckBox* m_semicolonCheck = nullptr;
    QCheckBox* m_commaCheck = nullptr;
    QCheckBox* m_spaceCheck = nullptr;
    QCheckBox* m_consecutiveCheck = nullptr;
    QComboBox* m_qualifierCombo = nullptr;
    QComboBox* m_encodingCombo = nullptr;
    QTableView* m_table = nullptr;
    QLabel* m_problemLabel = nullptr;
    QPushButton* m_leftButton = nullptr;
    QPushButton* m_rightButton = nullptr;
    QString m_shownLocation; // the source the options were last preselected for
    bool m_reloading = false;
    SourceFetch m_fetch;
    SourceData m_source;      // what was read of m_sourceLocation
    QString m_sourceLocation; // empty: nothing read yet
};
