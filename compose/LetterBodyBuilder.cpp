#include "compose/LetterBodyBuilder.h"

#include "compose/HtmlStrings.h"
#include "compose/HtmlWriter.h"
#include "compose/LetterBodyCodec.h"
#include "compose/StyledText.h"
#include "model/StringUtilities.h"

#include <QSet>
#include <QStringEncoder>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

// Drops every <object data ...>...</object>: files the writer shows as icons travel as attachments.
void removeObjects(QString& html)
{
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = html.indexOf(u"<object data"_s, from, Qt::CaseInsensitive);
        if (open < 0)
            return;
        // 12 is the length of "<object data" and 9 below is that of "</object>"; an opening tag
        // with no closing tag after it ends the search and stays in the text.
        const qsizetype close = html.indexOf(u"</object>"_s, open + 12, Qt::CaseInsensitive);
        if (close < 0)
            return;
        html.remove(open, close + 9 - open);
        from = open;
    }
}

// Replaces every case-insensitive match and returns the count; the search resumes after the
// inserted text, so a replacement that contains the pattern is not matched again.
qsizetype replaceIgnoringCase(QString& text, const QString& what, const QString& with)
{
    qsizetype count = 0;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(what, from, Qt::CaseInsensitive);
        if (at < 0)
            return count;
        text.replace(at, what.size(), with);
        from = at + with.size();
        ++count;
    }
}

QString lastPathComponent(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? path : path.mid(slash + 1);
}

QString extensionOf(const QString& name)
{
    // "Page.HTML" gives "html" and "a.tar.gz" gives "gz"; a name without a dot gives a null
    // string, which matches no extension.
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

// Text made only of characters up to 0x7E goes out as UTF-8, which for those characters is plain
// ASCII; one character above that makes the whole text UTF-16LE behind an FF FE byte order mark.
QByteArray encodeProjectText(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0x7E) {
            QStringEncoder encoder(QStringConverter::Utf16LE);
            return QByteArray("\xFF\xFE", 2) + QByteArray(encoder.encode(text));
        }
    }
    return text.toUtf8();
}

} // namespace

std::shared_ptr<const LetterRepresentation> LetterBodyBuilder::build(const Letter& letter) const
{
    // An empty body has no representation, while a body that fails to read gives a ComposedLetter
    // carrying only the codec's error message.
    if (letter.body().isEmpty())
        return nullptr;
    QString error;
    QStringList patterns;
    const std::unique_ptr<QTextDocument> document = LetterBodyCodec::read(letter.body(), &error, &patterns);
    if (!document) {
        auto damaged = std::make_shared<ComposedLetter>();
        damaged->m_readError = error;
        return damaged;
    }
    return compose(letter.type(), *document, patterns);
}

std::shared_ptr<ComposedLetter> LetterBodyBuilder::compose(char type, const QTextDocument& document,
                                                           const QStringList& personalAttachmentPatterns)
{
    auto letter = std::make_shared<ComposedLetter>();
    letter->m_personalAttachmentPatterns = personalAttachmentPatterns;
    if (type == Letter::TypeHtmlProject)
        setBodyRepresentationsForHtmlType(*letter, document);
    else
        setBodyRepresentationsForTextTypes(*letter, type, document);
    return letter;
}

QList<LetterBodyBuilder::ProjectFile> LetterBodyBuilder::extractDecompsForFileTypes(const QTextDocument& document,
                                                                                    const QStringList& extensions)
{
    QList<ProjectFile> files;
    QSet<QString> names;
    // Attachments come in text order, so for a name used twice the first file is kept even if
    // later ones differ; names compare case-sensitively here.
    for (const StyledText::Attachment& attachment : StyledText::attachments(document)) {
        const QString name = attachment.file.fileName();
        if (!extensions.contains(extensionOf(name)) || names.contains(name))
            continue;
        names.insert(name);
        ProjectFile file{name, attachment.file.contents, std::nullopt};
        // Only contents that read as text get a decomposition; for other files decomp stays
        // nullopt and their stored bytes are sent. The code below treats odd positions of a
        // decomposition as resource references and joins all parts into the text sent.
        if (const std::optional<QString> text = StringUtilities::initWithData(attachment.file.contents))
            file.decomp = HtmlStrings::htmlResourceDecomp(*text);
        files.append(file);
    }
    return files;
}

