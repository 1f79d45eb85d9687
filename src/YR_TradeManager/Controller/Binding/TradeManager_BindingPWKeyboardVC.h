#pragma once
// The protection-password keyboard: a small panel over a 40 % black veil that takes six
// digits and opens the bound record it was given with them. It hands its caller the
// trader's password once, when it closes, or a null text when it closes any other way
// (closed, tapped outside, forgot the password, unbound everything, too many wrong
// entries). Wrong entries are counted by the binding model across presentations.
//
// Opening the record derives the protection password's slow hash, which would hold the
// window still for a good part of a second: it runs on a worker while the keyboard shows
// its loading indicator (as for a network wait) and keeps the six dots, taking no further
// entry. The answer comes back on the GUI thread and is dropped when the keyboard has
// gone meanwhile; nothing was shown for it, so nothing is counted.
//
// A record of the current form opens only with the secure store, which stays closed while
// the desktop keyring is locked. The keyboard then says so on its panel, asks the keyring
// when it appears and again at each entry (the trader may have unlocked it meanwhile),
// and checks an entry only once the store is open: an entry made while it stays closed
// is neither checked nor counted, and the trader is told to unlock the keyring.
#include "YR_TradeManager/Controller/Logon/TradeManager_LogonListVC.h"
#include "YR_TradeManager/Controller/TradeManagerBaseVC.h"
#include "YR_TradeManager/TradeManager_TraderRecords.h"

#include <functional>

namespace qorv {

class Button;
class Label;
class TradeManager_SixDotEntry;
class TextField;

class TradeManager_BindingPWKeyboardVC : public TradeManagerBaseVC, public TradeManager_ProtectionPasswordPrompt {
    Q_OBJECT
public:
    explicit TradeManager_BindingPWKeyboardVC(QWidget* parent = nullptr);

    std::shared_ptr<TradeManager_BindingTraderInfoVO> bindingTraderVO;
    std::function<void(const QString& tradePassword)> returnBindingPWBlock;
    void setBindingTraderVO(const std::shared_ptr<TradeManager_BindingTraderInfoVO>& record) override
    {
        bindingTraderVO = record;
    }
    void setReturnBindingPWBlock(std::function<void(const QString&)> block) override
    {
        returnBindingPWBlock = std::move(block);
    }

    QWidget* panel = nullptr;
    TradeManager_SixDotEntry* passwordView = nullptr;
    TextField* bindingPWTF() const;
    Button* closeButton = nullptr;
    Button* forgetButton = nullptr;
    Button* unbindingAllButton = nullptr;
    // Shown while the record cannot be opened because the keyring gives no key (locked, or
    // no keyring at all); gone as soon as the store opens.
    Label* keyringLockedLabel = nullptr;

    // The keyboard from the binding storyboard for the record, presented by the presenter
    // over the current context behind the veil; false when there is no presenter.
    static bool presentFor(const std::shared_ptr<TradeManager_BindingTraderInfoVO>& record, ViewController* presenter,
                           std::function<void(const QString& tradePassword)> returned);
    // The window's root screen, which presents the keyboard for most callers.
    static ViewController* windowRoot();

    // Opens the record with an entry, on a worker (see TradeManager_BindingModel::openRecord,
    // the default); tests put their own in place to hold it or to see where it runs.
    using RecordOpener =
        std::function<QString(const QString& user, const TradeManager_BindingTraderInfoVO& record, const QString& entry)>;
    RecordOpener recordOpener;
    // From the sixth character until the opened record's answer is back.
    bool isChecking() const { return checking_; }

    void closeBtnClick();
    void forgetPassword();
    void unbindingAll();
    // A tap on the veil around the panel.
    void event_();
    // The trader's password of the record, or null (the wrong entry is then counted and
    // told). `opened` is what opening the record with the entry gave (nil: it did not open).
    QString checkOutBindingPWD(const QString& entry, const QString& opened);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void entered(const QString& entry);
    void openOnWorker(const QString& entry);
    void keyringAnswered(const QString& entry);
    void opened(const QString& entry, const QString& tradePassword);
    // Shows or hides the locked line by the store as it is; true when it is closed.
    bool showStoreState();
    void tellStoreClosed();
    // Ends editing, dismisses without animation and answers the caller (once).
    void finish(const QString& tradePassword);
    void confirmRemoval(const char* messageKey);

    bool answered_ = false;
    bool checking_ = false;
};

} // namespace qorv
