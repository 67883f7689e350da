/*
 * Builds the sending speed row and the throttling row in one grid and turns them back into the
 * five values callers read. setValues fills the controls and then runs throttlingPressed, so the
 * enabled state and the minimum of 1 in the count and pause fields follow the check box from the
 * start. The slider's valueChanged drives showSpeed, which keeps the words beside the slider and
 * its accessible description in step. The getters read the widgets directly, so they return
 * whatever is shown at the moment of the call.
 */
#include "send/ui/SendingSpeedPanel.h"

#include "model/TextFormatter.h"
#include "model/ui/FormatterValidator.h"
#include "model/ui/NamedWidget.h"
#include "net/ui/DialogParts.h"
#include "send/MailSenderController.h"
#include "send/SendingStartValues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSlider>

using namespace Qt::StringLiterals;

SendingSpeedPanel::SendingSpeedPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"sendingSpeedPanel"_s);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* speedLabel = new QLabel(tr("Sending &speed:"), this);
    m_slider = namedWidget(new QSlider(Qt::Horizontal, this), u"speedSlider"_s, tr("Sending speed"));
    speedLabel->setBuddy(m_slider);
    // Ticks and page step are both 10 units, so Page Up and Page Down move the slider by exactly
    // one tick.
    m_slider->setRange(SendingStartValues::SpeedMinimum, SendingStartValues::SpeedMaximum);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_slider->setTickInterval(10);
    m_slider->setPageStep(10);
    auto* slow = new QLabel(tr("Slow (10 s between messages)"), this);
    auto* fast = new QLabel(tr("Fast (no delay)"), this);
    fast->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont small = slow->font();
    // The two hint labels share one font at 85% of the normal point size.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    slow->setFont(small);
    fast->setFont(small);
    // The slider's position in words: what a person otherwise has to guess from the ticks.
    m_speedValue = namedWidget(new QLabel(this), u"speedValueLabel"_s, tr("Delay between messages"));
    // Reserving room for the widest expected text plus 8 pixels keeps the slider from shifting
    // while the label's text changes length during a drag.
    m_speedValue->setMinimumWidth(m_speedValue->fontMetrics().horizontalAdvance(tr("10.0 s between messages")) + 8);
    connect(m_slider, &QSlider::valueChanged, this, &SendingSpeedPanel::showSpeed);
    layout->addWidget(speedLabel, 0, 0);
    // The slider spans columns 1 to 4, with the slow hint under columns 1 and 2 and the fast hint
    // under 3 and 4, so each hint sits under its end of the slider.
    layout->addWidget(m_slider, 0, 1, 1, 4);
    layout->addWidget(m_speedValue, 0, 5);
    layout->addWidget(slow, 1, 1, 1, 2);
    layout->addWidget(fast, 1, 3, 1, 2);

    m_throttle =
        namedWidget(new QCheckBox(tr("&Pause after every"), this), u"throttlingCheckBox"_s, tr("Pause after every"));
    m_count = namedWidget(new QLineEdit(this), u"countLineEdit"_s, tr("Message count"));
    FormatterValidator::attach(m_count, TextFormatter::numFormatter(6));
    m_count->setMaximumWidth(m_count->fontMetrics().horizontalAdvance(u"00000000"_s) + 12);
    auto* messages = new QLabel(tr("messages for"), this);
    m_pause = namedWidget(new QLineEdit(this), u"pauseLineEdit"_s, tr("Pause"));
    FormatterValidator::attach(m_pause, TextFormatter::numFormatter(4));
    m_pause->setMaximumWidth(m_pause->fontMetrics().horizontalAdvance(u"000000"_s) + 12);
    m_period = namedWidget(new QComboBox(this), u"periodComboBox"_s, tr("Period"));
    m_period->addItems({tr("seconds"), tr("minutes"), tr("hours")});
    auto* row = new QHBoxLayout;
    row->addWidget(m_throttle);
    row->addWidget(m_count);
    row->addWidget(messages);
    row->addWidget(m_pause);
    row->addWidget(m_period);
    row->addStretch(1);
    layout->addLayout(row, 2, 0, 1, 6);

    // Only a click runs throttlingPressed through this connection; setChecked in setValues emits
    // no clicked, which is why setValues calls it itself.
    connect(m_throttle, &QCheckBox::clicked, this, &SendingSpeedPanel::throttlingPressed);
}

void SendingSpeedPanel::setValues(int speed, bool throttleEnable, int throttleUnits, int throttleCount,
                                  int throttleDelay)
{
    m_slider->setValue(speed);
    // QSlider emits valueChanged only on a change, so without this call an unchanged speed would
    // leave the label empty; reading value() back also shows the value after the slider has
    // clamped it to its range.
    showSpeed(m_slider->value()); // also when the value did not change
    m_count->setText(QString::number(throttleCount));
    m_pause->setText(QString::number(throttleDelay));
    // The index is kept within the three period items: 5 becomes 2 (hours) and -1 becomes 0
    // (seconds).
    m_period->setCurrentIndex(std::clamp(throttleUnits, 0, 2));
    m_throttle->setChecked(throttleEnable);
    // Runs after setChecked because throttlingPressed reads the check box's state.
    throttlingPressed();
}

void SendingSpeedPanel::showSpeed(int speed)
{
    // The delay's count is read as milliseconds: a count of 2500 shows as "2.5 s between
    // messages", with the locale's decimal separator.
    const auto delay = SendingStartValues::delayForSpeed(speed);
    const QString text =
        delay.count() == 0
            ? tr("No delay")
            : tr("%1 s between messages").arg(QLocale().toString(double(delay.count()) / 1000.0, 'f', 1));
    showResult(m_speedValue, text);
    m_slider->setAccessibleDescription(text);
}

int SendingSpeedPanel::speed() const
{
    return m_slider->value();
}

bool SendingSpeedPanel::throttleEnabled() const
{
    return m_throttle->isChecked();
}

int SendingSpeedPanel::throttleUnits() const
{
    return m_period->currentIndex();
}

int SendingSpeedPanel::throttleCount() const
{
    // toInt gives 0 for empty or non-numeric text.
    return m_count->text().trimmed().toInt();
}

int SendingSpeedPanel::throttleDelay() const
{
    return m_pause->text().trimmed().toInt();
}

void SendingSpeedPanel::throttlingPressed()
{
    const bool on = m_throttle->isChecked();
    for (QWidget* control :
         {static_cast<QWidget*>(m_count), static_cast<QWidget*>(m_pause), static_cast<QWidget*>(m_period)})
        control->setEnabled(on);
    // Switching throttling off only disables the fields; their numbers stay for when it is
    // switched on again.
    if (!on)
        return;
    for (QLineEdit* field : {m_count, m_pause}) {
        // An empty field reads as 0 and is raised to 1 as well.
        if (field->text().trimmed().toInt() < 1)
            field->setText(u"1"_s);
    }
    m_count->setFocus(Qt::OtherFocusReason);
}
