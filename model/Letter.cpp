/*
 * Implements a letter's lazily built body representation, its search and sort helpers and its
 * binary record. One builder, installed for the whole process under its own mutex, turns a letter
 * into a representation. Each letter caches the result under its own mutex until setBody clears
 * it. The record holds tag, type, subject, body and an enabled byte, read back in that order.
 */
#include "model/Letter.h"

#include "model/RecordCodec.h"
#include "model/RecordComparison.h"

using namespace RecordCodec;

LetterRepresentation::~LetterRepresentation() = default;
LetterRepresentationBuilder::~LetterRepresentationBuilder() = default;

namespace {
std::shared_ptr<const LetterRepresentationBuilder>& installedBuilder()
{
    static std::shared_ptr<const LetterRepresentationBuilder> builder;
    return builder;
}
std::mutex builderMutex;
} // namespace

// Copies the stored fields only: the mutex cannot be copied, and the copy builds its own
// representation on first use.
Letter::Letter(const Letter& other)
    : m_type(other.m_type), m_subject(other.m_subject), m_body(other.m_body), m_enabled(other.m_enabled)
{
}

void Letter::setBody(const QByteArray& body)
{
    m_body = body;
    const std::lock_guard lock(m_representationMutex);
    m_representation.reset();
    m_representationBuilt = false;
}

std::shared_ptr<const LetterRepresentation> Letter::representation() const
{
    const std::lock_guard lock(m_representationMutex);
    // Tried once per body: a missing builder or a null result is cached too, so later calls return
    // null without retrying until setBody.
    if (!m_representationBuilt) {
        if (const auto builder = representationBuilder())
            m_representation = builder->build(*this);
        m_representationBuilt = true;
    }
    return m_representation;
}

QString Letter::bodyAsPlainTextString() const
{
    const auto rep = representation();
    return rep ? rep->plainText() : QString();
}

void Letter::setRepresentationBuilder(std::shared_ptr<const LetterRepresentationBuilder> builder)
{
    const std::lock_guard lock(builderMutex);
    installedBuilder() = std::move(builder);
}

std::shared_ptr<const LetterRepresentationBuilder> Letter::representationBuilder()
{
    const std::lock_guard lock(builderMutex);
    return installedBuilder();
}

QString Letter::description() const
{
    return m_subject;
}

QString Letter::searchString() const
{
    return m_subject + u' ' + bodyAsPlainTextString();
}

int Letter::compareEnabled(const Letter& other) const
{
    return RecordComparison::compareEnabledKeys(m_enabled ? 1 : 0, other.m_enabled ? 1 : 0);
}

int Letter::compareSubject(const Letter& other) const
{
    return RecordComparison::compareCaseInsensitive(m_subject, other.m_subject);
}

quint32 Letter::encodeDataToBuffer(unsigned char* buffer) const
{
    EncodeCursor cursor(buffer);
    encodechar(cursor, Tag);
    encodechar(cursor, quint8(m_type));
    encodestring(cursor, m_subject);
    encodedata(cursor, m_body);
    encodechar(cursor, m_enabled ? 1 : 0);
    return cursor.count();
}

LetterPtr Letter::initWithDataFromBuffer(DecodeCursor& payload)
{
    LetterPtr letter = create();
    // Skips the tag byte.
    decodechar(payload);
    // The type is set before the body, as setType requires.
    letter->setType(char(decodechar(payload)));
    letter->setSubject(decodestring(payload));
    letter->setBody(decodedata(payload));
    letter->setEnabled(decodechar(payload) != 0);
    // When the cursor reports failure, returns null rather than a partly filled letter.
    return payload.failed() ? nullptr : letter;
}