void LetterBodyBuilder::setBodyRepresentationsForTextTypes(ComposedLetter& letter, char type,
                                                           const QTextDocument& document)
{
    QString html;
    // An empty HTML result becomes a null string, which below means the letter has no HTML and
    // nothing to embed into.
    if (type != Letter::TypePlainText) {
        html = HtmlWriter(document).write();
        if (html.isEmpty())
            html = QString();
    }
    if (!html.isNull())
        removeObjects(html);

    letter.m_plainText = StyledText::plainTextWithoutAttachments(document);
    // A letter with nothing but attachments still gets a plain-text part; its HTML is dropped, so
    // every attachment then counts as attached.
    if (letter.m_plainText.isEmpty()) {
        letter.m_plainText = u"(empty)"_s;
        html = QString();
    }
    letter.m_html = html;

    letter.m_embeddedCount = 0;
    letter.m_attachedCount = 0;
    for (const StyledText::Attachment& attachment : StyledText::attachments(document)) {
        if (letter.alreadyAttachedAttachment(attachment.file))
            continue;
        QString id = HtmlStrings::cidString();
        const QString name = attachment.file.fileName();
        qsizetype replaced = 0;
        if (!letter.m_html.isNull())
            replaced = replaceIgnoringCase(letter.m_html, u"file:///"_s + name, u"cid:"_s + id);
        if (replaced > 0 && type != Letter::TypePlainText) {
            ++letter.m_embeddedCount;
        } else {
            ++letter.m_attachedCount;
            id = QString();
        }
        letter.m_attachments.append(std::make_shared<const Attach>(attachment.file, id));
    }
}

void LetterBodyBuilder::setBodyRepresentationsForHtmlType(ComposedLetter& letter, const QTextDocument& document)
{
    // Without any .html or .htm file there is no body to take, and the letter is built as plain
    // text.
    const QList<ProjectFile> htmlFiles = extractDecompsForFileTypes(document, {u"html"_s, u"htm"_s});
    if (htmlFiles.isEmpty()) {
        setBodyRepresentationsForTextTypes(letter, Letter::TypePlainText, document);
        return;
    }
    const QList<StyledText::Attachment> attachments = StyledText::attachments(document);
    QString bodyName;
    for (const StyledText::Attachment& attachment : attachments) {
        const QString name = attachment.file.fileName();
        if (std::any_of(htmlFiles.begin(), htmlFiles.end(), [&](const ProjectFile& f) { return f.name == name; })) {
            bodyName = name;
            break;
        }
    }
    QList<ProjectFile> projectFiles = htmlFiles;
    for (const ProjectFile& file : extractDecompsForFileTypes(document, {u"js"_s, u"css"_s})) {
        if (std::none_of(projectFiles.begin(), projectFiles.end(),
                         [&](const ProjectFile& f) { return f.name == file.name; }))
            projectFiles.append(file);
    }
    auto isProjectFile = [&](const QString& name) {
        return std::any_of(projectFiles.begin(), projectFiles.end(),
                           [&](const ProjectFile& f) { return f.name == name; });
    };

    QHash<QString, QString> idsByName;
    QSet<QString> handled;
    letter.m_embeddedCount = 0;
    letter.m_attachedCount = 0;
    // Each name is handled once. Its id replaces every reference whose last path component matches
    // the name case-insensitively, in each readable project file but the file itself, so
    // "css/Site.css" becomes "cid:ID" for an attachment named "site.css".
    for (const StyledText::Attachment& attachment : attachments) {
        const QString name = attachment.file.fileName();
        if (handled.contains(name) || letter.alreadyAttachedAttachment(attachment.file))
            continue;
        handled.insert(name);
        QString id = HtmlStrings::cidString();
        bool replaced = false;
        for (ProjectFile& project : projectFiles) {
            if (project.name == name || !project.decomp)
                continue;
            QStringList& decomp = *project.decomp;
            for (qsizetype i = 1; i < decomp.size(); i += 2) {
                if (lastPathComponent(decomp[i]).compare(name, Qt::CaseInsensitive) == 0) {
                    decomp[i] = u"cid:"_s + id;
                    replaced = true;
                }
            }
        }
        // Project files are attached in the next loop with their rewritten text; they keep their
        // id whether or not a reference was found.
        if (!isProjectFile(name)) {
            if (replaced) {
                ++letter.m_embeddedCount;
            } else {
                ++letter.m_attachedCount;
                id = QString();
            }
            letter.m_attachments.append(std::make_shared<const Attach>(attachment.file, id));
        }
        if (!id.isNull())
            idsByName.insert(name, id);
    }

    QString bodyHtml;
    for (const ProjectFile& project : projectFiles) {
        // A file that is not readable text goes out as it was stored.
        const QString text = project.decomp ? project.decomp->join(QString()) : QString();
        if (project.name == bodyName) {
            bodyHtml = text;
            continue;
        }
        // A project file with an id from the loop above counts as embedded, one without counts as
        // attached.
        const QByteArray bytes = project.decomp ? encodeProjectText(text) : project.original;
        const QString id = idsByName.value(project.name);
        if (!id.isNull())
            ++letter.m_embeddedCount;
        else
            ++letter.m_attachedCount;
        letter.m_attachments.append(std::make_shared<const Attach>(AttachedFile{project.name, bytes}, id));
    }
    letter.m_html = bodyHtml;
    letter.m_plainText = HtmlStrings::flattenHTML(bodyHtml);
}

void installLetterBodies()
{
    Letter::setRepresentationBuilder(std::make_shared<LetterBodyBuilder>());
}
