/*
 * Builds the start sheet as one column: heading, a hidden run description, the speed panel, a
 * hidden scrolling problems list, a hidden checkbox and the Cancel and Start buttons. The caller
 * then fills the hidden parts with setRunDescription, setProblems and
 * setMissingPersonalAttachments, and each of these shows its part only when it has something to
 * say. After the dialog closes, the caller reads the choices back with values() and
 * sendWithoutMissingPersonalAttachments(). The speed panel sets the width: the description and the
 * problems area both take its size hint width, so the sheet stays as wide as the panel.
 */
#include "send/ui/StartSendingDialog.h"

#include "model/ui/NamedWidget.h"
#include "net/ui/DialogParts.h"
#include "send/ui/SendingSpeedPanel.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The problems list scrolls above this height (pixels).
constexpr int MaximumProblemsHeight = 320;

} // namespace

StartSendingDialog::StartSendingDialog(const SendingStartValues& values, QWidget* parent) : QDialog(parent)
{
    setObjectName(u"startSendingDialog"_s);
    setWindowTitle(tr("Start Sending"));
    setWindowModality(Qt::WindowModal);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(DialogParts::heading(this, u"send"_s, tr("Do you want to start sending now?")));
    // The heading's title label is found by its object name, so that setProblems can later replace
    // the question with the blocking title.
    m_title = findChild<QLabel*>(u"titleLabel"_s);
    m_description = namedWidget(new QLabel(this), u"descriptionLabel"_s, tr("Recipients and server"));
    m_description->setWordWrap(true);
    m_description->hide();
    layout->addWidget(m_description);
    m_speed = new SendingSpeedPanel(this);
    layout->addWidget(m_speed);
    m_problems = namedWidget(new QLabel(this), u"problemsLabel"_s, tr("Problems found before sending"));
    m_problems->setWordWrap(true);
    m_problems->setTextFormat(Qt::RichText);
    // A long list (many recipients without their personal file) scrolls instead of growing the sheet.
    m_problemsArea = new QScrollArea(this);
    m_problemsArea->setFrameShape(QFrame::NoFrame);
    m_problemsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Resizable, so the label takes the viewport's width and wraps instead of scrolling sideways.
    m_problemsArea->setWidgetResizable(true);
    m_problemsArea->setWidget(m_problems);
    m_problemsArea->hide();
    layout->addWidget(m_problemsArea);
    m_withoutMissing =
        namedWidget(new QCheckBox(tr("Send &without the missing personal attachments"), this),
                    u"withoutMissingAttachmentsCheckBox"_s, tr("Send without the missing personal attachments"));
    m_withoutMissing->hide();
    layout->addWidget(m_withoutMissing);

    auto* buttons = new QDialogButtonBox(this);
    auto* cancel = namedWidget(buttons->addButton(QDialogButtonBox::Cancel), u"cancelPushButton"_s, tr("Cancel"));
    m_start =
        namedWidget(buttons->addButton(tr("&Start"), QDialogButtonBox::AcceptRole), u"startPushButton"_s, tr("Start"));
    m_start->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_start, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(buttons);
    // With a fixed size constraint the dialog follows the layout's size hint, so it grows or
    // shrinks as the hidden parts are shown or hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_speed->setValues(int(values.sliderValue), values.throttleEnable, values.throttleUnits, values.throttleCount,
                       values.throttleDelay);
}

SendingStartValues StartSendingDialog::values() const
{
    SendingStartValues v;
    v.sliderValue = m_speed->speed();
    v.throttleCount = m_speed->throttleCount();
    v.throttleDelay = m_speed->throttleDelay();
    v.throttleUnits = m_speed->throttleUnits();
    v.throttleEnable = m_speed->throttleEnabled();
    // Either value at zero means no throttling. For example, count 0 and pause 30 come back as
    // count 1, pause 1, units 0 and throttling off, so the run never gets a zero count or pause.
    if (v.throttleCount == 0 || v.throttleDelay == 0) {
        v.throttleCount = 1;
        v.throttleDelay = 1;
        v.throttleUnits = 0;
        v.throttleEnable = false;
    }
    return v;
}

void StartSendingDialog::setRunDescription(int recipients, int recipientsToSend, const QString& server, int port)
{
    // %n takes the total and %1 the recipients still to send, so 40 and 12 give "12 of 40
    // recipient(s) ...". When the two are equal, the shorter sentence is used.
    QString text =
        recipientsToSend == recipients
            ? tr("%n recipient(s) to send to.", nullptr, recipients)
            : tr("%1 of %n recipient(s) do not have the letters yet.", nullptr, recipients).arg(recipientsToSend);
    text += u' ';
    text += server.isEmpty() ? tr("No SMTP server is set up yet.")
                             : tr("The messages go through %1, port %2.").arg(server).arg(port);
    showResult(m_description, text);
    // Keeps the wrapped text at least as wide as the speed panel below it.
    m_description->setMinimumWidth(m_speed->sizeHint().width());
    m_description->show();
}

void StartSendingDialog::setProblems(const QStringList& blocking, const QStringList& warnings)
{
    QString html;
    if (!blocking.isEmpty()) {
        // Every line is HTML-escaped because the label shows rich text, so a line containing < or
        // & is shown as written and not read as markup.
        html += u"<p><b>"_s + tr("Mend these first:").toHtmlEscaped() + u"</b></p><ul>"_s;
        for (const QString& line : blocking)
            html += u"<li>"_s + line.toHtmlEscaped() + u"</li>"_s;
        html += u"</ul>"_s;
    }
    if (!warnings.isEmpty()) {
        html += u"<p>"_s + tr("Please check before sending:").toHtmlEscaped() + u"</p><ul>"_s;
        for (const QString& line : warnings)
            html += u"<li>"_s + line.toHtmlEscaped() + u"</li>"_s;
        html += u"</ul>"_s;
    }
    showResult(m_problems, html);
    const int width = m_speed->sizeHint().width();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The height is measured for the width left beside a vertical scroll bar, then capped. A list
    // 500 pixels tall gets a 320-pixel area that scrolls; one 120 pixels tall gets exactly 120.
    const int height = m_problems->heightForWidth(width - scrollBar);
    m_problemsArea->setFixedSize(width, std::min(height, MaximumProblemsHeight));
    // When both lists are empty the HTML is empty, so the area is hidden and takes no room.
    m_problemsArea->setVisible(!html.isEmpty());
    m_start->setEnabled(blocking.isEmpty());
    // The question is asked only when it can be answered with Start.
    const QString title = blocking.isEmpty() ? tr("Do you want to start sending now?") : tr("Sending cannot start");
    m_title->setText(title);
    m_title->setAccessibleName(title);
}

void StartSendingDialog::setMissingPersonalAttachments(int messages)
{
    m_withoutMissing->setToolTip(
        tr("Off: the %n message(s) whose personal attachment is missing are not sent, and their recipients are "
           "marked failed with the reason. On: they go without it.",
           nullptr, messages));
    m_withoutMissing->setVisible(messages > 0);
    // Unchecking the hidden box keeps an earlier tick from carrying over when the count drops to
    // zero.
    if (messages <= 0)
        m_withoutMissing->setChecked(false);
}

bool StartSendingDialog::sendWithoutMissingPersonalAttachments() const
{
    // isHidden is used rather than isVisible, so the answer depends only on
    // setMissingPersonalAttachments and still holds before the dialog is shown and after it
    // closes.
    return !m_withoutMissing->isHidden() && m_withoutMissing->isChecked();
}
