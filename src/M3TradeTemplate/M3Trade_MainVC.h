#pragma once
// The M3 template's frames: the trade kit's title-tab frame over the profile's page
// tables. Every page is made when the frame loads, so each page listens to the module's
// notifications from then on, whichever is shown; a page whose screen is not in the client
// yet shows a placeholder naming it.
#include "M3TradeTemplate/M3TradeProfile.h"
#include "TradeKit/TitleTabFrameVC.h"

namespace qorv {

class M3Trade_MainVC : public TitleTabFrameVC {
    Q_OBJECT
public:
    M3Trade_MainVC(M3TradeProfile profile, const QList<M3TradeProfile::Page>& pages, QString changePageNotification,
                   QWidget* parent = nullptr);

    const M3TradeProfile& profile() const { return profile_; }

private:
    const M3TradeProfile profile_;
};

// The main trade frame: buy, sell, withdraw, condition orders and queries; a holdings
// screen of the same module switches it to the buy or sell page.
// A listing market's frame takes its pages from the module's session when it is made
// (M3TradeProfile::mainPagesFor), and maps the page a change request asks for to its own
// (changePageFor).
class M3Trade_MainTradeVC : public M3Trade_MainVC {
    Q_OBJECT
public:
    explicit M3Trade_MainTradeVC(M3TradeProfile profile, QWidget* parent = nullptr);

protected:
    void viewDidLoad() override;

private:
    // The page a change request for page `asked` shows in this session's frame.
    qint64 pageForChangeRequest(qint64 asked) const;
};

// The delivery-declaration frame.
class M3Trade_MainQueryVC : public M3Trade_MainVC {
    Q_OBJECT
public:
    explicit M3Trade_MainQueryVC(M3TradeProfile profile, QWidget* parent = nullptr);
};

} // namespace qorv
