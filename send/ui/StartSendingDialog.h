#pragma once

#include "send/SendingStartValues.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class SendingSpeedPanel;

// The start sheet: "Do you want to start sending now?" with the speed slider, the throttling
// controls and Start and Cancel. Problems found before the run are listed above the buttons;
// one that blocks the run keeps Start disabled.
class StartSendingDialog : public QDialog
{
    Q_OBJECT

public:
    explicit StartSendingDialog(const SendingStartValues& values, QWidget* parent = nullptr);

    // The values as confirmed: a count or pause of 0 switches throttling off (count 1, pause 1,
    // seconds).
    SendingStartValues values() const;
    // Problems that block the run and warnings the user may accept, one line each.
    void setProblems(const QStringList& blocking, const QStringList& warnings);
    // Messages whose personal attachment was not found: above 0 shows the choice to send them
    // without it (off at first; then they fail).
    void setMissingPersonalAttachments(int messages);
    bool sendWithoutMissingPersonalAttachments() const;
    SendingSpeedPanel* speedPanel() const { return m_speed; }

private:
    SendingSpeedPanel* m_speed;
    QLabel* m_problems;
    QScrollArea* m_problemsArea;
    QCheckBox* m_withoutMissing;
    QPushButton* m_start;
};
