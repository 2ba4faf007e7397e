/*
 * Gathers log lines under a mutex and writes them from one background thread, so callers of Line
 * do not wait for the file. The destructor sets stopping_, wakes the thread and joins it after a
 * last write.
 */
#include "server/BufferedLog.h"

#include <chrono>

namespace scores {

BufferedLog::BufferedLog(std::FILE* out) : out_(out), flusher_([this] { FlushLoop(); }) {}

BufferedLog::~BufferedLog() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    flusher_.join();
}

void BufferedLog::Line(const std::string& line) {
    bool full = false;
    {
        std::lock_guard lock(mutex_);
        buffer_ += line;
        buffer_ += '\n';
        full = buffer_.size() > kFlushAbove;
    }
    if (full) wake_.notify_one();
}

void BufferedLog::FlushLoop() {
    std::string pending;
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait_for(lock, std::chrono::milliseconds(100),
                       [this] { return stopping_ || buffer_.size() > kFlushAbove; });
        // WriteOut has emptied pending by now, so the swap leaves buffer_ empty.
        pending.swap(buffer_);
        // Read under the same lock as the swap, so lines added before stopping_ was set are in the
        // last write.
        const bool last = stopping_;
        lock.unlock();
        WriteOut(pending);
        if (last) return;
        lock.lock();
    }
}

void BufferedLog::WriteOut(std::string& pending) {
    if (pending.empty()) return;
    std::fwrite(pending.data(), 1, pending.size(), out_);
    std::fflush(out_);
    pending.clear();
}

}  // namespace scores
