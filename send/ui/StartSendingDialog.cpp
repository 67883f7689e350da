#include "send/ui/StartSendingDialog.h"

#include "model/ui/NamedWidget.h"
#include "send/ui/DialogParts.h"
#include "send/ui/SendingSpeedPanel.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

StartSendingDialog::StartSendingDialog(const SendingStartValues& values, QWidget* parent) : QDialog(parent)
{
    setObjectName(u"startSendingDialog"_s);
    setWindowTitle(tr("Start Sending"));
    setWindowModality(Qt::WindowModal);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(DialogParts::heading(this, u"send"_s, tr("Do you want to start sending now?")));
    m_speed = new SendingSpeedPanel(this);
    layout->addWidget(m_speed);
    m_problems = namedWidget(new QLabel(this), u"problemsLabel"_s, tr("Problems found before sending"));
    m_problems->setWordWrap(true);
    m_problems->setTextFormat(Qt::RichText);
    m_problems->hide();
    layout->addWidget(m_problems);

    auto* buttons = new QDialogButtonBox(this);
    auto* cancel = namedWidget(buttons->addButton(QDialogButtonBox::Cancel), u"cancelPushButton"_s, tr("Cancel"));
    m_start =
        namedWidget(buttons->addButton(tr("&Start"), QDialogButtonBox::AcceptRole), u"startPushButton"_s, tr("Start"));
    m_start->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_start, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(buttons);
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
    if (v.throttleCount == 0 || v.throttleDelay == 0) {
        v.throttleCount = 1;
        v.throttleDelay = 1;
        v.throttleUnits = 0;
        v.throttleEnable = false;
    }
    return v;
}

void StartSendingDialog::setProblems(const QStringList& blocking, const QStringList& warnings)
{
    QString html;
    if (!blocking.isEmpty()) {
        html += u"<p><b>"_s + tr("Sending cannot start:").toHtmlEscaped() + u"</b></p><ul>"_s;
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
    m_problems->setText(html);
    m_problems->setVisible(!html.isEmpty());
    m_start->setEnabled(blocking.isEmpty());
}
