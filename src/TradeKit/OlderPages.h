#pragma once
// Whether a list that pages from the newest backwards may still hold older rows: its
// pull-up row offers "加载更多" only then (a bare mark otherwise, and before the first
// answer). A page asked below the oldest row held, or the newest page of an empty list,
// tells it: a full page may have more behind it, a shorter one was the last. A page of
// newer rows tells nothing about older ones; until an older page has spoken, a full page's
// worth of rows held (kept from an earlier visit) may have older ones beyond.
#include <QtGlobal>

namespace qorv {

class OlderPages {
public:
    explicit OlderPages(int pageSize) : pageSize_(pageSize) {}

    // A page arrived: whether it was asked for older rows (or was the newest page of an
    // empty list), how many rows it held, how many the list holds now.
    void pageArrived(bool olderPage, qsizetype pageRows, qsizetype heldRows);
    bool mayFollow() const { return mayFollow_; }

private:
    const int pageSize_;
    bool mayFollow_ = false;
    bool known_ = false;
};

} // namespace qorv
