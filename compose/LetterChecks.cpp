/*
 * Runs the checks a letter must pass before it is stored, and estimates the size of the message it
 * will become. `validate` stops at the first problem it finds. It checks the subject first, then,
 * only for HTML projects, that an .html page is attached and that every project page, style sheet
 * and script decodes. `missingHtmlResources` reads the first attached page and lists the files it
 * refers to that are not attached. `unknownMacros` matches brace macros against the field aliases.
 * `messageSize` builds the real MIME content through `MimeMessageAssembler` and adds a fixed
 * allowance for the headers.
 */
#include "compose/LetterChecks.h"

#include "compose/ComposedLetter.h"
#include "compose/LetterBodyBuilder.h"
#include "compose/MimeMessageAssembler.h"
#include "compose/StyledText.h"
#include "model/Letter.h"
#include "model/TextFormatter.h"

#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

QString extensionOf(const QString& name)
{
    // Only the last dot counts, and the result is lowercased: "a.tar.GZ" gives "gz", and "README"
    // gives an empty string, which matches no listed extension.
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

QString lastPathComponent(const QString& path)
{
    // Only "/" separates components: "img/logo.png" gives "logo.png", and a name without a slash
    // comes back whole.
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? path : path.mid(slash + 1);
}

const QStringList& htmlExtensions()
{
    // Built once and shared by `validate` and `missingHtmlResources`, so both agree on what counts
    // as a page.
    static const QStringList list{u"html"_s, u"htm"_s};
    return list;
}

} // namespace

QString LetterChecks::normalizedString(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Null, not merely empty, so callers can test `isNull`: "  \n " gives a null string.
    return trimmed.isEmpty() ? QString() : trimmed;
}

QStringList LetterChecks::extractFileNamesForTypes(const QTextDocument& body, const QStringList& extensions)
{
    QStringList names;
    for (const StyledText::Attachment& attachment : StyledText::attachments(body)) {
        const QString name = attachment.file.fileName();
        // An empty list accepts every attachment. The name is kept in its own case; only the
        // extension is lowercased for the comparison.
        if (extensions.isEmpty() || extensions.contains(extensionOf(name)))
            names.append(name);
    }
    return names;
}

std::optional<LetterChecks::Refusal> LetterChecks::validate(const QString& subject, char type,
                                                            const QTextDocument& body)
{
    const QString subjectTitle = tr("Error in \"Subject\"");
    const QString text = normalizedString(subject);
    // A subject of white space only is refused here as empty.
    if (text.isNull())
        return Refusal{subjectTitle, tr("This mandatory field can not be left empty!"), Target::Subject};
    const auto formatter = TextFormatter::safeTextFormatterMacro();
    // The formatter sees the trimmed subject, and its description completes the sentence "This
    // field %1!".
    if (!formatter->isValid(text))
        return Refusal{subjectTitle, tr("This field %1!").arg(formatter->description()), Target::Subject};
    // Letters that are not HTML projects need only a valid subject.
    if (type != Letter::TypeHtmlProject)
        return std::nullopt;

    const QString bodyTitle = tr("Error in \"Body\"");
    // At least one .html or .htm attachment must exist, whichever case its extension has.
    if (extractFileNamesForTypes(body, htmlExtensions()).isEmpty()) {
        return Refusal{bodyTitle,
                       tr("You must attach at least one .html file used as HTML body for your HTML project!\n\n"
                          "Click on the Attach File button to attach .html file."),
                       Target::Body};
    }
    QStringList undecodable;
    for (const LetterBodyBuilder::ProjectFile& file :
         LetterBodyBuilder::extractDecompsForFileTypes(body, {u"html"_s, u"htm"_s, u"js"_s, u"css"_s})) {
        // Every page, style sheet and script without a decomp is collected, so a single refusal
        // names all of them.
        if (!file.decomp)
            undecodable.append(file.name);
    }
    if (!undecodable.isEmpty()) {
        return Refusal{
            bodyTitle,
            u"%1:\n\n%2\n\n%3"_s.arg(
                tr("The following files of your HTML project must be in unicode format (either UTF-8 or UTF-16)"),
                undecodable.join(u", "_s),
                tr("Legacy text encodings for HTML body, style sheet and javascript files are not longer supported.")),
            Target::Body};
    }
    return std::nullopt;
}

