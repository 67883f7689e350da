#pragma once

#include <QDialog>

class QLineEdit;

// Asks for a link: the text shown and the address it leads to (web page or mail address).
class LinkDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LinkDialog(QWidget* parent = nullptr);

    void setText(const QString& text);
    void setAddress(const QString& address);
    QString text() const;
    // The address as a URL ("example.org" becomes "http://example.org"); empty when none was given.
    QString address() const;

    void accept() override;

private:
    QLineEdit* m_text = nullptr;
    QLineEdit* m_address = nullptr;
};
