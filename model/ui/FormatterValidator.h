#pragma once

#include "model/TextFormatter.h"

#include <QValidator>

#include <memory>

class QLineEdit;

// Puts a TextFormatter in charge of a QLineEdit: an edit whose case-converted text is not
// partially valid is refused (the line edit keeps its text and the program beeps), and an
// accepted edit is shown case-converted, so that capitals typed into an address field appear in
// lower case as they are typed. The final check (isValid) stays with the dialog.
class FormatterValidator : public QValidator
{
    Q_OBJECT

public:
    explicit FormatterValidator(std::shared_ptr<const TextFormatter> formatter, QObject* parent = nullptr);

    // Gives the line edit the formatter's rule, replacing a rule attached before; a null
    // formatter removes it. Returns the validator, owned by the line edit (null for no formatter).
    static FormatterValidator* attach(QLineEdit* lineEdit, std::shared_ptr<const TextFormatter> formatter);

    const std::shared_ptr<const TextFormatter>& formatter() const { return m_formatter; }

    State validate(QString& input, int& pos) const override;

Q_SIGNALS:
    // The user's edit was refused; the program has beeped.
    void editRefused();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refuseUserInput();

    std::shared_ptr<const TextFormatter> m_formatter;
    bool m_userInput = false; // the line edit is handling a key press, input method text or a drop
};
