#pragma once

#include <QWizardPage>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// Where the address book's people go: all into the wizard's group, or into recipient groups
// named after their address-book groups, created when missing with the From Address and From
// Name given here (the address is required then and must be valid). On the POP3 path the same
// choice is made for requests that name a group the document lacks, and for a delimited text
// the choice of sending each row to the group one of its columns names (the group column).
class GroupOptionsPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit GroupOptionsPage(QWidget* parent = nullptr);

    bool allInOne() const;
    QString fromAddress() const; // trimmed
    QString fromName() const;    // trimmed; null when empty
    // The row field that names each row's group (text files, by the group column), else -1.
    int groupColumn() const;

    void initializePage() override;
    bool validatePage() override;
    int nextId() const override;

private:
    void placementPressed();
    bool pop3Path() const;
    bool textPath() const;
    void setTexts();
    void fillGroupColumns();

    QRadioButton* m_allInOneRadio = nullptr;
    QRadioButton* m_createRadio = nullptr;
    QLabel* m_allInOneComment = nullptr;
    QLabel* m_createComment = nullptr;
    QLineEdit* m_fromAddressEdit = nullptr;
    QLineEdit* m_fromNameEdit = nullptr;
    QLabel* m_groupColumnLabel = nullptr;
    QComboBox* m_groupColumnCombo = nullptr;
    bool m_filled = false;
    bool m_textFilled = false;
};
