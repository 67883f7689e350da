#pragma once

// What a merge does with each address: add it, add or re-enable it, disable it, or remove it.
enum class ImportOperation { Import, Subscribe, Unsubscribe, Remove };
