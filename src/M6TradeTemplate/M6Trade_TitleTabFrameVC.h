#pragma once
// The M6 template's title-tab frames: the trade kit's frame over the profile's page tables.
#include "M6TradeTemplate/M6Trade_BaseVC.h"
#include "TradeKit/TitleTabFrameVC.h"

namespace qorv {

class M6Trade_TitleTabFrameVC : public TitleTabFrameVC {
    Q_OBJECT
public:
    M6Trade_TitleTabFrameVC(M6TradeProfile profile, const QList<M6TradeProfile::Page>& pages,
                            QString changePageNotification, QWidget* parent = nullptr,
                            PageMaking making = PageMaking::AtFirstShowing);

    const M6TradeProfile& profile() const { return profile_; }
    static QList<Page> pagesOf(const QList<M6TradeProfile::Page>& pages);

private:
    const M6TradeProfile profile_;
};

// The main trade frame of an M6 trade module: buy, sell, withdraw, holdings and query, or
// the pages the module's session allows (made when the session is set up, so a frame
// shows the market it was opened on).
class M6Trade_MainFrameVC : public M6Trade_TitleTabFrameVC {
    Q_OBJECT
public:
    explicit M6Trade_MainFrameVC(M6TradeProfile profile, QWidget* parent = nullptr);
};

// The delivery-declaration frame.
class M6Trade_SettlementDeclarationFrameVC : public M6Trade_TitleTabFrameVC {
    Q_OBJECT
public:
    explicit M6Trade_SettlementDeclarationFrameVC(M6TradeProfile profile, QWidget* parent = nullptr);
};

} // namespace qorv
