#pragma once

#include <QLabel>

// The size of one message of the letter as it goes to the server, files included, with a
// warning when it passes the size many mail servers refuse.
class SizeIndicator : public QLabel
{
    Q_OBJECT

public:
    explicit SizeIndicator(QWidget* parent = nullptr);

    void setMessageSize(qint64 bytes);
    qint64 messageSize() const { return m_bytes; }
    bool isAboveLimit() const;

private:
    qint64 m_bytes = 0;
};
