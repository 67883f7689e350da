#pragma once

#include "send/SendingCounts.h"
#include "send/SendingListener.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class SendingRun;

// The progress window of a sending run or a reset: title, icon, prompt, bar, spinning
// indicator, status text and Cancel. It follows the run's signals and asks what the run asks
// ("Select sending operation", "Nothing to send") in window-modal boxes that do not wait: the
// answer goes back to the run when the person has chosen. It closes when the run has finished;
// the owner then shows the summary.
class SendingProgressDialog : public QDialog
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
    void answerOperationWith(SendingListener::Operation answer) { m_presetOperation = answer; }
    // Shows what run reports, asks its question and closes when it has finished.
    void follow(SendingRun& run);
    // "Select sending operation" over parent, with the document's counts (allSent: every recipient
    // has the letters, so that only Anew sends), in a window-modal box that does not wait; returns the box.
    static QWidget* askOperation(QWidget* parent, const SendingCounts& counts, bool allSent,
                                 std::function<void(SendingListener::Operation)> answered);

    void runStarted(bool attributeMode);
    void promptChanged(const QString& prompt);
    void statusChanged(const QString& status);
    void progressChanged(int percent);
    void cancelEnabledChanged(bool enabled);
    void busyChanged(bool busy);
    void problemOccurred(const QString& message);

Q_SIGNALS:
    void cancelRequested();
    // The statuses changed in bulk: the recipient list should be redrawn.
    void recipientsRedrawNeeded();
    // The run or reset is over and the window closed.
    void ended();
    // The person answered the Continue/Anew question.
    void operationChosen(SendingListener::Operation answer);

protected:
    void reject() override;

private:
    void askOperation(SendingRun& run, bool allSent);
    void tellNothingToSend();
    void runFinished();

    QLabel* m_title;
    QLabel* m_icon;
    QLabel* m_prompt;
    QProgressBar* m_bar;
    QProgressBar* m_busy;
    QLabel* m_status;
    QPushButton* m_cancel;
    QStringList m_problems;
    std::optional<SendingListener::Operation> m_presetOperation;
    std::function<void(const QString&)> m_openHelp;
};
