/*
 * Gathers what would make a run send wrong messages or none into a list of problems, each either
 * blocking or a warning, and keeps separate lines for personal attachments. check() first runs the
 * unsubscribe check when settings are given. It then walks the enabled recipients of enabled
 * groups for refused addresses and sender addresses, then the enabled letters for subject, body,
 * readability, macros and size, and finally the personal attachment rules, so problems appear in
 * that order. blocks(), blocking() and warnings() only read the collected results.
 */
#include "send/SendingPreflight.h"

#include "compose/ComposedLetter.h"
#include "compose/LetterChecks.h"
#include "compose/OutgoingMessageBuilder.h"
#include "compose/PersonalAttachments.h"
#include "model/BuiltInFields.h"
#include "model/DataProvider.h"
#include "model/SettingsFile.h"
#include "model/StoredSettings.h"
#include "model/StringUtilities.h"
#include "net/SecretStore.h"
#include "send/UnsubscribeSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// How many refused addresses are named before the rest are only counted.
constexpr int NamedAddresses = 3;

} // namespace

// Only entries of m_problems can block; personal attachment lines are always warnings.
bool SendingPreflight::blocks() const
{
    return std::any_of(m_problems.cbegin(), m_problems.cend(), [](const Problem& p) { return p.blocking; });
}

QStringList SendingPreflight::blocking() const
{
    QStringList list;
    for (const Problem& p : m_problems) {
        if (p.blocking)
            list.append(p.text);
    }
    return list;
}

QStringList SendingPreflight::warnings(int namedPersonalAttachments) const
{
    QStringList list;
    for (const Problem& p : m_problems) {
        if (!p.blocking)
            list.append(p.text);
    }
    // A negative value names every line; otherwise no more than exist are named. With 25 lines and
    // 20 named, the result is 20 lines and then "… and 5 more".
    const qsizetype named = namedPersonalAttachments < 0
                                ? m_personalAttachments.size()
                                : std::min<qsizetype>(namedPersonalAttachments, m_personalAttachments.size());
    list.append(m_personalAttachments.mid(0, named));
    if (named < m_personalAttachments.size())
        list.append(
            tr("… and %n more personal attachment(s) like these.", nullptr, int(m_personalAttachments.size() - named)));
    return list;
}

QString SendingPreflight::documentFolder(const DataProvider& document)
{
    // An unsaved document has no file name, so relative rules start at the current folder.
    return document.nameOfFile().isEmpty() ? QDir::currentPath() : QFileInfo(document.nameOfFile()).absolutePath();
}

QString SendingPreflight::personalAttachmentLine(const Recipient& recipient, const PersonalAttachmentFile& file)
{
    // A recipient without a name is shown by address alone.
    const QString who =
        recipient.name().isEmpty() ? recipient.address() : u"%1 <%2>"_s.arg(recipient.name(), recipient.address());
    switch (file.state) {
    case PersonalAttachmentFile::State::Found:
        // A found file within the limit yields an empty line, which checkPersonalAttachments
        // skips.
        if (!file.oversize())
            return {};
        return tr("Personal attachment for %1 is %2 MB, more than the %3 MB a message may carry; it is not "
                  "read, so the message goes as if it were missing: %4")
            .arg(who)
            .arg(double(file.size) / (1024 * 1024), 0, 'f', 1)
            .arg(LetterChecks::MessageSizeLimit / (1024 * 1024))
            .arg(file.path);
    case PersonalAttachmentFile::State::Missing:
        return tr("Personal attachment missing for %1: %2").arg(who, file.path);
    case PersonalAttachmentFile::State::Unreadable:
        return tr("Personal attachment unreadable for %1: %2").arg(who, file.path);
    case PersonalAttachmentFile::State::UnsafePath:
        return tr("Personal attachment refused for %1: a value would take “%2” out of its folder")
            .arg(who, file.pattern);
    case PersonalAttachmentFile::State::Empty:
        return tr("Personal attachment rule “%1” names no file for %2").arg(file.pattern, who);
    }
    // A state outside the cases above yields no line.
    return {};
}

