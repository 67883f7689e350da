#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <mutex>

namespace RecordCodec {
class DecodeCursor;
}

class Letter;
using LetterPtr = std::shared_ptr<Letter>;

// What a letter's stored body turns into: its plain text, HTML and attachments. The composition
// layer provides it (it needs the styled-text machinery the model does not link); the model only
// asks for the plain text, for searching.
class LetterRepresentation
{
public:
    virtual ~LetterRepresentation();
    virtual QString plainText() const = 0;
};

// Builds a letter's representation from its type and stored body. Installed once at start-up by
// whoever links the composition layer; without one, a letter has no derived representation.
class LetterRepresentationBuilder
{
public:
    virtual ~LetterRepresentationBuilder();
    virtual std::shared_ptr<const LetterRepresentation> build(const Letter& letter) const = 0;
};

// One message template: its format, subject (may hold macros) and stored body.
class Letter
{
public:
    static constexpr unsigned char Tag = 'L';
    static constexpr char TypePlainText = 0;
    static constexpr char TypeRichText = 1;
    static constexpr char TypeHtmlProject = 2;

    Letter() = default;
    Letter(const Letter& other);
    Letter& operator=(const Letter& other) = delete;
    static LetterPtr create() { return std::make_shared<Letter>(); }

    char type() const { return m_type; }
    // Only stores the byte: set the type before the body, since the body is read by its type.
    void setType(char type) { m_type = type; }
    const QString& subject() const { return m_subject; }
    void setSubject(const QString& subject) { m_subject = subject; }
    const QByteArray& body() const { return m_body; }
    // Stores the body and drops the derived representation, which is rebuilt from the new body
    // on first use.
    void setBody(const QByteArray& body);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    // The body's derived representation (plain text, HTML, attachments), built on first use by
    // the installed builder; null without a builder or a body it can read.
    std::shared_ptr<const LetterRepresentation> representation() const;
    QString bodyAsPlainTextString() const;

    static void setRepresentationBuilder(std::shared_ptr<const LetterRepresentationBuilder> builder);
    static std::shared_ptr<const LetterRepresentationBuilder> representationBuilder();

    QString description() const;
    QString searchString() const;

    int compareEnabled(const Letter& other) const;
    int compareSubject(const Letter& other) const;

    quint32 encodeDataToBuffer(unsigned char* buffer) const;
    static LetterPtr initWithDataFromBuffer(RecordCodec::DecodeCursor& payload);

private:
    char m_type = TypeRichText;
    QString m_subject;
    QByteArray m_body;
    bool m_enabled = true;

    mutable std::mutex m_representationMutex;
    mutable std::shared_ptr<const LetterRepresentation> m_representation;
    mutable bool m_representationBuilt = false;
};
