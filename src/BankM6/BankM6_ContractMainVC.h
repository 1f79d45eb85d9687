#pragma once
// The contract frame of the bank card's key 1: three tabs (sign a further bank, cancel a
// signed one, choose the main bank) under a bar of titles. A page is made the first time
// its tab is shown and kept; the sign and cancel pages are rebuilt from the session's
// bank catalogue each time they are shown (no query), the main-bank page asks its server
// itself whenever it appears. Tapping the tab shown already changes nothing.
//
// The frame alone reloads the catalogue (updateDataSource, after a signing or a cancel
// and on return from a bank's page); a refused or failed reload keeps the catalogue, so
// the pages keep their choices. Once a reload has landed every page made so far is
// rebuilt, in tab order, after the reply's handler has returned.
//
// BankM6_ContractWebVC is the bank's own page a contract reply sends the trader to; a
// page that pushed it refreshes the catalogue when it shows again.
#include "BankKit/BankKit_BaseVC.h"
#include "BankKit/BankKit_WebVC.h"
#include "TradeKit/TitleTabFrameVC.h"

#include <QPointer>

namespace qorv {

class BankM6_ContractMainVC;
class ViewController;

// What a page of the contract frame offers the frame, and the bank page hand-off that
// the sign and cancel pages share.
class BankM6_ContractPage {
public:
    virtual ~BankM6_ContractPage() = default;
    // Rebuild from the session's current catalogue and clear the inputs.
    virtual void changePageWithLastestDatasource() = 0;

    QPointer<BankM6_ContractMainVC> weakContractMainVC;
    bool isBackFromBankWebPage = false;

protected:
    // A contract reply's bank page titled with bankName, for the kit to push on the
    // navigation the frame is in.
    static ViewController* bankWebPage(const QString& bankName, const QString& address);
    // What a signing or cancelling the server took tells: the bank's page when address is
    // not nil (page, while it lives, reloads on coming back), else message, whose button
    // has the frame reload.
    template <typename Page>
    static BankKit_BaseVC::MovementSuccess contractTold(const QPointer<Page>& page, const QString& message,
                                                       const QString& bankName, const QString& address)
    {
        BankKit_BaseVC::MovementSuccess success;
        success.message = message;
        success.confirmed = [page] {
            if (page) page->askFrameToUpdate();
        };
        if (!address.isNull())
            success.page = [page, bankName, address] {
                if (page) page->isBackFromBankWebPage = true;
                return bankWebPage(bankName, address);
            };
        return success;
    }
    // On the page's next appearance after its bank page: the frame reloads the catalogue.
    void refreshIfBackFromBankWebPage();
    // The frame's reload (after a success alert's confirm).
    void askFrameToUpdate();
};

class BankM6_ContractMainVC : public TitleTabFrameVC {
    Q_OBJECT
public:
    enum PageNumber { SignPage = 1, CancelPage = 2, MainBankPage = 3 };
    static QList<Page> tabs();

    explicit BankM6_ContractMainVC(QWidget* parent = nullptr);

    // 0 until the first tab is shown, then 1 (sign), 2 (cancel) or 3 (main bank).
    qint64 currentPageNumber() const { return currentPage() + 1; }
    // The tap on a title by page number (1 to 3).
    void buttonPageTitleClicked(int pageNumber) { buttonTitleClicked(pageNumber - 1); }
    void moveToSignPage() { buttonPageTitleClicked(SignPage); }
    // Reloads the catalogue; false when nothing went out (no channel).
    bool updateDataSource();
    bool queryBankInfo() { return updateDataSource(); }

    ViewController* contractSignVC() const { return pageController(0); }
    ViewController* contractCancelVC() const { return pageController(1); }
    ViewController* setMainBankVC() const { return pageController(2); }

protected:
    ViewController* makePage(int index) override;
    void pageShown(int index) override;
};

class BankM6_ContractWebVC : public BankKit_WebVC {
    Q_OBJECT
public:
    explicit BankM6_ContractWebVC(QWidget* parent = nullptr);
};

} // namespace qorv
