#pragma once
// The real emberline-scores program, started with --port 0 and its log in a file; the port is
// read from its first log line.
#include <sys/types.h>

#include <string>
#include <vector>

class ServerProcess {
  public:
    ServerProcess(const std::vector<std::string>& args, const std::string& logPath);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // 0 when the program never said where it listens.
    int Port() const { return port_; }
    void Signal(int signal) const;
    // Waits up to `seconds`: the exit status, 128 + the signal that ended it, or -1 still running.
    int Wait(double seconds);
    std::string Log() const;

  private:
    pid_t pid_ = -1;
    int port_ = 0;
    int exitStatus_ = -1;
    std::string logPath_;
};
