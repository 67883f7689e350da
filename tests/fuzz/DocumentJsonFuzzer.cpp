// Feeds arbitrary bytes to the document's JSON reader (letterfall-cli create --from-json) and, when
// it accepts them, writes the document and its JSON form again: what it accepted must round-trip.
#include "compose/DocumentJson.h"
#include "model/DocumentContents.h"

#include <QGuiApplication>
#include <QJsonDocument>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QJsonObject json;
    QString error;
    if (!DocumentJson::parse(bytes, &json, &error)) {
        if (error.isEmpty())
            __builtin_trap(); // a refusal always says why
        return 0;
    }
    DocumentContents contents;
    if (!DocumentJson::fromJson(json, contents, &error)) {
        if (error.isEmpty())
            __builtin_trap();
        return 0;
    }
    // What was read is written as JSON and read back to the same document.
    const QJsonObject again = DocumentJson::toJson(contents);
    DocumentContents copy;
    if (!DocumentJson::fromJson(again, copy, &error) || DocumentJson::toJson(copy) != again)
        __builtin_trap();
    return 0;
}
