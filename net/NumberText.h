#pragma once

#include <QString>

// Numbers kept as text in the settings and typed into the settings forms, read the one way every
// account and option reads them.
namespace NumberText {

// Leading-digit parsing of a number stored as text: "587 " → 587, "-3x" → -3, "x" → fallback;
// clamped to the range of int.
int leadingInt(const QString& text, int fallback);
// A port as the port formatter lets it through (digits only): its value, 1,000,000 for more
// than six digits, or -1 when the text is empty or holds anything but digits.
qlonglong portNumber(const QString& digits);

} // namespace NumberText
