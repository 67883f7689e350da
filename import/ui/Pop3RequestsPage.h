#pragma once

#include <QWizardPage>

class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

// Subscription requests from the POP3 mailbox: the mailbox's summary, the keywords that make a
// mail a request, and what an unsubscribe request does. Change opens the POP3 settings window;
// Finish checks that the mailbox is set up and starts the subscription run.
class Pop3RequestsPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit Pop3RequestsPage(QWidget* parent = nullptr);

    bool unsubscribeRemoves() const;

    void initializePage() override;
    bool validatePage() override;
    int nextId() const override;

private:
    void showSummary();
    void changePressed();

    QLabel* m_summaryLabel = nullptr;
    QPushButton* m_changeButton = nullptr;
    QLabel* m_keywordsLabel = nullptr;
    QRadioButton* m_disableRadio = nullptr;
    QRadioButton* m_removeRadio = nullptr;
    QSpinBox* m_softBounceSpin = nullptr;
};
