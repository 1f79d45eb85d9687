#pragma once
// The demo exchange's quotation socket: a plain TCP server speaking the binary quotation
// protocol with its own encoder and decoder (it shares no code with the client, so it
// stays an independent peer). Every connection first gets the market list; requests are
// answered from a small table of markets and commodities whose prices follow a seeded
// random walk, one step every second or two while their market trades.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <QDate>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <vector>

namespace demo {

struct QuoteSection {
    int begin = 0;   // HHmm
    int end = 0;     // HHmm; before begin: the section ends the next day
};

struct QuoteMarket {
    QString id;
    QString name;
    QString tradeMode;   // "1", "3" or "4"
    int type = 0;        // the market type that picks the client's quote panel
    QList<QuoteSection> sections;
};

struct DemoBar {
    qint64 date = 0;   // yyyyMMdd, yyyyMM or yyyyMMddHHmm (the end of a 5-minute period)
    double open = 0, high = 0, low = 0, close = 0, balance = 0;
    qint64 amount = 0;
    double money = 0;
    qint64 reserve = 0;
};

struct DemoTick {
    qint32 date = 0;   // yyyyMMdd of the calendar (past midnight, the day after the trade day)
    qint32 time = 0;   // hhmmss
    qint64 num = 0;    // from 1 each trade day
    qint32 reserve = 0;
    double buy = 0, price = 0, sell = 0;
    qint64 totalAmount = 0;
    double totalMoney = 0;
    qint32 openAmount = 0, closeAmount = 0;
    double balance = 0;
};

// The walk's next price from the last one: a relative shock, a lean back towards yesterday's
// close, never the same price twice (nudged a step up or down) and never beyond the day's
// 10 % limits.
double walkPrice(double price, double yesterday, double step, double shock, bool nudgeUp);

struct QuoteCommodity {
    QString market;
    QString code;
    QString name;
    int status = 0;   // 2: an index
    double step = 0.01;
    double yesterday = 0;
    double open = 0, high = 0, low = 0, price = 0;
    qint64 volume = 0;
    double turnover = 0;
    qint32 reserve = 0;
    qint32 lastVolume = 0;
    int tickTime = 0;   // hhmmss of the last trade
    QList<DemoTick> ticks;          // the trade day's, numbered from 1, dated by the calendar
    QList<DemoBar> dayHistory;      // before today, oldest first
    QList<DemoBar> fiveHistory;     // 5-minute bars of the weeks before today
    bool bulk = false;              // one of a long list: no history, trades now and then
    double volatility = 0.0008;     // the spread of one trade's relative move
};

struct QuoteOptions {
    QString host = QStringLiteral("127.0.0.1");
    int port = 5013;
    quint32 seed = 20260105;
    int tickMinMs = 1000;   // the random walk steps every tickMinMs..tickMaxMs
    int tickMaxMs = 2000;
    int pushMs = 3000;      // a chart page's commodity is pushed this often
    // The exchange's wall clock; tests pin it to reach a time of day (past midnight).
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    // An M3 market's turn-date mode: its commodities quoted on a market of their own.
    bool turnDateMarket = false;
    // Every market trades at any hour (its sections and trade days stay as they are), so a
    // walk through moving prices does not depend on the hour it runs.
    bool tradeAllHours = false;
    // This many more quote markets (extraQuoteMarket), one commodity each: a centre with
    // more markets than a screen shows at once.
    int extraQuoteMarkets = 0;
};

class QuoteSocket {
public:
    explicit QuoteSocket(QuoteOptions options);
    ~QuoteSocket();
    QuoteSocket(const QuoteSocket&) = delete;
    QuoteSocket& operator=(const QuoteSocket&) = delete;

    bool start(QString* error = nullptr);
    void stop();
    int port() const { return port_; }

