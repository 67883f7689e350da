#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;

// The speed slider and the throttling controls shared by the start sheet and the options
// window: the check box, the message count (digits only, at most 6), the pause (digits only,
// at most 4) and its period (seconds, minutes, hours).
class SendingSpeedPanel : public QWidget
{
    Q_OBJECT

public:
    explicit SendingSpeedPanel(QWidget* parent = nullptr);

    // Shows the values; the throttling controls follow the check box.
    void setValues(int speed, bool throttleEnable, int throttleUnits, int throttleCount, int throttleDelay);

    int speed() const;
    bool throttleEnabled() const;
    int throttleUnits() const;
    // The numbers in the fields (0 when empty).
    int throttleCount() const;
    int throttleDelay() const;

    QLineEdit* countField() const { return m_count; }
    QLineEdit* pauseField() const { return m_pause; }

public Q_SLOTS:
    // Enables the count, pause and period exactly when throttling is on; when on, a field
    // below 1 becomes "1" and the count field takes the focus.
    void throttlingPressed();

private:
    // The delay the slider stands for, in words beside it.
    void showSpeed(int speed);

    QSlider* m_slider;
    QLabel* m_speedValue;
    QCheckBox* m_throttle;
    QLineEdit* m_count;
    QLineEdit* m_pause;
    QComboBox* m_period;
};
