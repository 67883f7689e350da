#pragma once

#include <QWizardPage>

class QLabel;
class QLineEdit;
class QRadioButton;

// Where the address book's people go: all into the wizard's group, or into recipient groups
// named after their address-book groups, created when missing with the From Address and From
// Name given here (the address is required then and must be valid). On the POP3 path the same
// choice is made for requests that name a group the document lacks.
class GroupOptionsPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit GroupOptionsPage(QWidget* parent = nullptr);

    bool allInOne() const;
    QString fromAddress() const; // trimmed
    QString fromName() const;    // trimmed; null when empty

    void initializePage() override;
    bool validatePage() override;
    int nextId() const override;

private:
    void placementPressed();
    bool pop3Path() const;
    void setTexts();

    QRadioButton* m_allInOneRadio = nullptr;
    QRadioButton* m_createRadio = nullptr;
    QLabel* m_allInOneComment = nullptr;
    QLabel* m_createComment = nullptr;
    QLineEdit* m_fromAddressEdit = nullptr;
    QLineEdit* m_fromNameEdit = nullptr;
    bool m_filled = false;
};
