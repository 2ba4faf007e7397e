#pragma once
// Conditions under which a profile file cannot be written, made for real: another program's
// lock, a full disk, and a process without the right to write.
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

// Another program holding the write lock.
class WriteLock {
  public:
    explicit WriteLock(const std::string& path) {
        sqlite3_open(path.c_str(), &db_);
        ok_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~WriteLock() { sqlite3_close(db_); }
    bool Held() const { return ok_; }
    void Release() { sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr); }

  private:
    sqlite3* db_ = nullptr;
    bool ok_ = false;
};

// Files of this process cannot grow past their present size, as on a full disk.
class FullDisk {
  public:
    explicit FullDisk(rlim_t size) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit full = old_;
        full.rlim_cur = size;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { Free(); }
    void Free() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit old_{};
    sighandler_t oldHandler_ = SIG_DFL;
};

// Runs `body` in a child process that, when the tests run as root (who may write anything),
// gives up root for an ordinary user, so that file permissions hold. `owned` (a folder and what
// is in it) is handed to that user first. Returns what `body` returned, or a line saying the child
// failed.
inline std::string AsPlainUser(const std::string& owned, const std::function<std::string()>& body) {
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0) {
        std::error_code ec;
        if (chown(owned.c_str(), kNobody, kNobody) != 0) return "cannot chown";
        for (const auto& entry : std::filesystem::directory_iterator(owned, ec))
            if (chown(entry.path().c_str(), kNobody, kNobody) != 0) return "cannot chown";
    }
    int fds[2];
    if (pipe(fds) != 0) return "cannot make a pipe";
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(3);
        std::string told = body();
        ssize_t written = write(fds[1], told.data(), told.size());
        _exit(written == static_cast<ssize_t>(told.size()) ? 0 : 4);
    }
    close(fds[1]);
    std::string told;
    char buffer[512];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) told.append(buffer, n);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return told + " (child ended with status " + std::to_string(status) + ")";
    return told;
}
