#pragma once
// Runs the game (or this benchmark itself) as a child process, the way a player's launch or a CI
// job runs it: the time to each line it prints, its CPU time and its peak memory.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct ChildRun {
    int status = -1;        // exit status, or -1 when it did not exit normally
    double seconds = 0;     // wall time from the start to its exit
    double cpuSeconds = 0;  // user + system
    long peakKiB = 0;       // its largest resident size
    std::vector<std::pair<double, std::string>> lines;  // each line on stdout, with its time
};

class ChildProcess {
  public:
    // The resident size the process has reached so far ("VmHWM"), or 0.
    static long PeakKiB(pid_t pid) {
        std::ifstream in("/proc/" + std::to_string(pid) + "/status");
        std::string key;
        long value = 0;
        while (in >> key) {
            if (key == "VmHWM:" && in >> value) return value;
            in.ignore(1 << 12, '\n');
        }
        return 0;
    }

    // Runs argv with the extra environment entries ("NAME=value"; "NAME=" unsets NAME).
    // onLine sees every stdout line as it arrives, with the seconds since the start.
    static ChildRun Run(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                        const std::function<void(pid_t, double, const std::string&)>& onLine = {}) {
        ChildRun out;
        int fds[2];
        if (pipe(fds) != 0) return out;
        auto began = std::chrono::steady_clock::now();
        pid_t pid = fork();
        if (pid == 0) {
            dup2(fds[1], 1);
            close(fds[0]);
            close(fds[1]);
            int devnull = open("/dev/null", O_WRONLY);
            if (devnull >= 0) dup2(devnull, 2);
            for (const std::string& e : env) {
                std::size_t eq = e.find('=');
                std::string name = e.substr(0, eq), value = e.substr(eq + 1);
                if (value.empty())
                    unsetenv(name.c_str());
                else
                    setenv(name.c_str(), value.c_str(), 1);
            }
            std::vector<char*> args;
            for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            execv(args[0], args.data());
            _exit(127);
        }
        close(fds[1]);
        FILE* in = fdopen(fds[0], "r");
        char* line = nullptr;
        std::size_t cap = 0;
        ssize_t n;
        while (in && (n = getline(&line, &cap, in)) > 0) {
            double t = Since(began);
            std::string text(line, static_cast<std::size_t>(n));
            if (!text.empty() && text.back() == '\n') text.pop_back();
            if (onLine) onLine(pid, t, text);
            out.lines.emplace_back(t, std::move(text));
        }
        std::free(line);
        if (in) fclose(in);
        int status = 0;
        struct rusage use {};
        wait4(pid, &status, 0, &use);
        out.seconds = Since(began);
        out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        out.cpuSeconds = Seconds(use.ru_utime) + Seconds(use.ru_stime);
        out.peakKiB = use.ru_maxrss;
        return out;
    }

    // The time of the first line that is exactly `text`, or -1.
    static double TimeOf(const ChildRun& run, const std::string& text) {
        for (const auto& [t, l] : run.lines)
            if (l == text) return t;
        return -1;
    }

  private:
    static double Since(std::chrono::steady_clock::time_point t) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
    }
    static double Seconds(const timeval& tv) {
        return static_cast<double>(tv.tv_sec) + static_cast<double>(tv.tv_usec) * 1e-6;
    }
};
