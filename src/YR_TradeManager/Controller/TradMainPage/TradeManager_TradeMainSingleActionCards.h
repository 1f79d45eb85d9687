#pragma once
// The cards whose buttons differ only in the module entry they call and the function key
// they pass: time-bargain (both generations), turn-date, the M3 bank, quote (both
// generations) and react. Each button's tag selects the page the module opens, and each
// button is captioned with the title of that page, so a caption never promises a page the
// key does not open.
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainCardView.h"

#include <QList>

namespace qorv {

// Time-bargain M3 and turn-date: the main button and the delay buttons both pass their
// tag unchanged (the module opens its delivery-declaration frame at tag minus 5).
class TradeManager_TradeMainM3TradeCard : public TradeManager_TradeMainCardView {
    Q_OBJECT
public:
    void pexOrbilTunAdButtonClick(Button* sender);

protected:
    void mainButtonClick(Button* sender);
    // mainPages: caption keys of the main frame's pages, tagged from 0; delayPages: those of
    // the delivery-declaration frame's pages, tagged from 5.
    TradeManager_TradeMainM3TradeCard(const char* className, const char* titleKey, const char* imageName,
                                      const char* tradeMode, const char* entryClass,
                                      const QList<const char*>& mainPages, const QList<const char*>& delayPages,
                                      QWidget* parent);

private:
    void open(Button* sender, bool delay);
    const char* tradeMode_;
    const char* entryClass_;
};

class TradeManager_TradeMainTimeBargainView : public TradeManager_TradeMainM3TradeCard {
    Q_OBJECT
public:
    explicit TradeManager_TradeMainTimeBargainView(QWidget* parent = nullptr);
    void timeBargainButtonClick(Button* sender) { mainButtonClick(sender); }
};

class TradeManager_TradeMainTurndateView : public TradeManager_TradeMainM3TradeCard {
    Q_OBJECT
public:
    explicit TradeManager_TradeMainTurndateView(QWidget* parent = nullptr);
    void turnDateButtonClick(Button* sender) { mainButtonClick(sender); }
};

// The M6 frame takes the trader's name on its main button; its settlement buttons carry
// tags from 5 up and the card subtracts 5 to name the frame's first page.
class TradeManager_TradeMainTimeBargainM6View : public TradeManager_TradeMainCardView {
    Q_OBJECT
public:
    explicit TradeManager_TradeMainTimeBargainM6View(QWidget* parent = nullptr);
    void timeBargainButtonClick(Button* sender);
    void pexOrbilTunAdButtonClick(Button* sender);
};

// The funds-password button shows no indicator and leaves the card usable while it runs.
class TradeManager_TradeMainBankView : public TradeManager_TradeMainCardView {
    Q_OBJECT
public:
    explicit TradeManager_TradeMainBankView(QWidget* parent = nullptr);
    void bankButtonClick(Button* sender);
    void changPasswordButtonClick(Button* sender);
};

// Quote M3, quote M6 and react M6: one action; the key is the tag for tags 1 to 4 and 0
// for any other.
class TradeManager_TradeMainQuoteStyleCard : public TradeManager_TradeMainCardView {
    Q_OBJECT
public:
    void quoteMainbuttonClick(Button* sender);
    static qint64 getE_QuoteFunctionKeyByCode(qint64 code);

protected:
    // tabs: caption keys of the module's five tabs, tagged from 0 (tag 0 opens the first tab).
    TradeManager_TradeMainQuoteStyleCard(const char* className, const char* titleKey, const char* imageName,
                                         const char* tradeMode, const char* entryClass, bool namesTrader,
                                         const QList<const char*>& tabs, QWidget* parent);

private:
    const char* tradeMode_;
    const char* entryClass_;
    bool namesTrader_;
};

class TradeManager_TradeMainQuoteView : public TradeManager_TradeMainQuoteStyleCard {
    Q_OBJECT
public:
    explicit TradeManager_TradeMainQuoteView(QWidget* parent = nullptr);
};

class TradeManager_TradeMainQuoteM6View : public TradeManager_TradeMainQuoteStyleCard {
    Q_OBJECT
public:
    explicit TradeManager_TradeMainQuoteM6View(QWidget* parent = nullptr);
};

class TradeManager_TradeMainReactM6View : public TradeManager_TradeMainQuoteStyleCard {
    Q_OBJECT
public:
    explicit TradeManager_TradeMainReactM6View(QWidget* parent = nullptr);
};

} // namespace qorv