LetterChecks::MissingResources LetterChecks::missingHtmlResources(char type, const QTextDocument& body)
{
    MissingResources missing;
    if (type != Letter::TypeHtmlProject)
        return missing;
    const QStringList pages = extractFileNamesForTypes(body, htmlExtensions());
    if (pages.isEmpty())
        return missing;
    // The first page in text order is taken as the body; other pages are not searched for
    // references.
    missing.bodyFileName = pages.first();
    // Unfiltered, so a reference to any attached file, whatever its type, counts as present.
    const QStringList attached = extractFileNamesForTypes(body);
    for (const LetterBodyBuilder::ProjectFile& file :
         LetterBodyBuilder::extractDecompsForFileTypes(body, htmlExtensions())) {
        if (file.name != missing.bodyFileName || !file.decomp)
            continue;
        const QStringList& decomp = *file.decomp;
        // Only the odd entries of the decomp are read as referenced paths (1, 3, 5, …), each cut
        // to its last component before comparison.
        for (qsizetype i = 1; i < decomp.size(); i += 2) {
            const QString name = lastPathComponent(decomp[i]);
            // Names compare case-sensitively, and each missing name is listed once.
            if (!attached.contains(name) && !missing.names.contains(name))
                missing.names.append(name);
        }
        // Only the body page is examined. If it has no decomp, `bodyFileName` is still set while
        // `names` stays empty.
        break;
    }
    return missing;
}

QString LetterChecks::MissingResources::title() const
{
    return tr("In your HTML body \"%1\"").arg(bodyFileName);
}

QString LetterChecks::MissingResources::message() const
{
    return u"%1:\n\n%2\n\n%3 %4"_s.arg(
        tr("The following files should be attached (to be embedded to your message)"), names.join(u", "_s),
        tr("If you do not attach them, the original links set in HTML body will be used."),
        tr("This may cause many email clients to display your messages incorrectly."));
}

QStringList LetterChecks::unknownMacros(const QStringList& texts, const QList<FieldPtr>& fields)
{
    QSet<QString> known;
    for (const FieldPtr& field : fields)
        known.insert(field->alias().toLower());
    // Compiled once. A macro is a brace pair with no brace or white space inside: "{Name}"
    // matches, "{first name}" does not, and "{}" matches with an empty inner part.
    static const QRegularExpression macro(u"\\{[^{}\\s]*\\}"_s);
    QStringList unknown;
    for (const QString& text : texts) {
        for (auto it = macro.globalMatch(text); it.hasNext();) {
            const QString found = it.next().captured();
            // The braces are stripped for the lookup, but the macro is reported as typed and only
            // at its first appearance.
            if (!known.contains(found.mid(1, found.size() - 2).toLower()) && !unknown.contains(found))
                unknown.append(found);
        }
    }
    return unknown;
}

qint64 LetterChecks::messageSize(const QString& subject, const QString& text, const QString& html,
                                 const ComposedLetter& letter)
{
    // From, To, Date, Message-ID, MIME-Version and the like.
    constexpr qint64 typicalHeaders = 400;
    QByteArray content;
    MimeMessageAssembler::appendMessageContent(content, text, html, letter.attachments(), letter.embeddedCount(),
                                               letter.attachedCount());
    // The subject counts twice its UTF-8 length. A five-byte subject with 2000 bytes of content
    // gives 400 + 10 + 2000 = 2410.
    return typicalHeaders + subject.toUtf8().size() * 2 + content.size();
}
