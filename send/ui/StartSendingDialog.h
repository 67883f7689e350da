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
    // Who the run would send to and through which server: "12 of 40 recipients do not have the
    // letters yet. They go through smtp.example.org, port 587." An empty server: none set up.
    void setRunDescription(int recipients, int recipientsToSend, const QString& server, int port);
    // Problems that block the run and warnings the user may accept, one line each. With a
    // blocking one the sheet is headed "Sending cannot start" and Start stays disabled.
    void setProblems(const QStringList& blocking, const QStringList& warnings);
    // Messages whose personal attachment was not found: above 0 shows the choice to send them
    // without it (off at first; then they fail).
    void setMissingPersonalAttachments(int messages);
    bool sendWithoutMissingPersonalAttachments() const;
    SendingSpeedPanel* speedPanel() const { return m_speed; }

private:
    QLabel* m_title;
    QLabel* m_description;
    SendingSpeedPanel* m_speed;
    QLabel* m_problems;
    QScrollArea* m_problemsArea;
    QCheckBox* m_withoutMissing;
    QPushButton* m_start;
};
