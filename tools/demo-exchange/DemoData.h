#pragma once
// Everything the demo exchange knows about its pretend trading centre, in one place:
// the market, its trade modes and servers, the quotation markets, the banks, the
// traders and the addresses it announces. Later protocols add their tables here.
#include <QList>
#include <QString>
#include <QStringList>

namespace demo {

struct TradeMode {
    QString id;           // trade-mode identifier ("1", "3", "4", ...)
    QString name;         // display name in the configuration document
    QString moduleId;     // module identifier passed on to trade management
    QString servletPath;  // where the mode's trade server listens
};

struct QuotationMarket {
    QString tradeMode;    // "1" issue, "3" quote, "4" time-bargain
    QString id;           // quotation market ID
};

struct Trader {
    QString traderId;
    QString password;
    QString name;
    QString memberId;
    QString traderType;
    QString systemRights;
    QStringList tradeModes;   // the modes the trader may log on in; empty: every mode
    // The logon demands a new trade password, a new fund password (until changed).
    bool mustChangeTradePassword = false;
    bool mustChangeFundPassword = false;
    // The password of the trader's money movements, kept by the bank servlet.
    QString fundPassword;
};

// A platform account of the user centre; one without a phone activates devices with a
// phone the user types, one with questions recovers its password by answering them.
struct PlatformAccount {
    QString userId;
    QString password;
    QString name;
    QString phone;
    QString mail;
    QString question1, answer1, question2, answer2;
};

struct Market {
    QString id;
    QString name;
    QString status;
    QString sort;
    QString isShow;
    bool isM6 = true;
};

struct AboutUs {
    QString website;
    QString copyright;
    QString phone;
    QString mail;
    QString publishDate;
};

struct DemoData {
    Market market;
    QList<TradeMode> tradeModes;
    // Servers per trade mode: how many trade servers each mode announces (all are this
    // exchange, told apart by name).
    int serversPerMode = 1;
    // The M6 bank mode names a web bank: its servers come only through "tradeserverinfo"
    // (logon server and web bank), and the bank card opens the web page. Off, the
    // document names the bank's logon server like any mode's, so the bank card opens the
    // bank module and a logon's forced fund change finds its server.
    bool webBank = false;
    // Trade modes the centre names no server for: the document lists the mode without a
    // server and "tradeserverinfo" answers an empty list, as a centre that has not set
    // them up yet does (the client then has no address to open them with).
    QStringList modesWithoutServers;
    QList<QuotationMarket> quotationMarkets;
    QList<QString> banks;
    QList<Trader> traders;
    QList<PlatformAccount> platformAccounts;
    AboutUs about;
    QString versionName;
    QString buildNumber;   // newest build; the client's own by default
    QString updateRule;    // "Y" forced, "N" optional
    QString platformPath;  // platform server servlet
    QString newsPath;      // news and notice server servlet
    QString newsDetailPath;
    QString filePath;      // file server prefix (ends with "/")
    QString downloadPage;  // relative to the file server
    QString updateAddress; // the update's address as sent; empty: the file server's download page

    // "4|41;1|11;3|31": the quotation markets of the market as trade mode and market ID.
    QString hqi() const;

    const Trader* trader(const QString& traderId) const;
    const TradeMode* mode(const QString& id) const;

    static DemoData standard();
    // The same centre served as an older (M3) market: no react mode, a turn-date mode,
    // funds reported per mode.
    static DemoData standardM3();
    // The build number this exchange was compiled with (the client's build).
    static QString currentBuild();
};

} // namespace demo
