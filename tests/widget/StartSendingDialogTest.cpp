// The start sheet: shows the values it is given and confirms them with the throttling rule.
#include "send/ui/StartSendingDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

using namespace Qt::StringLiterals;

class StartSendingDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsTheValuesAndConfirmsThem_data();
    void showsTheValuesAndConfirmsThem();
    void blockingProblemsDisableStart();
    void sendingWithoutMissingPersonalAttachmentsIsOfferedOnlyWhenSomeAreMissing();
};

// The confirmed column joins throttleEnable, throttleCount, throttleDelay and throttleUnits with
// commas, so a single comparison covers all four.
void StartSendingDialogTest::showsTheValuesAndConfirmsThem_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("pause");
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("confirmed"); // enable,count,delay,units
    QTest::newRow("throttling kept") << u"50"_s << u"2"_s << 2 << u"1,50,2,2"_s;
    // A count or pause of 0 turns throttling off and confirms count 1, delay 1 and units 0,
    // whatever was typed.
    QTest::newRow("count 0 switches it off") << u"0"_s << u"5"_s << 1 << u"0,1,1,0"_s;
    QTest::newRow("pause 0 switches it off") << u"7"_s << u"0"_s << 2 << u"0,1,1,0"_s;
}

void StartSendingDialogTest::showsTheValuesAndConfirmsThem()
{
    QFETCH(QString, count);
    QFETCH(QString, pause);
    QFETCH(int, units);
    QFETCH(QString, confirmed);

    // By the checks below, the values are in the order slider 95, throttling on, period index 1,
    // count 100 and pause 5.
    StartSendingDialog sheet({95, true, 1, 100, 5});
    QCOMPARE(sheet.findChild<QLabel*>(u"titleLabel"_s)->text(), u"Do you want to start sending now?"_s);
    QCOMPARE(sheet.findChild<QSlider*>(u"speedSlider"_s)->value(), 95);
    QCOMPARE(sheet.findChild<QLineEdit*>(u"countLineEdit"_s)->text(), u"100"_s);
    QCOMPARE(sheet.findChild<QLineEdit*>(u"pauseLineEdit"_s)->text(), u"5"_s);
    QCOMPARE(sheet.findChild<QComboBox*>(u"periodComboBox"_s)->currentIndex(), 1);
    QVERIFY(sheet.findChild<QCheckBox*>(u"throttlingCheckBox"_s)->isChecked());

    sheet.findChild<QLineEdit*>(u"countLineEdit"_s)->setText(count);
    sheet.findChild<QLineEdit*>(u"pauseLineEdit"_s)->setText(pause);
    sheet.findChild<QComboBox*>(u"periodComboBox"_s)->setCurrentIndex(units);
    sheet.findChild<QSlider*>(u"speedSlider"_s)->setValue(40);
    sheet.findChild<QPushButton*>(u"startPushButton"_s)->click();
    QCOMPARE(sheet.result(), int(QDialog::Accepted));
    const SendingStartValues v = sheet.values();
    // The slider position comes back as a double: 40 is read as 40.0.
    QCOMPARE(v.sliderValue, 40.0);
    QCOMPARE(u"%1,%2,%3,%4"_s.arg(int(v.throttleEnable)).arg(v.throttleCount).arg(v.throttleDelay).arg(v.throttleUnits),
             confirmed);
}

void StartSendingDialogTest::blockingProblemsDisableStart()
{
    StartSendingDialog sheet({100, false, 0, 1, 1});
    auto* start = sheet.findChild<QPushButton*>(u"startPushButton"_s);
    // Problems in the second list are only shown and leave Start enabled. Problems in the first
    // list disable Start and are written in problemsLabel.
    sheet.setProblems({}, {u"Letter \"Hello\" has an empty subject"_s});
    QVERIFY(start->isEnabled());
    sheet.setProblems({u"Group \"Members\" has no sender address"_s}, {});
    QVERIFY(!start->isEnabled());
    QVERIFY(sheet.findChild<QLabel*>(u"problemsLabel"_s)->text().contains(u"no sender address"_s));
}

void StartSendingDialogTest::sendingWithoutMissingPersonalAttachmentsIsOfferedOnlyWhenSomeAreMissing()
{
    StartSendingDialog sheet({100, false, 0, 1, 1});
    auto* choice = sheet.findChild<QCheckBox*>(u"withoutMissingAttachmentsCheckBox"_s);
    QVERIFY(choice);
    QCOMPARE(choice->accessibleName(), u"Send without the missing personal attachments"_s);
    // A child's isVisible() is true only once its window is shown, so the sheet is shown before
    // visibility is checked.
    sheet.show();
    QVERIFY(!choice->isVisible());
    QVERIFY(!sheet.sendWithoutMissingPersonalAttachments());

    sheet.setMissingPersonalAttachments(3);
    QVERIFY(choice->isVisible());
    QVERIFY(!choice->isChecked()); // off unless the user chooses it
    // The tooltip gives the number passed in, 3.
    QVERIFY(choice->toolTip().contains(u"3 message(s)"_s));
    choice->click();
    sheet.findChild<QPushButton*>(u"startPushButton"_s)->click();
    QCOMPARE(sheet.result(), int(QDialog::Accepted));
    // The choice is still readable after Start has closed the sheet.
    QVERIFY(sheet.sendWithoutMissingPersonalAttachments()); // read after the sheet closed

    // Nothing missing any more: a choice left on is not taken.
    sheet.setMissingPersonalAttachments(0);
    QVERIFY(!sheet.sendWithoutMissingPersonalAttachments());
}

QTEST_MAIN(StartSendingDialogTest)
#include "StartSendingDialogTest.moc"
