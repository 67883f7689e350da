/*
 * Packs a name and an address into one malloc'd, reference-counted block. The block is a 16-byte
 * header (count, two sizes, flags) followed by the name's characters and then the address's. Each
 * character takes one byte when both texts fit Latin-1, and two bytes otherwise. The public
 * constructor takes any string views and decodes UTF-8 first, while fromLittleEndianUtf16 fills a
 * block straight from the document file's bytes. Copies bump the atomic count, Block::release
 * frees the memory when the count drops to zero, and the view accessors point into the block, so a
 * view stays valid only while some handle holds that block.
 */
#include "model/NameAndAddress.h"

#include <QAtomicInt>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

struct NameAndAddress::Block
{
    // Wide selects two bytes a character for both texts at once; the two null flags tell a null
    // text from an empty one, since both have size 0.
    enum Flag : quint8 { Wide = 1, NameNull = 2, AddressNull = 4 };
    static constexpr size_t headerSize = 16;

    QAtomicInt ref;
    quint32 nameSize;
    quint32 addressSize;
    quint8 flags;

    // The name's characters, then the address's, right after the header.
    char* text() { return reinterpret_cast<char*>(this) + headerSize; }
    const char* text() const { return reinterpret_cast<const char*>(this) + headerSize; }
    bool wide() const { return flags & Wide; }
    size_t charSize() const { return wide() ? 2 : 1; }
    // The address starts after the name's characters: with name "Ann" stored wide it begins 6
    // bytes past the header. The 16-byte header keeps wide text 2-byte aligned for char16_t
    // access.
    const char* addressText() const { return text() + nameSize * charSize(); }

    static Block* make(qsizetype nameSize, bool nameNull, qsizetype addressSize, bool addressNull, bool wide)
    {
        static_assert(sizeof(Block) <= headerSize);
        const size_t bytes = headerSize + size_t(nameSize + addressSize) * (wide ? 2 : 1);
        void* memory = std::malloc(bytes);
        if (!memory)
            throw std::bad_alloc();
        // Placement-new over the malloc'd memory starts the count at 1 for the handle that
        // receives the block; release pairs the destructor call with free rather than delete.
        return new (memory)
            Block{QAtomicInt(1), quint32(nameSize), quint32(addressSize),
                  quint8((wide ? Wide : 0) | (nameNull ? NameNull : 0) | (addressNull ? AddressNull : 0))};
    }

    static void release(Block* block)
    {
        // Only the handle that drops the count to zero destroys and frees the block; a null block,
        // meaning both texts are null, is ignored.
        if (block && !block->ref.deref()) {
            block->~Block();
            std::free(block);
        }
    }
};

namespace {

bool isUtf8(QAnyStringView view)
{
    // Only UTF-8 needs decoding; Latin-1 and UTF-16 views are stored directly.
    return view.visit([](auto text) { return std::is_same_v<decltype(text), QUtf8StringView>; });
}

// A Latin-1 or UTF-16 view whose every character is Latin-1.
bool fitsLatin1(QAnyStringView view)
{
    // A Latin-1 view always fits; a UTF-16 view fits when every unit is below 256.
    return view.visit([](auto text) {
        if constexpr (std::is_same_v<decltype(text), QStringView>)
            return QtPrivate::isLatin1(text);
        return true;
    });
}

// Writes a Latin-1 or UTF-16 view at to, one or two bytes a character (every character of the
// view fits when one).
void write(char* to, QAnyStringView view, bool wide)
{
    view.visit([&](auto text) {
        using View = decltype(text);
        if constexpr (std::is_same_v<View, QLatin1StringView>) {
            const auto* from = reinterpret_cast<const uchar*>(text.data());
            // Narrow Latin-1 is a plain byte copy; wide storage widens each byte to one UTF-16
            // unit.
            if (!wide) {
                std::copy_n(from, text.size(), to);
                return;
            }
            auto* out = reinterpret_cast<char16_t*>(to);
            for (qsizetype i = 0; i < text.size(); ++i)
                out[i] = from[i];
        } else if constexpr (std::is_same_v<View, QStringView>) {
            const char16_t* from = text.utf16();
            if (wide) {
                std::copy_n(from, text.size(), reinterpret_cast<char16_t*>(to));
                return;
            }
            // Narrowing keeps each unit's low byte, which loses nothing because wide is false only
            // when every unit is below 256.
            for (qsizetype i = 0; i < text.size(); ++i)
                to[i] = char(from[i]);
        }
    });
}

// A text of the document file: code units of UTF-16 little-endian at bytes.
bool fitsLatin1(const unsigned char* bytes, qsizetype units)
{
    for (qsizetype i = 0; i < units; ++i) {
        // The odd byte of each little-endian unit is its high byte: U+00E9 is E9 00 and fits,
        // while U+20AC is AC 20 and does not.
        if (bytes[2 * i + 1] != 0)
            return false;
    }
    return true;
}

void writeLittleEndian(char* to, const unsigned char* bytes, qsizetype units, bool wide)
{
    // This also covers a null text: its count was clamped to 0, so its pointer is never read.
    if (units <= 0)
        return;
    if (!wide) {
        for (qsizetype i = 0; i < units; ++i)
            to[i] = char(bytes[2 * i]);
    } else if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        // On a little-endian host the file's bytes already have the in-memory form, and memcpy
        // copies them from any alignment.
        std::memcpy(to, bytes, size_t(units) * 2);
    } else {
        auto* out = reinterpret_cast<char16_t*>(to);
        for (qsizetype i = 0; i < units; ++i)
            out[i] = qFromLittleEndian<quint16>(bytes + 2 * i);
    }
}

