#pragma once

#include <QDialog>

class QLabel;

// About Letterfall: the version, the libraries the program is built on with their licences, and
// where the settings and the passwords are kept (what a user needs to back up or to wipe).
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);

    // The texts as shown, for tests and for copying into a bug report.
    QString versionText() const;
    QString librariesText() const;
    QString filesText() const;

private:
    QLabel* m_versionLabel;
    QLabel* m_librariesLabel;
    QLabel* m_filesLabel;
};