void SendingPreflight::checkPersonalAttachments(const DataProvider& document, const QList<FieldPtr>& fields)
{
    // The rules of the letters that would go out; a letter whose body cannot be read blocks the
    // run already.
    QList<QStringList> rules;
    // Letters without a ComposedLetter, with a read error, or without rules add nothing here;
    // check() reports a composed letter's read error as blocking.
    for (const LetterPtr& letter : document.letters()) {
        if (!letter->enabled())
            continue;
        const auto composed = std::dynamic_pointer_cast<const ComposedLetter>(letter->representation());
        if (composed && composed->readError().isEmpty() && !composed->personalAttachmentPatterns().isEmpty())
            rules.append(composed->personalAttachmentPatterns());
    }
    if (rules.isEmpty())
        return;

    const PersonalAttachments resolver(fields, documentFolder(document));
    QSet<QString> seen; // two letters with the same rule give the same line once
    for (const GroupPtr& group : document.groups()) {
        if (!group->enabled())
            continue;
        for (const RecipientPtr& recipient : group->recipients()) {
            if (!recipient->enabled())
                continue;
            // Each rule list belongs to one letter, so one pass here is one message: one recipient
            // with one letter's rules.
            for (const QStringList& patterns : std::as_const(rules)) {
                bool missing = false;
                for (const PersonalAttachmentFile& file : resolver.resolve(*group, *recipient, patterns)) {
                    // An oversize file counts as missing because the run does not read it.
                    missing = missing || !file.found() || file.oversize();
                    const QString line = personalAttachmentLine(*recipient, file);
                    if (!line.isEmpty() && !seen.contains(line)) {
                        seen.insert(line);
                        m_personalAttachments.append(line);
                    }
                }
                // Counts messages, not files: a recipient missing files under two letters' rules
                // adds 2.
                m_missingPersonalAttachments += missing ? 1 : 0;
            }
        }
    }
}

void SendingPreflight::checkUnsubscribe(SettingsFile& settings, SecretStore* secrets)
{
    const QString url = StoredSettings::ListUnsubscribeUrl.read(settings).trimmed();
    // No URL means one-click unsubscribe is not set up; without a SecretStore the secret counts as
    // unreadable and the warning is added.
    if (url.isEmpty() || (secrets && UnsubscribeSettings::secret(*secrets)))
        return;
    // This is a warning, not a blocking problem; the flag lets a front end ask before starting.
    m_oneClickUnsubscribeUnavailable = true;
    add(false, tr("One-click unsubscribe is set up (%1), but its secret cannot be read from the system keyring or "
                  "the private file: the messages would go out without the one-click List-Unsubscribe header. "
                  "Unlock the keyring this secret was stored in (or send from the session that has it), or switch "
                  "one-click unsubscribe off in the options.")
                   .arg(url));
}

