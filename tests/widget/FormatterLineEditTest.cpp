// A formatter attached to a real QLineEdit, driven by key clicks.
#include "model/TextFormatter.h"
#include "model/ui/FormatterValidator.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class FormatterLineEditTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emailFieldShowsLowerCaseAndRefusesSpaceAndSecondAt();
    void idFieldShowsCapitalsAndRefusesHyphenAndTwentyFirstCharacter();
    void caseConversionKeepsTheCursor();
    void textSetByTheProgramIsNotRefused();
};

void FormatterLineEditTest::emailFieldShowsLowerCaseAndRefusesSpaceAndSecondAt()
{
    QLineEdit edit;
    // attach returns the validator it installs, which is what the spy listens to.
    QSignalSpy rejected(FormatterValidator::attach(&edit, TextFormatter::emailFormatter()),
                        &FormatterValidator::editRefused);

    QTest::keyClicks(&edit, u"Jane.Doe@Example.COM"_s);
    QCOMPARE(edit.text(), u"jane.doe@example.com"_s);
    QCOMPARE(rejected.count(), 0);

    // A space and a second @ are each refused: the text stays as it was and editRefused fires once
    // per key, hence 2.
    QTest::keyClick(&edit, Qt::Key_Space);
    QTest::keyClicks(&edit, u"@"_s);
    QCOMPARE(edit.text(), u"jane.doe@example.com"_s);
    QCOMPARE(rejected.count(), 2);
}

void FormatterLineEditTest::idFieldShowsCapitalsAndRefusesHyphenAndTwentyFirstCharacter()
{
    QLineEdit edit;
    QSignalSpy rejected(FormatterValidator::attach(&edit, TextFormatter::idFormatter()),
                        &FormatterValidator::editRefused);

    // The id formatter capitalises and drops the hyphen with one refusal. It caps the text at 20
    // characters: FIRSTNAME has 9, so 11 of the 12 letters fit and the twelfth is the second
    // refusal.
    QTest::keyClicks(&edit, u"first-name"_s);
    QCOMPARE(edit.text(), u"FIRSTNAME"_s);
    QCOMPARE(rejected.count(), 1);

    QTest::keyClicks(&edit, u"abcdefghijkl"_s);
    QCOMPARE(edit.text(), u"FIRSTNAMEABCDEFGHIJK"_s);
    QCOMPARE(rejected.count(), 2);
}

void FormatterLineEditTest::caseConversionKeepsTheCursor()
{
    QLineEdit edit;
    FormatterValidator::attach(&edit, TextFormatter::hostFormatter());
    QTest::keyClicks(&edit, u"mail.com"_s);
    // Typing between mail and .com: HOST is lowered to host, and the cursor ends at 8, just after
    // it.
    edit.setCursorPosition(4);
    QTest::keyClicks(&edit, u"HOST"_s);
    QCOMPARE(edit.text(), u"mailhost.com"_s);
    QCOMPARE(edit.cursorPosition(), 8);

    // Upper case can lengthen the text: the cursor stays after what was typed.
    QLineEdit upper;
    FormatterValidator::attach(
        &upper, TextFormatter::textFormatterWithMaxLengthAllowedCharsCharCase(0, {}, TextFormatter::CharCase::Upper));
    QTest::keyClicks(&upper, u"ab"_s);
    upper.setCursorPosition(1);
    // ß upper-cases to SS, so inserting it at 1 in AB gives ASSB, and the cursor moves to 3, past
    // both letters.
    QTest::keyClicks(&upper, u"\u00df"_s);
    QCOMPARE(upper.text(), u"ASSB"_s);
    QCOMPARE(upper.cursorPosition(), 3);
}

void FormatterLineEditTest::textSetByTheProgramIsNotRefused()
{
    QLineEdit edit;
    QSignalSpy rejected(FormatterValidator::attach(&edit, TextFormatter::emailFormatter()),
                        &FormatterValidator::editRefused);
    QTest::keyClicks(&edit, u"jane"_s);
    // setText is not filtered: the text is kept as given and no refusal is signalled.
    edit.setText(u"not an address"_s);
    QCOMPARE(edit.text(), u"not an address"_s);
    QCOMPARE(rejected.count(), 0);

    // Attaching again replaces the rule rather than stacking a second one.
    FormatterValidator::attach(&edit, TextFormatter::idFormatter());
    QCOMPARE(edit.findChildren<FormatterValidator*>().size(), 1);
    // Attaching nullptr removes the validator from the line edit.
    FormatterValidator::attach(&edit, nullptr);
    QCOMPARE(edit.validator(), nullptr);
}

QTEST_MAIN(FormatterLineEditTest)
#include "FormatterLineEditTest.moc"
