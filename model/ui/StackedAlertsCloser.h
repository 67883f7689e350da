#pragma once

#include <QObject>

class QDialog;

// Closes the alerts standing on a form, the innermost first, when the application hides or the
// form's owner window is minimised, so that no alert is left behind unseen; the form stays.
// Owned by the form it watches.
class StackedAlertsCloser : public QObject
{
    Q_OBJECT

public:
    explicit StackedAlertsCloser(QDialog* form);

    void closeAlerts();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QDialog* m_form;
};