QAnyStringView viewOf(const char* text, qsizetype size, bool wide)
{
    if (wide)
        return QStringView(reinterpret_cast<const char16_t*>(text), size);
    return QLatin1StringView(text, size);
}

} // namespace

QString NameAndAddress::toString(QAnyStringView view)
{
    return view.isNull() ? QString() : view.toString();
}

NameAndAddress::NameAndAddress(QAnyStringView name, QAnyStringView address)
{
    // Decoding into QStrings and constructing again turns both views into UTF-16, so the second
    // pass does not come back here.
    if (isUtf8(name) || isUtf8(address)) {
        const QString decodedName = toString(name);
        const QString decodedAddress = toString(address);
        *this = NameAndAddress(QAnyStringView(decodedName), QAnyStringView(decodedAddress));
        return;
    }
    // When both views are null, m_block stays null, which nameIsNull and addressIsNull read as two
    // null texts.
    if (name.isNull() && address.isNull())
        return;
    const bool wide = !fitsLatin1(name) || !fitsLatin1(address);
    m_block = Block::make(name.size(), name.isNull(), address.size(), address.isNull(), wide);
    write(m_block->text(), name, wide);
    // The address goes right after the name's characters, at the offset Block::addressText
    // computes.
    write(m_block->text() + name.size() * m_block->charSize(), address, wide);
}

NameAndAddress NameAndAddress::fromLittleEndianUtf16(const unsigned char* name, qsizetype nameUnits,
                                                     const unsigned char* address, qsizetype addressUnits)
{
    // A negative count is clamped to size 0 and sets that text's null flag; only when both counts
    // are negative is no block made.
    if (nameUnits < 0 && addressUnits < 0)
        return {};
    const qsizetype nameSize = std::max<qsizetype>(nameUnits, 0);
    const qsizetype addressSize = std::max<qsizetype>(addressUnits, 0);
    const bool wide = !fitsLatin1(name, nameSize) || !fitsLatin1(address, addressSize);
    Block* block = Block::make(nameSize, nameUnits < 0, addressSize, addressUnits < 0, wide);
    writeLittleEndian(block->text(), name, nameSize, wide);
    writeLittleEndian(block->text() + nameSize * block->charSize(), address, addressSize, wide);
    return NameAndAddress(block);
}

NameAndAddress::NameAndAddress(const NameAndAddress& other) noexcept : m_block(other.m_block)
{
    if (m_block)
        m_block->ref.ref();
}

NameAndAddress& NameAndAddress::operator=(const NameAndAddress& other) noexcept
{
    // Taking the new reference before releasing the old one keeps self-assignment from freeing the
    // shared block.
    if (other.m_block)
        other.m_block->ref.ref();
    Block::release(std::exchange(m_block, other.m_block));
    return *this;
}

NameAndAddress& NameAndAddress::operator=(NameAndAddress&& other) noexcept
{
    if (this != &other)
        Block::release(std::exchange(m_block, std::exchange(other.m_block, nullptr)));
    return *this;
}

NameAndAddress::~NameAndAddress()
{
    Block::release(m_block);
}

QString NameAndAddress::name() const
{
    return toString(nameView());
}

QString NameAndAddress::address() const
{
    return toString(addressView());
}

QAnyStringView NameAndAddress::nameView() const
{
    if (nameIsNull())
        return {};
    // The view points into the block, not into a copy.
    return viewOf(m_block->text(), m_block->nameSize, m_block->wide());
}

QAnyStringView NameAndAddress::addressView() const
{
    if (addressIsNull())
        return {};
    return viewOf(m_block->addressText(), m_block->addressSize, m_block->wide());
}

bool NameAndAddress::nameIsNull() const
{
    return !m_block || (m_block->flags & Block::NameNull);
}

bool NameAndAddress::addressIsNull() const
{
    return !m_block || (m_block->flags & Block::AddressNull);
}
