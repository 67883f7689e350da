#pragma once

// The import row store's types: ImportRow (one row's fields) and ImportRowList (the rows).
#include "import/ImportRowList.h"
