#include "model/ui/FormatterValidator.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>

#include <algorithm>
#include <utility>

FormatterValidator::FormatterValidator(std::shared_ptr<const TextFormatter> formatter, QObject* parent)
    : QValidator(parent), m_formatter(std::move(formatter))
{
}

FormatterValidator* FormatterValidator::attach(QLineEdit* lineEdit, std::shared_ptr<const TextFormatter> formatter)
{
    auto* previous = qobject_cast<FormatterValidator*>(const_cast<QValidator*>(lineEdit->validator()));
    lineEdit->setValidator(nullptr);
    if (previous && previous->parent() == lineEdit)
        delete previous; // also drops its beep connection
    if (!formatter)
        return nullptr;
    auto* validator = new FormatterValidator(std::move(formatter), lineEdit);
    lineEdit->setValidator(validator);
    // validate() is also asked by hasAcceptableInput(), and the line edit reports inputRejected
    // for text set by the program too (a form filled with a stored value). Only a refused edit of
    // the user's should beep, so the validator watches which events the line edit is handling.
    lineEdit->installEventFilter(validator);
    connect(lineEdit, &QLineEdit::inputRejected, validator, &FormatterValidator::refuseUserInput);
    return validator;
}

bool FormatterValidator::eventFilter(QObject* watched, QEvent* event)
{
    // The line edit handles an event right after the filters have seen it, so the flag holds
    // while that event is processed and is cleared by whatever event comes next. (A paste from
    // the context menu therefore is refused without a beep.)
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Drop:
        m_userInput = true;
        break;
    case QEvent::InputMethodQuery:
        break; // the input method asks this while a key press is being handled
    default:
        m_userInput = false;
        break;
    }
    return QValidator::eventFilter(watched, event);
}

void FormatterValidator::refuseUserInput()
{
    if (!m_userInput)
        return;
    QApplication::beep();
    Q_EMIT editRefused();
}

QValidator::State FormatterValidator::validate(QString& input, int& pos) const
{
    const QString cased = m_formatter->casedString(input);
    if (!m_formatter->isValidPartially(cased))
        return Invalid;
    if (cased != input) {
        // Case conversion can change the length ("ß" becomes "SS"): put the cursor after the
        // converted form of what stood before it.
        pos = static_cast<int>(std::min(m_formatter->casedString(input.left(pos)).size(), cased.size()));
        input = cased;
    }
    // Partially valid is all a line edit can ask for; the dialog checks the final value itself.
    return Acceptable;
}
