#pragma once
// The command line of emberline-scores.
#include <optional>
#include <string>
#include <vector>

#include "server/ScoreServer.h"

namespace scores {

struct ServerOptions {
    std::string db = "emberline-scores.db";
    std::string bind = "127.0.0.1";
    int port = 8080;
    ServerConfig config;
    bool help = false;
};

inline constexpr const char* kUsage =
    "usage: emberline-scores [--db FILE | --db postgresql://USER:PASSWORD@HOST:PORT/DB]\n"
    "                        [--bind ADDRESS] [--port N] [--no-rate-limit]\n"
    "  --db             a SQLite file (created on first start; default emberline-scores.db)\n"
    "                   or a PostgreSQL address\n"
    "  --bind           the address to listen on (default 127.0.0.1)\n"
    "  --port           the port (default 8080; 0 takes any free port)\n"
    "  --no-rate-limit  take any number of uploads from one address (load tests only)\n";

// nullopt with `error` set for a bad command line.
std::optional<ServerOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);

}  // namespace scores