    static QList<QuoteMarket> markets();
    // The direct-sell market, quoted like an order market under the mode "12" servlet's
    // commodities (QuoteSocketDirectSell.cpp).
    static QuoteMarket directSellMarket();
    // The sale market, quoted under the mode "10" servlet's listed commodities
    // (QuoteSocketSale.cpp).
    static QuoteMarket saleMarket();
    // The turn-date market (trade mode "9"), quoted around the clock under the turn-date
    // servlet's commodities (QuoteSocketTurnDate.cpp).
    static QuoteMarket turnDateMarket();
    // The index-th more quote market (trade mode "3"): "301", "302"... named 报价市场01,
    // 报价市场02..., trading around the clock. At most kMaxExtraQuoteMarkets.
    static QuoteMarket extraQuoteMarket(int index);
    static constexpr int kMaxExtraQuoteMarkets = 99;
    // Whether a market trades at a time of day (HHmm).
    static bool inSession(const QuoteMarket& market, int hhmm);
    // The trade day an instant belongs to: its date, or the day before while a session
    // that began that day runs on past midnight (02:15 of a market closing at 02:30).
    static QDate tradeDayOf(const QuoteMarket& market, const QDateTime& at);

    // The walk's present state of a commodity (any market) by its code.
    struct Snapshot {
        double price = 0, high = 0, low = 0;
    };
    std::optional<Snapshot> snapshot(const QString& code) const;

    // The last current-page code a client announced (0 before any).
    quint64 lastPage() const { return lastPage_.load(); }

    // A history file (kind "day" or "5min", 1 the oldest) as served over HTTP; empty when
    // there is no such file.
    QByteArray historyFile(const QString& market, const QString& code, const QString& kind, int n) const;
    // Starts a new trade day now in every market, as the end of a market's day does:
    // quotes open at the last price, ticks start again from 1, and every client is told
    // to clear each market.
    void startTradeDay(const QDate& day);
    // The commodities of a market as they stand now (prices of the walk), in table order.
    QList<QuoteCommodity> commoditiesOf(const QString& market) const;

private:
    struct Client;
    void addDirectSellCommodities();
    void addSaleCommodities();
    void addTurnDateMarket();
    void addExtraQuoteMarkets();
    void acceptLoop();
    void serve(const std::shared_ptr<Client>& client);
    void walk();
    void step();
    void push();
    void trade(QuoteCommodity& c, const QDateTime& at);
    void newDay(const QString& market, const QDate& day);
    void startTradeDays(const QStringList& markets, const QDate& day);
    QDate tradeDay(const QString& market) const;
    int today() const;
    int nowHhmmss() const;
    bool answer(Client& client, quint8 type, class Reader& in);
    QuoteCommodity* find(const QString& market, const QString& code);
    const QuoteCommodity* find(const QString& market, const QString& code) const;
    const QuoteMarket* marketOf(const QString& market) const;

    QByteArray marketList() const;
    QByteArray properties(const QString& market) const;
    QByteArray quote(const QString& market, const QString& code) const;
    QByteArray sections(const QString& market) const;
    QByteArray dateTime(const QString& market) const;
    // The rows first..last (from 1) of a market sorted by the client's sort type and
    // direction: all of them when (date, time) is (0, 0), else those that traded after it.
    QByteArray ranking(const QString& market, qint32 typeID, quint8 sortType, quint8 sequence, qint32 first,
                       qint32 last, qint32 date = 0, qint32 time = 0) const;
    // Pushes the shown list to the clients that asked for it with page code 0.
    void pushLists();
    QByteArray ownCommodities(const QList<QPair<QString, QString>>& keys) const;
    QByteArray marketRanking(qint32 tradeMode, qint32 count) const;
    QByteArray breeds(qint32 tradeType) const;
    QByteArray minuteData(const QString& market, const QString& code) const;
    QByteArray ticks(const QString& market, const QString& code, quint8 join, qint64 start, qint64 end,
                     qint64* newest) const;
    QByteArray kLines(const QString& market, const QString& code, qint32 kind, qint64 startTime) const;

    QuoteOptions options_;
    QList<QuoteMarket> markets_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<quint64> lastPage_{0};
    std::thread acceptor_;
    std::thread walker_;
    mutable std::mutex mutex_;   // commodities, clients, random numbers
    std::condition_variable wake_;
    std::vector<QuoteCommodity> commodities_;
    std::vector<std::shared_ptr<Client>> clients_;
    std::map<QString, QDate> tradeDays_;   // by market
    std::vector<std::thread> servers_;
    std::mt19937 random_;
};

} // namespace demo
