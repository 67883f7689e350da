/*
 * Turns clipboard address text into name/address pairs through GMime, and renders one pair back as
 * list text. parse turns line ends into commas, has GMime parse the result and walks the address
 * tree, flattening groups. format builds a GMime mailbox and prints it without header encoding.
 * Both make sure GMime is initialized before any GMime call.
 */
#include "import/MailboxList.h"

#include "compose/GMimeSupport.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace MailboxList {

namespace {

// A null pointer gives an empty string; the text is trimmed either way.
QString fromUtf8(const char* text)
{
    return text ? QString::fromUtf8(text).trimmed() : QString();
}

// Recursion flattens group members into the result in their order. Mailboxes whose address is
// empty after trimming are dropped.
void collect(InternetAddressList* list, QList<Mailbox>* result)
{
    const int count = internet_address_list_length(list);
    for (int i = 0; i < count; ++i) {
        InternetAddress* address = internet_address_list_get_address(list, i);
        if (INTERNET_ADDRESS_IS_GROUP(address)) {
            collect(internet_address_group_get_members(INTERNET_ADDRESS_GROUP(address)), result);
        } else if (INTERNET_ADDRESS_IS_MAILBOX(address)) {
            Mailbox mailbox{fromUtf8(internet_address_get_name(address)),
                            fromUtf8(internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(address)))};
            if (!mailbox.address.isEmpty())
                result->append(mailbox);
        }
    }
}

} // namespace

QList<Mailbox> parse(const QString& text)
{
    QList<Mailbox> result;
    // A run of CR and LF becomes a single separator, so "a@x\r\nb@y" parses as "a@x, b@y".
    static const QRegularExpression lineEnds(u"[\\r\\n]+"_s);
    const QString joined = QString(text).replace(lineEnds, u", "_s);
    // Blank input returns an empty list before GMime is touched.
    if (joined.trimmed().isEmpty())
        return result;
    GMimeSupport::ensureInitialized();
    const QByteArray utf8 = joined.toUtf8();
    InternetAddressList* list = internet_address_list_parse(nullptr, utf8.constData());
    if (!list)
        return result;
    collect(list, &result);
    g_object_unref(list);
    return result;
}

QString format(const QString& name, const QString& address)
{
    GMimeSupport::ensureInitialized();
    const QByteArray nameUtf8 = name.toUtf8();
    const QByteArray addressUtf8 = address.toUtf8();
    // An empty name is passed as null, so the output has no display name at all.
    InternetAddress* mailbox =
        internet_address_mailbox_new(name.isEmpty() ? nullptr : nameUtf8.constData(), addressUtf8.constData());
    // Not encoded: the clipboard carries UTF-8, and readers want the name as written.
    char* text = internet_address_to_string(mailbox, nullptr, FALSE);
    const QString result = QString::fromUtf8(text);
    g_free(text);
    g_object_unref(mailbox);
    return result;
}

} // namespace MailboxList
