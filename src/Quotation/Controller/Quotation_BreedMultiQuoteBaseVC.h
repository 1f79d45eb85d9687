#pragma once
// A breed page: the quote list of one breed of the container's market. It is a quote list
// page whose rows follow the server's count (the breed policy of the row list), asks
// while visible on a GUI-thread timer on the clock (first 3 s after showing, then every
// refresh interval) or, below an interval of 1 s, once with the server pushing after each
// request (SetPage 0); hidden, it sends SetPage -100. The end of a vertical scroll asks
// nothing: the next firing asks for the new window whole.
#include "Quotation/Controller/Quotation_MultiQuoteBaseVC.h"

namespace qorv {

class Quotation_ClockTimer;

class Quotation_BreedMultiQuoteBaseVC : public Quotation_MultiQuoteBaseVC {
    Q_OBJECT
public:
    static constexpr qint64 kFirstFiringMs = 3000;
    // The page of a trade type's breed list ("1" issue, "3" quote, any other time-bargain).
    explicit Quotation_BreedMultiQuoteBaseVC(const QString& tradeModeID, QWidget* parent = nullptr);
    ~Quotation_BreedMultiQuoteBaseVC() override;
    // The page's class name for a trade type.
    static QString identifierFor(const QString& tradeModeID);

    qint64 breedID() const { return breedID_; }
    void setBreedID(qint64 breedID);
    bool isVisiable() const { return visible_; }
    void setVisiable(bool visible);
    // The latest Sort reply of the memory data, merged.
    void makeDisplayData();
    // The refresh button: the window asked for whole.
    void refreshData();
    void requestMultiQuote();
    void askForDataOnTimer() override { requestMultiQuote(); }
    void scrollViewDidEndScrolling() override { endVerticalScroll(); }
    bool isTimerRunning() const;

private:
    void startLoopRequest();
    void stopLoopRequest();

    qint64 breedID_ = -1;
    bool visible_ = false;
    qint64 askDataTimeSpace_ = 0;
    Quotation_ClockTimer* timer_;
};

} // namespace qorv
