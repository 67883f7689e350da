#pragma once

#include "send/SendingRunListener.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

// The progress window of a sending run or a reset: title, icon, prompt, bar, spinning
// indicator, status text and Cancel. It listens to the run and asks what the run asks
// ("Select sending operation", "Nothing to send") and shows the summary at the end; it never
// blocks the event loop while messages go out. A run that failed because the server's
// certificate is not trusted ends without the summary: the owner asks whether to trust it.
class SendingProgressDialog : public QDialog, public SendingRunListener
{
    Q_OBJECT

public:
    explicit SendingProgressDialog(QWidget* parent = nullptr);

    void setHelpOpener(std::function<void(const QString&)> opener) { m_openHelp = std::move(opener); }

    QString title() const;
    QString prompt() const;
    QString status() const;
    int progress() const;
    bool isBusy() const;
    // Problems of saving and journaling heard during the run.
    const QStringList& problems() const { return m_problems; }
    // Answers the Continue/Anew question without asking (a run started again after the user
    // trusted the server's certificate carries on where the first one stopped).
    void answerOperationWith(Operation answer) { m_presetOperation = answer; }

    // SendingRunListener
    void runStarted(bool attributeMode) override;
    void promptChanged(const QString& prompt) override;
    void statusChanged(const QString& status) override;
    void progressChanged(int percent) override;
    void cancelEnabledChanged(bool enabled) override;
    void busyChanged(bool busy) override;
    Operation askOperation() override;
    void nothingToSend() override;
    void recipientsChanged() override;
    void sendingComplete(const SendingRunResult& result) override;
    void runEnded() override;
    void problemOccurred(const QString& message) override;

Q_SIGNALS:
    void cancelRequested();
    // The statuses changed in bulk: the recipient list should be redrawn.
    void recipientsRedrawNeeded();
    // The run or reset is over and the window closed.
    void ended();

protected:
    void reject() override;

private:
    QLabel* m_title;
    QLabel* m_icon;
    QLabel* m_prompt;
    QProgressBar* m_bar;
    QProgressBar* m_busy;
    QLabel* m_status;
    QPushButton* m_cancel;
    QStringList m_problems;
    std::optional<Operation> m_presetOperation;
    std::function<void(const QString&)> m_openHelp;
};
