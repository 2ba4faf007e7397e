#pragma once
// The server's log on stderr, one line per request. Lines gather in memory and are written out
// together every 100 ms (and when much has gathered, and on the way out), so a busy server makes
// one write for many requests instead of one each.
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

namespace scores {

class BufferedLog {
  public:
    explicit BufferedLog(std::FILE* out);
    ~BufferedLog();  // writes what is left
    BufferedLog(const BufferedLog&) = delete;
    BufferedLog& operator=(const BufferedLog&) = delete;

    void Line(const std::string& line);

  private:
    void FlushLoop();
    void WriteOut(std::string& pending);

    static constexpr size_t kFlushAbove = 64 * 1024;

    std::FILE* out_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string buffer_;
    bool stopping_ = false;
    std::thread flusher_;
};

}  // namespace scores
