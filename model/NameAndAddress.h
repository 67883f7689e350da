#pragma once

#include <QAnyStringView>
#include <QString>

#include <utility>

// A recipient's name and address in one heap block. A large document holds hundreds of
// thousands of recipients, and two QStrings cost a heap block each (a 16-byte header, UTF-16
// text, the allocator's rounding); here the two texts share one block with a 16-byte header,
// one byte a character when every character of both is Latin-1 (most names and all plain
// addresses), two otherwise. A null and an empty text stay apart. The block never changes once
// made: setting a text makes a new one, and copies share it (the count is atomic, so a copy
// may go to another thread), which also makes the handle one pointer wide.
class NameAndAddress
{
public:
    NameAndAddress() noexcept = default;
    // Null views give null texts. UTF-8 views are decoded first.
    NameAndAddress(QAnyStringView name, QAnyStringView address);
    NameAndAddress(const NameAndAddress& other) noexcept;
    NameAndAddress(NameAndAddress&& other) noexcept : m_block(std::exchange(other.m_block, nullptr)) {}
    NameAndAddress& operator=(const NameAndAddress& other) noexcept;
    NameAndAddress& operator=(NameAndAddress&& other) noexcept;
    ~NameAndAddress();

    // From the document file's UTF-16 little-endian bytes (any alignment); a count of -1 is a
    // null text.
    static NameAndAddress fromLittleEndianUtf16(const unsigned char* name, qsizetype nameUnits,
                                                const unsigned char* address, qsizetype addressUnits);

    QString name() const;
    QString address() const;
    // The texts in place, Latin-1 or UTF-16; valid while this handle or a copy holds the block.
    QAnyStringView nameView() const;
    QAnyStringView addressView() const;
    bool nameIsNull() const;
    bool addressIsNull() const;

    NameAndAddress withName(QAnyStringView name) const { return NameAndAddress(name, addressView()); }
    NameAndAddress withAddress(QAnyStringView address) const { return NameAndAddress(nameView(), address); }

private:
    struct Block;

    explicit NameAndAddress(Block* block) : m_block(block) {}
    static QString toString(QAnyStringView view);

    Block* m_block = nullptr; // null: both texts null
};
Q_DECLARE_TYPEINFO(NameAndAddress, Q_RELOCATABLE_TYPE);
