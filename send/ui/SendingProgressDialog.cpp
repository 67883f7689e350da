/*
 * Shows a SendingRun's progress in a window-modal dialog that the run itself drives. follow()
 * connects the run's signals to the slots here and connects this dialog's cancelRequested() to
 * SendingRun::cancel. The dialog opens itself on started() and updates the title, prompt, status,
 * percentage bar and busy indicator as signals arrive. On finished() it asks for a redraw of the
 * recipients, closes with Accepted and then emits ended(). When the run asks which operation to
 * perform, askOperation() either answers with a preset operation or shows a question built from
 * the engine's counts and relays the choice. Problem messages from the run are collected in
 * m_problems.
 */
#include "send/ui/SendingProgressDialog.h"

#include "model/ui/ModalDialog.h"
#include "model/ui/NamedWidget.h"
#include "net/ui/DialogParts.h"
#include "send/SendingRun.h"
#include "send/SendingRunResult.h"
#include "send/ui/SendingSummaryDialog.h"

#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SendingProgressDialog::SendingProgressDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"sendingProgressDialog"_s);
    setWindowTitle(tr("Sending"));
    setWindowModality(Qt::WindowModal);

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QHBoxLayout;
    m_icon = new QLabel(this);
    m_icon->setObjectName(u"iconLabel"_s);
    m_icon->setFixedSize(48, 48);
    m_title = namedWidget(new QLabel(this), u"titleLabel"_s, tr("Title"));
    QFont bold = m_title->font();
    bold.setBold(true);
    bold.setPointSize(12);
    m_title->setFont(bold);
    m_title->setWordWrap(true);
    heading->addWidget(m_icon);
    heading->addWidget(m_title, 1);
    layout->addLayout(heading);

    m_prompt = namedWidget(new QLabel(this), u"promptLabel"_s, tr("Prompt"));
    layout->addWidget(m_prompt);
    m_bar = namedWidget(new QProgressBar(this), u"progressBar"_s, tr("Progress"));
    // The main bar shows a percentage, so progressChanged() expects values from 0 to 100.
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    layout->addWidget(m_bar);
    auto* row = new QHBoxLayout;
    m_busy = namedWidget(new QProgressBar(this), u"busyProgressBar"_s, tr("Working"));
    // A range of 0 to 0 turns the bar into an indeterminate busy indicator. It is shown only while
    // the run reports busy.
    m_busy->setRange(0, 0);
    m_busy->setTextVisible(false);
    m_busy->setFixedSize(64, 12);
    m_busy->setVisible(false);
    m_status = namedWidget(new QLabel(this), u"statusLabel"_s, tr("Status"));
    m_cancel = namedWidget(new QPushButton(tr("Cancel"), this), u"cancelPushButton"_s, tr("Cancel"));
    // Cancel stays disabled until the run enables it through cancelEnabledChanged().
    m_cancel->setEnabled(false);
    row->addWidget(m_busy);
    row->addWidget(m_status, 1);
    row->addWidget(m_cancel);
    layout->addLayout(row);
    setFixedSize(555, 220);

    // The button disables itself before emitting, so repeated clicks send only one cancel request
    // until the run enables it again.
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_cancel->setEnabled(false);
        Q_EMIT cancelRequested();
    });
}

QString SendingProgressDialog::title() const
{
    return m_title->text();
}

QString SendingProgressDialog::prompt() const
{
    return m_prompt->text();
}

QString SendingProgressDialog::status() const
{
    return m_status->text();
}

int SendingProgressDialog::progress() const
{
    return m_bar->value();
}

bool SendingProgressDialog::isBusy() const
{
    // isHidden() reflects the busy flag even before the dialog itself is shown, where isVisible()
    // would report false.
    return !m_busy->isHidden();
}

void SendingProgressDialog::runStarted(bool attributeMode)
{
    showResult(m_title, attributeMode ? tr("Resetting the sending attributes for your recipients")
                                      : tr("Delivering email messages to your recipients"));
    const QString image = attributeMode ? u":/icons/reset_brush.svg"_s : u":/icons/send.svg"_s;
    // The icon is set only when the resource exists; otherwise the label keeps whatever pixmap it
    // had.
    if (QFile::exists(image))
        m_icon->setPixmap(QIcon(image).pixmap(48, 48));
    // Each run starts with Cancel disabled, whatever the previous run left.
    m_cancel->setEnabled(false);
    // open() shows the dialog window-modally without blocking; a dialog that is already visible is
    // not opened again.
    if (!isVisible())
        open();
}

void SendingProgressDialog::promptChanged(const QString& prompt)
{
    showResult(m_prompt, prompt);
}

void SendingProgressDialog::statusChanged(const QString& status)
{
    showResult(m_status, status);
}

void SendingProgressDialog::progressChanged(int percent)
{
    m_bar->setValue(percent);
}

void SendingProgressDialog::cancelEnabledChanged(bool enabled)
{
    m_cancel->setEnabled(enabled);
}

void SendingProgressDialog::busyChanged(bool busy)
{
    m_busy->setVisible(busy);
}

