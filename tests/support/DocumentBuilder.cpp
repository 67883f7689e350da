/*
 * Builds small model objects for tests. Each helper makes an object through its type's create()
 * and sets only what it is given. sample() puts them together into one DocumentContents with
 * built-in and custom fields, an enabled and a disabled group, and two letters.
 */
#include "tests/support/DocumentBuilder.h"

#include "model/BuiltInFields.h"

using namespace Qt::StringLiterals;

namespace DocumentBuilder {

GroupPtr group(const QString& name, const QString& fromName, const QString& fromAddress)
{
    GroupPtr g = Group::create();
    g->setName(name);
    g->setFromName(fromName);
    g->setFromAddress(fromAddress);
    return g;
}

RecipientPtr recipient(const QString& address, const QString& name)
{
    RecipientPtr r = Recipient::create();
    r->setAddress(address);
    r->setName(name);
    return r;
}

FieldPtr customField(const QString& name, const QString& alias, const QString& defa)
{
    FieldPtr f = Field::create();
    f->setName(name);
    f->setAlias(alias);
    f->setDefa(defa);
    return f;
}

LetterPtr letter(const QString& subject, char type, const QByteArray& body)
{
    LetterPtr l = Letter::create();
    l->setType(type);
    l->setSubject(subject);
    // A null body leaves the letter's body unset, so letter(u"No body"_s) never calls setBody,
    // while an empty but non-null array still would.
    if (!body.isNull())
        l->setBody(body);
    return l;
}

DocumentContents sample()
{
    DocumentContents doc;
    // The built-in definitions are added before City and Code, so they lead doc.fields.
    BuiltInFields::addMissing(doc.fields);
    FieldPtr city = customField(u"City"_s, u"CITY"_s, u"Nowhere"_s);
    FieldPtr code = customField(u"Code"_s, u"CODE"_s);
    doc.fields.append({city, code});

    GroupPtr friends = group(u"Friends"_s, u"Ann Sender"_s, u"ann@example.org"_s);
    RecipientPtr bob = recipient(u"bob@example.com"_s, u"Bob Brown"_s);
    FieldValues values;
    values.insert(city->uid(), u"Zürich"_s);
    // Code holds an empty value rather than an absent one, while eve gets no values at all.
    values.insert(code->uid(), QString(u""_s));
    bob->setFields(values);
    bob->setStatus(Recipient::StatusSent);
    RecipientPtr eve = recipient(u"eve@example.net"_s);
    eve->setEnabled(false);
    eve->setStatus(Recipient::StatusFailed);
    friends->recipients().append({bob, eve});

    GroupPtr empty = group(u"Empty group"_s);
    empty->setEnabled(false);
    doc.groups.append({friends, empty});

    doc.letters.append(letter(u"Hello {RECIPIENTNAME} \U0001F600"_s, Letter::TypePlainText, QByteArray("body bytes")));
    doc.letters.append(letter(u"No body"_s));
    return doc;
}

} // namespace DocumentBuilder
