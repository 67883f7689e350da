#pragma once

#include <QString>

// The system's own words for an errno value, for error messages that name what went wrong.
QString systemErrorString(int errnoValue);
