/*
 * Writes test campaign documents of numbered groups, recipients and letters through the model's
 * own save path. It also reads back the recipients' statuses, one character each, optionally after
 * replaying the status journal beside the document, so a test can compare a whole run's outcome as
 * one string.
 */
#include "CampaignDocument.h"

#include "compose/LetterBodyBuilder.h"
#include "compose/LetterBodyCodec.h"
#include "model/DataProvider.h"
#include "send/StatusJournal.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace CampaignDocument {

void write(const QString& path, int groups, int recipients, int letters, const QString& address, const QString& marker,
           const QString& statuses)
{
    installLetterBodies();
    DataProvider data;
    data.loadData(QString());
    QList<GroupPtr> list;
    // n counts recipients across all groups, so statuses is indexed by overall position. With 2
    // groups of 3 and "SF", R1-1 gets S, R1-2 gets F, and the other four keep their default
    // status.
    int n = 0;
    for (int g = 1; g <= groups; ++g) {
        GroupPtr group = Group::create();
        group->setName(u"G%1"_s.arg(g));
        group->setFromName(u"Sender %1"_s.arg(g));
        group->setFromAddress(u"sender%1@example.org"_s.arg(g));
        for (int r = 1; r <= recipients; ++r, ++n) {
            RecipientPtr recipient = Recipient::create();
            recipient->setName(u"R%1-%2"_s.arg(g).arg(r));
            recipient->setAddress(address.isEmpty() ? u"r%1-%2@example.test"_s.arg(g).arg(r) : address);
            if (n < statuses.size())
                recipient->setStatus(char(statuses.at(n).toLatin1()));
            group->recipients().append(recipient);
        }
        list.append(group);
    }
    data.setGroups(list);
    QList<LetterPtr> letterList;
    for (int l = 1; l <= letters; ++l) {
        LetterPtr letter = Letter::create();
        letter->setType(0);
        letter->setSubject(u"%1 {RECIPIENTNAME} L%2"_s.arg(marker).arg(l));
        letter->setBody(LetterBodyCodec::fromPlainText(u"Dear {RECIPIENTNAME} of {GROUPNAME}, letter %1.\n"_s.arg(l)));
        letterList.append(letter);
    }
    data.setLetters(letterList);
    // ASSERT_* may only be used in a function returning void, so write reports failure through the
    // test rather than through a return value.
    ASSERT_FALSE(data.saveData(path).failed()) << path.toStdString();
}

QString statuses(const QString& path, bool withJournal)
{
    DataProvider data;
    if (data.loadData(path).failed())
        return u"?"_s;
    if (withJournal)
        StatusJournal::replay(data, StatusJournal::pathFor(path));
    QString s;
    for (const GroupPtr& g : data.groups())
        for (const RecipientPtr& r : g->recipients())
            s += QChar::fromLatin1(r->status());
    return s;
}

} // namespace CampaignDocument
