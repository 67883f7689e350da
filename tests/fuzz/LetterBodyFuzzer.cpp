// Feeds arbitrary bytes to the letter body reader and, when it accepts them, derives the
// letter's plain text, HTML and attachments for each letter type, and puts personal attachment
// rules in and takes them out again. Nothing may crash or read outside the given bytes.
#include "compose/LetterBodyBuilder.h"
#include "compose/LetterBodyCodec.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    QStringList rules;
    const std::unique_ptr<QTextDocument> document = LetterBodyCodec::read(body, &error, &rules);
    if (!document) {
        if (error.isEmpty())
            __builtin_trap(); // a refusal always says why
        return 0;
    }
    // Rules put in are the rules read back; a body that cannot keep them stays as it was.
    const QStringList replaced = {QStringLiteral("invoices/{MEMBERNO}.pdf")};
    const QByteArray withRules = LetterBodyCodec::withPersonalAttachmentPatterns(body, replaced);
    if (withRules != body) {
        if (LetterBodyCodec::personalAttachmentPatterns(withRules) != replaced || !LetterBodyCodec::read(withRules))
            __builtin_trap();
        // Taking them out again either leaves none or, when GMime cannot write the body back as
        // it read it, leaves the body as it was (the editor then writes it anew from its text).
        const QByteArray without = LetterBodyCodec::withPersonalAttachmentPatterns(withRules, {});
        if (without != withRules && !LetterBodyCodec::personalAttachmentPatterns(without).isEmpty())
            __builtin_trap();
    }
    size_t total = 0;
    for (const char type : {Letter::TypePlainText, Letter::TypeRichText, Letter::TypeHtmlProject}) {
        const auto letter = LetterBodyBuilder::compose(type, *document);
        total += size_t(letter->plainText().size() + letter->html().size());
        for (const AttachPtr& attach : letter->attachments())
            total += size_t(attach->attachment().contents.size());
        if (letter->embeddedCount() + letter->attachedCount() != quint32(letter->attachments().size()))
            __builtin_trap();
    }
    return total == size_t(-1) ? 1 : 0;
}