void SendingProgressDialog::follow(SendingRun& run)
{
    connect(&run, &SendingRun::started, this, &SendingProgressDialog::runStarted);
    connect(&run, &SendingRun::promptChanged, this, &SendingProgressDialog::promptChanged);
    connect(&run, &SendingRun::statusChanged, this, &SendingProgressDialog::statusChanged);
    // Only the status text of a counter update is shown; the two numbers are ignored here.
    connect(&run, &SendingRun::counterChanged, this,
            [this](const QString& status, int, int) { statusChanged(status); });
    connect(&run, &SendingRun::progressChanged, this, &SendingProgressDialog::progressChanged);
    connect(&run, &SendingRun::cancelEnabledChanged, this, &SendingProgressDialog::cancelEnabledChanged);
    connect(&run, &SendingRun::busyChanged, this, &SendingProgressDialog::busyChanged);
    connect(&run, &SendingRun::problemOccurred, this, &SendingProgressDialog::problemOccurred);
    connect(&run, &SendingRun::recipientsChanged, this, &SendingProgressDialog::recipientsRedrawNeeded);
    connect(&run, &SendingRun::nothingToSend, this, &SendingProgressDialog::tellNothingToSend);
    // The run is captured by reference; the overload it calls guards the run with a QPointer
    // before the user answers.
    connect(&run, &SendingRun::operationAsked, this, [this, &run](bool allSent) { askOperation(run, allSent); });
    connect(this, &SendingProgressDialog::cancelRequested, &run, &SendingRun::cancel);
    connect(&run, &SendingRun::finished, this, &SendingProgressDialog::runFinished);
}

void SendingProgressDialog::askOperation(SendingRun& run, bool allSent)
{
    // A preset operation answers at once, without showing any question.
    if (m_presetOperation) {
        run.answer(*m_presetOperation);
        return;
    }
    // The QPointer becomes null if the run is destroyed while the question is open, so the answer
    // is then only emitted, not delivered.
    QPointer<SendingRun> target(&run);
    // Without an engine, the question is built from default-constructed counts.
    const SendingCounts counts = run.engine() ? run.engine()->counts() : SendingCounts();
    askOperation(this, counts, allSent, [this, target](SendingListener::Operation operation) {
        // operationChosen() is emitted before the run receives the answer.
        Q_EMIT operationChosen(operation);
        if (target)
            target->answer(operation);
    });
}

QWidget* SendingProgressDialog::askOperation(QWidget* parent, const SendingCounts& counts, bool allSent,
                                             std::function<void(SendingListener::Operation)> answered)
{
    // Right chooses Anew when everyone has the letters, otherwise Continue. Left chooses Anew only
    // when not all were sent, and any other answer cancels.
    const auto chosen = [answered = std::move(answered), allSent](int answer) {
        SendingListener::Operation operation = SendingListener::Cancel;
        if (answer == ModalDialog::Right)
            operation = allSent ? SendingListener::Anew : SendingListener::Continue;
        else if (answer == ModalDialog::Left && !allSent)
            operation = SendingListener::Anew;
        answered(operation);
    };
    if (allSent) {
        // Continue would send nobody: the question is whether everyone gets the letters again.
        return ModalDialog::ask(
            parent, tr("Select sending operation"),
            tr("All %n recipient(s) have been sent the letters already. Click the Anew button to send "
               "them to every one of them again: each gets the letters a second time.",
               nullptr, counts.count),
            tr("Anew"), {}, tr("Cancel"), false, chosen);
    }
    // For 10 recipients with 6 sent, 1 failed and 3 untried, this reads "6 of 10 ... 1 failed and
    // 3 have not been tried yet". Continue then names 4 recipients, and Anew names all 10, with 6
    // getting the letters twice.
    const QString where = tr("%1 of %2 recipients have the letters already, %3 failed and %4 have not been tried yet.")
                              .arg(counts.sent)
                              .arg(counts.count)
                              .arg(counts.failed)
                              .arg(counts.unsent);
    const QString what = tr("Click the Continue button to send to the %n recipient(s) who do not have the letters yet.",
                            nullptr, counts.failed + counts.unsent);
    const QString anew = tr("Click the Anew button to send to all %1 again: the %n who have the letters already get "
                            "them a second time.",
                            nullptr, counts.sent)
                             .arg(counts.count);
    return ModalDialog::ask(parent, tr("Select sending operation"), where + u"\n\n"_s + what + u"\n"_s + anew,
                            tr("Continue"), tr("Anew"), tr("Cancel"), false, chosen);
}

void SendingProgressDialog::tellNothingToSend()
{
    // Over the main window: this window closes with the run.
    ModalDialog::ask(parentWidget() ? parentWidget() : this, tr("Nothing to send"),
                     tr("There are no available recipients and messages!"), tr("Ok"), {}, {}, false, {});
}

// The recipients are redrawn first, then the dialog closes as accepted, and only then is ended()
// emitted.
void SendingProgressDialog::runFinished()
{
    Q_EMIT recipientsRedrawNeeded();
    done(QDialog::Accepted);
    Q_EMIT ended();
}

void SendingProgressDialog::problemOccurred(const QString& message)
{
    // Messages accumulate in arrival order and are never cleared here.
    m_problems.append(message);
}

// While Cancel is disabled, Escape is swallowed and the dialog stays open.
void SendingProgressDialog::reject()
{
    // Escape is Cancel while Cancel can be pressed; the window itself closes with the run.
    if (m_cancel->isEnabled())
        m_cancel->click();
}
