#pragma once

#include "import/DelimitedTextOptions.h"

#include <QWizardPage>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

// The preview of a delimited text file: delimiters, qualifier and encoding, the parsed rows under
// the recipient's properties, and the buttons that move a column's data left or right. Every
// change of an option reads and parses the source again from its beginning.
class ImportPreviewPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit ImportPreviewPage(QWidget* parent = nullptr);

    DelimitedTextOptions options() const;

    void initializePage() override;
    int nextId() const override;

    // Reads the source and parses it with the options shown.
    void reloadPreview(bool detectEncoding = false);

private:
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
};
