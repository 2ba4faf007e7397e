#pragma once
// The book panel as the run driver sees it: the run driver shows the panel and hands it the
// book's kind; the panel sets the run driver's playerInItemView when it closes.
#include <cstdint>

class BookPanel {
  public:
    virtual ~BookPanel() = default;
    virtual void InvokeBookUI(int32_t bookTypeStats) = 0;
};
