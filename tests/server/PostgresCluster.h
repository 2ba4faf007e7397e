#pragma once
// A throwaway PostgreSQL cluster for the tests: initdb into a temporary folder, the server on a
// free port of 127.0.0.1 with a password, run as a user other than root (the "postgres" user when
// the tests run as root), stopped and removed when the test program ends. One per test program;
// each test gets a database of its own.
#include <sys/types.h>

#include <memory>
#include <string>

#include "tests/server/TempFolder.h"

class PostgresCluster {
  public:
    // Starts the cluster on first use; a failure to start is a test failure with initdb's or the
    // server's own words.
    static PostgresCluster& Shared();
    static void StopShared();

    ~PostgresCluster();
    // A new, empty database: its postgresql:// address (password included).
    std::string CreateDatabase();
    const std::string& Password() const { return password_; }

  private:
    PostgresCluster();
    std::string Address(const std::string& database) const;

    std::unique_ptr<TempFolder> folder_;
    std::string password_;
    int port_ = 0;
    pid_t server_ = -1;
    int databases_ = 0;
};
