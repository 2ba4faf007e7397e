#include <gtest/gtest.h>

#include "server/StoreAddress.h"

namespace {

TEST(StoreAddressTest, PasswordsAreMaskedAndFilesShownAsTheyAre) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"scores.db", "scores.db"},
        {"/var/lib/postgresql://odd.db", "/var/lib/postgresql://odd.db"},
        {"postgresql://ember:s3cr%40t@db.example:5432/scores",
         "postgresql://ember:***@db.example:5432/scores"},
        {"postgres://ember:p@ss@db/scores", "postgres://ember:***@db/scores"},
        {"postgresql://ember@db/scores", "postgresql://ember@db/scores"},
        {"postgresql://db/scores?user=ember&password=hunter2&sslmode=require",
         "postgresql://db/scores?user=ember&password=***&sslmode=require"},
        {"postgresql://db:5432", "postgresql://db:5432"},
    };
    for (const auto& [address, shown] : cases) {
        EXPECT_EQ(scores::RedactedAddress(address), shown) << address;
    }
    EXPECT_TRUE(scores::IsPostgresAddress("postgresql://db/x"));
    EXPECT_FALSE(scores::IsPostgresAddress("/var/lib/postgresql://odd.db"));
}

}  // namespace
