#pragma once

#include <QWizardPage>

class QRadioButton;

// Where subscription requests come from: the POP3 mailbox, or an import whose operation
// subscribes or unsubscribes.
class SubscriptionSourcePage : public QWizardPage
{
    Q_OBJECT

public:
    explicit SubscriptionSourcePage(QWidget* parent = nullptr);

    bool pop3() const;
    int nextId() const override;

private:
    QRadioButton* m_pop3Radio = nullptr;
    QRadioButton* m_importRadio = nullptr;
};
