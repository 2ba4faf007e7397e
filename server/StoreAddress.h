#pragma once
// The --db argument: a postgresql:// (or postgres://) address picks PostgreSQL, anything else is
// a SQLite file path.
#include <memory>
#include <string>
#include <string_view>

#include "server/ScoreStore.h"

namespace scores {

bool IsPostgresAddress(std::string_view address);
// The address with any password replaced by "***", the only form that may be logged.
std::string RedactedAddress(std::string_view address);
// Throws StoreError (whose message holds no password) when the store cannot be opened.
std::unique_ptr<ScoreStore> OpenScoreStore(const std::string& address);

}  // namespace scores
