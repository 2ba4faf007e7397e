#include "tests/server/PostgresCluster.h"

#include <fcntl.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

std::unique_ptr<PostgresCluster> shared;

// Debian keeps the server's programs out of PATH, one folder per version.
std::string FindBinFolder() {
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", ec)) {
        if (std::filesystem::exists(entry.path() / "bin/initdb")) found.push_back(entry.path());
    }
    if (found.empty()) {
        throw std::runtime_error(
            "PostgreSQL's initdb was not found under /usr/lib/postgresql (scripts/setup.sh "
            "installs the postgresql package)");
    }
    std::sort(found.begin(), found.end());
    return (found.back() / "bin").string();
}

int FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Starts `args` in `folder` as the "postgres" user when we are root (PostgreSQL refuses to run
// as root; the test's own folder may be closed to that user), output to `log`. Returns the pid.
pid_t Spawn(const std::vector<std::string>& args, const std::filesystem::path& folder,
            const std::string& log) {
    const passwd* user = geteuid() == 0 ? getpwnam("postgres") : nullptr;
    if (geteuid() == 0 && user == nullptr) {
        throw std::runtime_error("running as root and there is no postgres user to run as");
    }
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    if (user && (setgid(user->pw_gid) != 0 || setuid(user->pw_uid) != 0)) _exit(126);
    if (chdir(folder.c_str()) != 0) _exit(126);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

void Own(const std::filesystem::path& path) {
    const passwd* user = geteuid() == 0 ? getpwnam("postgres") : nullptr;
    if (user && chown(path.c_str(), user->pw_uid, user->pw_gid) != 0) {
        throw std::runtime_error("cannot hand " + path.string() + " to the postgres user");
    }
}

}  // namespace

PostgresCluster& PostgresCluster::Shared() {
    if (!shared) shared.reset(new PostgresCluster());
    return *shared;
}

void PostgresCluster::StopShared() {
    shared.reset();
}

PostgresCluster::PostgresCluster() : folder_(std::make_unique<TempFolder>()) {
    const std::string bin = FindBinFolder();
    const std::filesystem::path dir = folder_->Path();
    Own(dir);
    password_ = "pw-" + std::to_string(getpid()) + "-secret";
    const std::string pwfile = folder_->File("pwfile");
    std::ofstream(pwfile) << password_ << "\n";
    Own(pwfile);
    const std::string log = folder_->File("log");
    std::ofstream(log).close();
    Own(log);

    const pid_t init = Spawn(
        {bin + "/initdb", "-D", folder_->File("data"), "-U", "emberline", "--pwfile=" + pwfile,
         "-A", "scram-sha-256", "-E", "UTF8", "--no-sync", "--locale=C"},
        dir, log);
    int status = 0;
    waitpid(init, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("initdb failed:\n" + ReadAll(log));
    }
    port_ = FreePort();
    // fsync off: a throwaway cluster; a killed score server still loses nothing it acknowledged,
    // since the database's own process keeps every committed write.
    server_ = Spawn({bin + "/postgres", "-D", folder_->File("data"), "-p", std::to_string(port_),
                     "-k", dir.string(), "-c", "listen_addresses=127.0.0.1", "-c", "fsync=off",
                     "-c", "full_page_writes=off"},
                    dir, log);
    const std::string probe = Address("postgres");
    for (int i = 0; i < 300 && PQping(probe.c_str()) != PQPING_OK; ++i) {
        if (waitpid(server_, &status, WNOHANG) == server_) {
            server_ = -1;
            throw std::runtime_error("postgres stopped at start:\n" + ReadAll(log));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (PQping(probe.c_str()) != PQPING_OK) {
        throw std::runtime_error("postgres did not answer:\n" + ReadAll(log));
    }
}

PostgresCluster::~PostgresCluster() {
    if (server_ > 0) {
        kill(server_, SIGINT);  // fast shutdown
        int status = 0;
        waitpid(server_, &status, 0);
    }
}

std::string PostgresCluster::Address(const std::string& database) const {
    return "postgresql://emberline:" + password_ + "@127.0.0.1:" + std::to_string(port_) + "/" +
           database;
}

std::string PostgresCluster::CreateDatabase() {
    const std::string name = "scores" + std::to_string(++databases_);
    PGconn* conn = PQconnectdb(Address("postgres").c_str());
    PGresult* result = PQexec(conn, ("CREATE DATABASE " + name).c_str());
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    const std::string error = PQerrorMessage(conn);
    PQclear(result);
    PQfinish(conn);
    if (!ok) throw std::runtime_error("CREATE DATABASE failed: " + error);
    return Address(name);
}