SendingPreflight SendingPreflight::check(const DataProvider& document, SettingsFile* settings, SecretStore* secrets)
{
    SendingPreflight result;
    // Without settings the unsubscribe check is skipped.
    if (settings)
        result.checkUnsubscribe(*settings, secrets);

    // Counted over all groups; named keeps at most NamedAddresses of them for the text.
    int refused = 0;
    QStringList named;
    for (const GroupPtr& group : document.groups()) {
        if (!group->enabled())
            continue;
        bool groupSends = false;
        for (const RecipientPtr& recipient : group->recipients()) {
            if (!recipient->enabled())
                continue;
            // A group is checked for its sender address only when at least one of its recipients
            // is enabled.
            groupSends = true;
            ++result.m_recipients;
            // Recipients marked sent still count in m_recipients but not in what Continue would
            // send to.
            if (recipient->status() != Recipient::StatusSent)
                ++result.m_recipientsToSend;
            const QString& address = recipient->address();
            // Any one of three tests refuses an address: it is empty, OutgoingMessageBuilder finds
            // a problem, or it is not valid as e-mail.
            if (address.isEmpty() || !OutgoingMessageBuilder::addressProblem(address).isNull() ||
                !StringUtilities::isValidAsEmail(address)) {
                ++refused;
                if (named.size() < NamedAddresses)
                    named.append(address.isEmpty() ? tr("(empty)") : u"“%1”"_s.arg(StringUtilities::excerpt(address)));
            }
        }
        if (!groupSends)
            continue;
        const QString& from = group->fromAddress();
        // A missing or invalid sender blocks, unlike refused recipients, which only warn.
        if (from.isEmpty())
            result.add(true, tr("The group “%1” has no sender address.").arg(group->name()));
        else if (!OutgoingMessageBuilder::addressProblem(from).isNull() || !StringUtilities::isValidAsEmail(from))
            result.add(true, tr("The sender address “%1” of the group “%2” is not a valid e-mail address.")
                                 .arg(StringUtilities::excerpt(from), group->name()));
    }
    if (refused > 0) {
        // Example: 5 refused addresses name the first 3, then add " and 2 more" and a full stop.
        QString text = tr("%n recipient(s) have an address the server would refuse: %1", nullptr, refused)
                           .arg(named.join(u", "_s));
        if (refused > named.size())
            text += tr(" and %n more", nullptr, int(refused - named.size()));
        result.add(false, text + u'.');
    }

    QList<FieldPtr> fields = document.customFields();
    // Built-in fields are added so that macros naming them are not reported as unknown, and so
    // that the attachment resolver sees them too.
    BuiltInFields::addMissing(fields);
    for (const LetterPtr& letter : document.letters()) {
        if (!letter->enabled())
            continue;
        // This name stands for the letter in the messages below; a blank subject shows as "(no
        // subject)".
        const QString name = letter->subject().trimmed().isEmpty() ? tr("(no subject)") : letter->subject();
        if (letter->subject().trimmed().isEmpty())
            result.add(false, tr("A letter has an empty subject."));
        // An empty body is only a warning, and the later checks are skipped for that letter.
        if (letter->body().isEmpty()) {
            result.add(false, tr("The letter “%1” has no text.").arg(name));
            continue;
        }
        const auto composed = std::dynamic_pointer_cast<const ComposedLetter>(letter->representation());
        // Without the composition layer installed nothing reads bodies, here or in the run.
        if (!composed && !Letter::representationBuilder())
            continue;
        if (!composed || !composed->readError().isEmpty()) {
            // Such a letter would go out with an empty body while its recipients count as sent.
            result.add(true, tr("The body of the letter “%1” cannot be read: %2")
                                 .arg(name, composed ? composed->readError() : tr("it is missing")));
            continue;
        }
        // Macros are looked for in the subject, the plain text and the HTML alike.
        const QStringList unknown =
            LetterChecks::unknownMacros({letter->subject(), composed->plainText(), composed->html()}, fields);
        if (!unknown.isEmpty())
            result.add(false, tr("The letter “%1” uses macros that match no field and go out as typed: %2")
                                  .arg(name, unknown.join(u", "_s)));
        // An estimated size above the limit only warns; the run still goes.
        const qint64 size =
            LetterChecks::messageSize(letter->subject(), composed->plainText(), composed->html(), *composed);
        if (size > LetterChecks::MessageSizeLimit)
            result.add(false, tr("The messages of the letter “%1” are about %2 MB; many servers refuse messages "
                                 "above %3 MB.")
                                  .arg(name)
                                  .arg(double(size) / (1024 * 1024), 0, 'f', 1)
                                  .arg(LetterChecks::MessageSizeLimit / (1024 * 1024)));
    }
    // Runs last, so its lines follow every other problem, and it uses the same field list with the
    // built-ins.
    result.checkPersonalAttachments(document, fields);
    return result;
}
