#pragma once

#include <QWizardPage>

class QLabel;

// Subscription requests from the POP3 mailbox. The mailbox is set up with
// "letterfall-cli settings pop3" and read with "letterfall-cli subscribe" until the program has
// its POP3 settings window; the page says so and goes no further.
class Pop3RequestsPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit Pop3RequestsPage(QWidget* parent = nullptr);

    bool isComplete() const override;
    int nextId() const override;

private:
    QLabel* m_infoLabel = nullptr;
};
