// demo-exchange: serves a pretend trading centre on 127.0.0.1 for running the client
// without a real one. Stops on SIGINT or SIGTERM.
#include <QCommandLineParser>
#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <utility>
#include <pthread.h>

#include "DemoExchange.h"

// Registers the options, copies them checked into demo::Options, then starts the exchange and
// sleeps until a stop signal. Returns 0 after a stop, 1 when the exchange cannot start and 2 for a
// value refused here. The checks come before the exchange is built, so a bad value ends the run
// with no server started.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("demo-exchange"));

    // An option passes through three places: its declaration, the registration before process(),
    // and the copy into demo::Options after it. The parser checks names and missing values; ranges
    // are checked further down.
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A local stand-in for a trading centre."));
    parser.addHelpOption();
    // One value serves both for listening and for the addresses announced to clients, so it has to
    // be one the client can reach.
    QCommandLineOption host(QStringLiteral("host"), QStringLiteral("Address to listen on and announce."),
                            QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    // The defaults of the three ports are text like typed values and go through the same
    // portValue() check.
    QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port of the configuration document."),
                            QStringLiteral("port"), QStringLiteral("5011"));
    QCommandLineOption tradePort(QStringLiteral("trade-port"),
                                 QStringLiteral("Port of the trade, platform, news and file servers."),
                                 QStringLiteral("port"), QStringLiteral("5012"));
    QCommandLineOption quotePort(QStringLiteral("quote-port"), QStringLiteral("Port of the quotation socket."),
                                 QStringLiteral("port"), QStringLiteral("5013"));
    // Has no default value, so the code below asks isSet() and otherwise leaves the limits in
    // demo::Options as they are.
    QCommandLineOption quoteTick(QStringLiteral("quote-tick-ms"),
                                 QStringLiteral("Milliseconds between price steps (default: 1000 to 2000)."),
                                 QStringLiteral("ms"));
    // Read without a check: text that is not an unsigned number gives seed 0.
    QCommandLineOption quoteSeed(QStringLiteral("quote-seed"), QStringLiteral("Seed of the price walk."),
                                 QStringLiteral("number"), QStringLiteral("20260105"));
    // The environment's QORV_DEMO_GENERATION is the default, so scripts/run can start
    // either road unchanged: QORV_DEMO_GENERATION=m3 scripts/run.
    const QString defaultGeneration = qEnvironmentVariable("QORV_DEMO_GENERATION", QStringLiteral("m6"));
    // The default may come from the environment, so it is validated after parsing just like a
    // typed value.
    QCommandLineOption generation(QStringLiteral("generation"),
                                  QStringLiteral("Serve the demo market as \"m6\" or as an older \"m3\" market."),
                                  QStringLiteral("m6|m3"), defaultGeneration);
    // Handed on as text, without a check against known codes.
    QCommandLineOption settlementStatus(QStringLiteral("settlement-status"),
                                        QStringLiteral("Settlement status of the delivery servlet (4: neutral bunker)."),
                                        QStringLiteral("code"), QStringLiteral("1"));
    QCommandLineOption webBank(QStringLiteral("web-bank"),
                               QStringLiteral("Name the web bank among the bank mode's servers (the bank card then "
                                              "opens the web page instead of the bank module)."));
    // Only split and trimmed here; an ID that matches no mode is not reported.
    QCommandLineOption modesWithoutServers(
        QStringLiteral("modes-without-servers"),
        QStringLiteral("The configuration document names these trade modes (IDs, comma-separated) without a server, "
                       "and \"tradeserverinfo\" answers none for them (a centre that has not set them up)."),
        QStringLiteral("modes"));
    QCommandLineOption webDelivery(QStringLiteral("web-delivery"),
                                   QStringLiteral("An M3 market's issue servlet names a web delivery page."));
    QCommandLineOption saleH5(QStringLiteral("sale-h5"),
                              QStringLiteral("An M3 market's sale mode names its settlement (H5) and mall pick-up "
                                             "pages (the bill card and key 14 then open them)."));
    QCommandLineOption tradeAllHours(QStringLiteral("trade-all-hours"),
                                     QStringLiteral("Prices move in every market at any hour, not only in its sessions."));
    // Takes no value, like the other switches declared without a value name: present means true,
    // absent means false.
    QCommandLineOption cutBankMoneyReplies(
        QStringLiteral("cut-bank-money-replies"),
        QStringLiteral("The M6 bank makes every funds in, funds out and pool transfer, then closes the connection "
                       "without answering (a lost reply)."));
    QCommandLineOption emptyBankMessages(
        QStringLiteral("empty-bank-messages"),
        QStringLiteral("The bank (M6 or M3) answers every money movement and contract change it makes with an empty "
                       "MESSAGE element."));
    QCommandLineOption emptyPickMessage(
        QStringLiteral("empty-pick-message"),
        QStringLiteral("An M3 market's sale servlet refuses every pick (order_submit of open type 2) with RETCODE "
                       "-1681 and an empty MESSAGE element, picking nothing."));
    // Shares its comma-separated form with refuse-once. The two lists are kept apart, and a
    // protocol may be named in both.
    QCommandLineOption loseAnswers(
        QStringLiteral("lose-answers"),
        QStringLiteral("Every trade servlet acts on these protocols (comma-separated, e.g. order,orders,orderx), then "
                       "closes the connection without answering (a lost answer)."),
        QStringLiteral("protocols"));
    QCommandLineOption refuseOnce(
        QStringLiteral("refuse-once"),
        QStringLiteral("Every trade servlet refuses the first request of each of these protocols (comma-separated, "
                       "e.g. breed_prop_query) and answers the later ones as usual (a passing fault)."),
        QStringLiteral("protocols"));
    // The default "0" is read by the same code as a typed value, so leaving the option out needs
    // no case of its own.
    QCommandLineOption slowBankReplies(
        QStringLiteral("slow-bank-replies"),
        QStringLiteral("The bank (M6 or M3) makes every money movement and contract change at once and answers it "
                       "this many seconds later (a slow bank link)."),
        QStringLiteral("seconds"), QStringLiteral("0"));
    QCommandLineOption slowTradeReplies(
        QStringLiteral("slow-trade-replies"),
        QStringLiteral("Every trade servlet makes every order, withdrawal, condition order, delisting, delivery "
                       "application and declaration at once and answers it this many seconds later (a slow trade link)."),
        QStringLiteral("seconds"), QStringLiteral("0"));
    QCommandLineOption oversizedListing(
        QStringLiteral("oversized-listing"),
        QStringLiteral("Every whole-board answer of the direct-sell listing boards carries this many more rows, of "
                       "commodities no market lists (an oversized reply)."),
        QStringLiteral("rows"), QStringLiteral("0"));
    // The limit of 10000 stands here as help text and again in the check below; change both
    // together.
    QCommandLineOption boardCommodities(
        QStringLiteral("board-commodities"),
        QStringLiteral("The M6 direct-sell board lists this many commodities: the market's own and more listed ones "
                       "after them, each quoted and moving (a long board to scroll; at most 10000)."),
        QStringLiteral("count"), QStringLiteral("0"));
    QCommandLineOption quoteMarkets(
        QStringLiteral("quote-markets"),
        QStringLiteral("The quote mode names this many more quotation markets (\"301\", \"302\"...), one commodity "
                       "each: a market bar and a displayed-market choice longer than the window (at most 99)."),
        QStringLiteral("count"), QStringLiteral("0"));
    QCommandLineOption turnDateWithoutFee(
        QStringLiteral("turn-date-without-fee"),
        QStringLiteral("An M3 market's turn-date mode names no turn-date fee: its trades and its funds leave the fee "
                       "out (the trade cards then show it as \"--\", the funds as 0.00)."));
    QCommandLineOption timeWithoutTradeDay(
        QStringLiteral("time-without-trade-day"),
        QStringLiteral("Every XML time answer of the trade servers leaves its trade day out (a broken answer: the "
                       "client keeps the day it knows and restarts nothing)."));
    // The check below allows up to 1073741824 bytes. The lower limit for byte-coded answers is not
    // enforced in main.
    QCommandLineOption oversizedMessage(
        QStringLiteral("oversized-message"),
        QStringLiteral("Every failure answer (a negative return code: a refused logon, order or query) carries a "
                       "message of this many bytes (the byte-coded answers at most 65535)."),
        QStringLiteral("bytes"), QStringLiteral("0"));
    // This and the other delays are whole seconds: "2" is accepted, "1.5" is refused because it
    // does not read as an integer.
    QCommandLineOption stallDirectSellCommodities(
        QStringLiteral("stall-direct-sell-commodities"),
        QStringLiteral("The M6 direct-sell market holds its commodity answer this many seconds before sending it (a "
                       "stalled reply to the module's start)."),
        QStringLiteral("seconds"), QStringLiteral("0"));
    QCommandLineOption stallHoldings(
        QStringLiteral("stall-holdings"),
        QStringLiteral("Every trade servlet holds its holdings answer this many seconds before sending it (a stalled "
                       "query behind a progress overlay)."),
        QStringLiteral("seconds"), QStringLiteral("0"));
    QCommandLineOption stallLogos(
        QStringLiteral("stall-logos"),
        QStringLiteral("The file server holds every market logo this many seconds before sending it (hung downloads "
                       "of the displayed-market choice)."),
        QStringLiteral("seconds"), QStringLiteral("0"));
    QCommandLineOption oversizedDirectSellCommodities(
        QStringLiteral("oversized-direct-sell-commodities"),
        QStringLiteral("The M6 direct-sell market's commodity answer carries this many more rows, of commodities no "
                       "market lists (an oversized reply to the module's start)."),
        QStringLiteral("rows"), QStringLiteral("0"));
    // The three figure switches are independent: main accepts them together and passes all of them
    // on without choosing one.
    QCommandLineOption nanFigures(
        QStringLiteral("nan-figures"),
        QStringLiteral("Every figure of every query answer (holdings and holding details, bills, orders, deals, funds "
                       "and the main page's funds, quotations, the orderable quantity, delivery and delay lists, "
                       "condition orders, subscriptions, the issue/sale delivery and transfer bills and their costs, the banks' lists, balances and money flows, the direct-sell, "
                       "sale and react boards' listings and price histories) is \"NaN\" (numbers that do not read), "
                       "and so are a holding's side, kind and state; identifiers, other signs and codes, stamps and "
                       "counts stay whole."));
    QCommandLineOption wordFigures(
        QStringLiteral("word-figures"),
        QStringLiteral("The same figures as --nan-figures are words (\"十二点五\", which a reader takes for 12.5): numbers "
                       "that do not read and do not look broken."));
    QCommandLineOption groupedFigures(
        QStringLiteral("grouped-figures"),
        QStringLiteral("The same figures as --nan-figures are written grouped in thousands (\"1,200.50\" for 1200.50): "
                       "the same numbers, spelled as a centre that formats them for people sends them."));
    // Like the figure switches, this and padded-codes may both be set; main does not refuse the
    // pair.
    QCommandLineOption unknownCodes(
        QStringLiteral("unknown-codes"),
        QStringLiteral("Every code of the same query answers (a side, an order, holding or deal kind, a state, the age "
                       "of a turn-date holding) is \"97\", a value outside every table of codes; identifiers, figures, "
                       "stamps and counts stay whole."));
    QCommandLineOption paddedCodes(
        QStringLiteral("padded-codes"),
        QStringLiteral("Every code of the same query answers is written with a leading zero (\"02\" for 2), as a centre "
                       "that prints its codes two digits wide."));
    QCommandLineOption decimalQuantities(
        QStringLiteral("decimal-quantities"),
        QStringLiteral("Whole quantities are written with two decimals: the direct-sell M6 holdings' held, frozen and "
                       "top quantities (\"5.00\" for 5) and the sale M6 commodities' quantity step (\"1.00\" for 1), "
                       "as a centre that writes every quantity as a decimal sends them."));
    QCommandLineOption largeBills(
        QStringLiteral("large-bills"),
        QStringLiteral("A new trader also holds, in the custody warehouse W02 of the issue and sale markets, a bill of "
                       "1234567890123456789 (19 digits) and one of 10000000000000000000 (20 digits, past any 64-bit "
                       "count)."));
    // Its help text works through examples up to 19 zeros, while the check below accepts up to 30.
    QCommandLineOption quantityZeros(
        QStringLiteral("quantity-zeros"),
        QStringLiteral("The quantities of the order, deal, holding and delay answers are written with this many zeros "
                       "after their digits, as a centre counting in smaller units: 5 writes an order of 2 as 200000, "
                       "18 a holding of 3 as 3000000000000000000, 19 one of 20 digits."),
        QStringLiteral("zeros"), QStringLiteral("0"));
    // Has no default, so being set is what turns it on; the rule's letter is checked later, when
    // the demo data is prepared.
    QCommandLineOption unopenableUpdate(
        QStringLiteral("unopenable-update"),
        QStringLiteral("The configuration document offers a build newer than the client's under the given rule (\"Y\" "
                       "forced, \"N\" optional) whose address is no web address (a local file): the client cannot open "
                       "its download page."),
        QStringLiteral("rule"));
    parser.addOption(unopenableUpdate);
    // The starting stamp is a 64-bit number, unlike the delays and row counts, which are read as
    // int.
    QCommandLineOption stampsFrom(
        QStringLiteral("stamps-from"),
        QStringLiteral("Every update stamp counter of the trade servers (orders and holdings, M3 condition orders and "
                       "declarations, the quote, issue/sale and turn-date books) starts at this value instead of 0: started again "
                       "with a larger value than the run "
                       "before, the exchange is a centre that restarted and whose counter has passed the stamps a "
                       "client still holds."),
        QStringLiteral("stamp"), QStringLiteral("0"));
    parser.addOption(stampsFrom);
    // The parser knows only registered options. A new one has to join this list, or get an
    // addOption() call of its own as the two above have, before process() runs.
    parser.addOptions({host, port, tradePort, quotePort, quoteTick, quoteSeed, generation, settlementStatus, webBank,
                       modesWithoutServers, webDelivery,
                       saleH5, tradeAllHours, cutBankMoneyReplies, emptyBankMessages, emptyPickMessage, loseAnswers, refuseOnce, slowBankReplies, slowTradeReplies,
                       oversizedListing,
                       boardCommodities, quoteMarkets,
                       turnDateWithoutFee, timeWithoutTradeDay, oversizedMessage, stallDirectSellCommodities,
                       stallHoldings, stallLogos,
                       oversizedDirectSellCommodities, nanFigures, wordFigures, groupedFigures, unknownCodes,
                       paddedCodes, decimalQuantities, largeBills, quantityZeros});
    // Ends the program itself for --help, an unknown option or a missing value, so the code below
    // sees only a command line that parsed.
    parser.process(app);

    // Leaves through std::exit because a return here would only leave the lambda. That is
    // acceptable at this point since no server is running yet.
    auto portValue = [&](const QCommandLineOption& o) {
        bool ok = false;
        const int v = parser.value(o).toInt(&ok);
        // 0 to 65535 inclusive. "5011" passes, while "65536", "-1" and "50x" end the run with code
        // 2.
        if (!ok || v < 0 || v > 65535) {
            std::fprintf(stderr, "demo-exchange: bad port %s\n", qPrintable(parser.value(o)));
            std::exit(2);
        }
        return v;
    };
    demo::Options options;
    options.host = parser.value(host);
    options.configPort = portValue(port);
    options.tradePort = portValue(tradePort);
    options.quotePort = portValue(quotePort);
    options.quoteSeed = parser.value(quoteSeed).toUInt();
    options.settlementStatus = parser.value(settlementStatus);
    options.webBank = parser.isSet(webBank);
    // Empty parts are dropped and the rest trimmed, so "1, 2,,3" gives 1, 2 and 3. The default
    // empty value gives no entries.
    for (const QString& mode : parser.value(modesWithoutServers).split(QLatin1Char(','), Qt::SkipEmptyParts))
        options.modesWithoutServers.append(mode.trimmed());
    options.webDelivery = parser.isSet(webDelivery);
    options.saleH5 = parser.isSet(saleH5);
    options.tradeAllHours = parser.isSet(tradeAllHours);
    options.cutBankMoneyReplies = parser.isSet(cutBankMoneyReplies);
    options.emptyBankMessages = parser.isSet(emptyBankMessages);
    options.emptyPickMessage = parser.isSet(emptyPickMessage);
    // Names are compared nowhere in main, so a misspelt protocol is accepted without a message.
    for (const QString& protocol : parser.value(loseAnswers).split(QLatin1Char(','), Qt::SkipEmptyParts))
        options.loseAnswersOf.append(protocol.trimmed());
    for (const QString& protocol : parser.value(refuseOnce).split(QLatin1Char(','), Qt::SkipEmptyParts))
        options.refuseOnceOf.append(protocol.trimmed());
    options.turnDateWithoutFee = parser.isSet(turnDateWithoutFee);
    options.timeWithoutTradeDay = parser.isSet(timeWithoutTradeDay);
    // Each pair ties an option to the field it fills, so one check serves them all. Pointers are
    // used so that the loop writes into options itself. The pairs must share one type, so a field
    // that is not an int needs its own block, as below.
    for (const auto& [option, target] : {std::pair{&stallDirectSellCommodities, &options.stallDirectSellCommoditiesSeconds},
                                         std::pair{&slowBankReplies, &options.slowBankRepliesSeconds},
                                         std::pair{&slowTradeReplies, &options.slowTradeRepliesSeconds},
                                         std::pair{&stallHoldings, &options.stallHoldingsSeconds},
                                         std::pair{&stallLogos, &options.stallLogosSeconds},
                                         std::pair{&oversizedDirectSellCommodities, &options.oversizedDirectSellCommodities}}) {
        bool ok = false;
        *target = parser.value(*option).toInt(&ok);
        // Text that does not read leaves 0 in the target with ok false, so ok has to be tested as
        // well: "abc" would otherwise pass as 0.
        if (!ok || *target < 0) {
            // The message uses the option's first name, so a refused delay reads, for example,
            // "bad --stall-logos -1".
            std::fprintf(stderr, "demo-exchange: bad --%s %s\n", qPrintable(option->names().constFirst()),
                         qPrintable(parser.value(*option)));
            return 2;
        }
    }
    options.nanFigures = parser.isSet(nanFigures);
    {
        bool ok = false;
        // toLongLong takes stamps past the int range: 5000000000 passes here, where toInt would
        // refuse it.
        options.stampsFrom = parser.value(stampsFrom).toLongLong(&ok);
        if (!ok || options.stampsFrom < 0) {
            std::fprintf(stderr, "demo-exchange: bad --stamps-from %s\n", qPrintable(parser.value(stampsFrom)));
            return 2;
        }
    }
    options.wordFigures = parser.isSet(wordFigures);
    options.groupedFigures = parser.isSet(groupedFigures);
    options.unknownCodes = parser.isSet(unknownCodes);
    options.paddedCodes = parser.isSet(paddedCodes);
    options.decimalQuantities = parser.isSet(decimalQuantities);
    options.largeBills = parser.isSet(largeBills);
    {
        bool ok = false;
        options.quantityZeros = parser.value(quantityZeros).toInt(&ok);
        // Bounds the number of digits added, not the quantity: at 30, an order of 2 is written
        // with 31 digits.
        if (!ok || options.quantityZeros < 0 || options.quantityZeros > 30) {
            std::fprintf(stderr, "demo-exchange: bad --quantity-zeros %s\n", qPrintable(parser.value(quantityZeros)));
            return 2;
        }
    }
    {
        bool ok = false;
        // Counts extra rows. There is no upper bound here beyond what an int holds.
        options.oversizedListing = parser.value(oversizedListing).toInt(&ok);
        if (!ok || options.oversizedListing < 0) {
            std::fprintf(stderr, "demo-exchange: bad --oversized-listing %s\n", qPrintable(parser.value(oversizedListing)));
            return 2;
        }
    }
    {
        bool ok = false;
        // The bound that follows is 2 to the 30th and is itself accepted; 1073741825 is the first
        // value refused.
        options.oversizedMessage = parser.value(oversizedMessage).toLongLong(&ok);
        // Held in memory once and sent whole: a gigabyte at most.
        if (!ok || options.oversizedMessage < 0 || options.oversizedMessage > (qint64(1) << 30)) {
            std::fprintf(stderr, "demo-exchange: bad --oversized-message %s\n", qPrintable(parser.value(oversizedMessage)));
            return 2;
        }
    }
    {
        bool ok = false;
        options.boardCommodities = parser.value(boardCommodities).toInt(&ok);
        // 0 is the default and passes; 10000 is the largest count accepted and 10001 is refused.
        if (!ok || options.boardCommodities < 0 || options.boardCommodities > 10000) {
            std::fprintf(stderr, "demo-exchange: bad --board-commodities %s\n", qPrintable(parser.value(boardCommodities)));
            return 2;
        }
    }
    {
        bool ok = false;
        options.extraQuoteMarkets = parser.value(quoteMarkets).toInt(&ok);
        // The limit is the quotation socket's own constant, while the option's help text spells it
        // out as 99. If the constant changes, that text has to follow.
        if (!ok || options.extraQuoteMarkets < 0 || options.extraQuoteMarkets > demo::QuoteSocket::kMaxExtraQuoteMarkets) {
            std::fprintf(stderr, "demo-exchange: bad --quote-markets %s\n", qPrintable(parser.value(quoteMarkets)));
            return 2;
        }
    }
    if (parser.isSet(quoteTick)) {
        // No ok flag is needed: text that does not read gives 0, which the test for a positive
        // number refuses along with "0" and "-5".
        const int ms = parser.value(quoteTick).toInt();
        if (ms <= 0) {
            std::fprintf(stderr, "demo-exchange: bad --quote-tick-ms %s\n", qPrintable(parser.value(quoteTick)));
            std::exit(2);
        }
        // Equal limits leave no room for variation: "250" sets both to 250, in place of the
        // default range.
        options.quoteTickMinMs = options.quoteTickMaxMs = ms;
    }

    // Block the stop signals in every thread the servers start, and wait for them here.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // A thread inherits the signal mask of the one that starts it, so this has to run before the
    // exchange is built and started. A thread started earlier would leave the signals open, and
    // their default action would end the process without reaching stop().
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Lower-cased for the comparison, so "M3" is accepted; the error message shows the value as it
    // was given.
    const QString served = parser.value(generation).toLower();
    // A bad QORV_DEMO_GENERATION ends up here too, since it is the option's default, and is
    // reported under the option's name.
    if (served != QLatin1String("m6") && served != QLatin1String("m3")) {
        std::fprintf(stderr, "demo-exchange: bad --generation %s\n", qPrintable(parser.value(generation)));
        return 2;
    }
    // The generation picks the whole data set. data is a local value that can still be altered
    // until it is handed to the exchange.
    demo::DemoData data = served == QLatin1String("m3") ? demo::DemoData::standardM3() : demo::DemoData::standard();
    if (parser.isSet(unopenableUpdate)) {
        // Upper-cased, so "y" and "n" work as well; another value ends the run with code 2.
        const QString rule = parser.value(unopenableUpdate).toUpper();
        if (rule != QLatin1String("Y") && rule != QLatin1String("N")) {
            std::fprintf(stderr, "demo-exchange: bad --unopenable-update %s\n", qPrintable(parser.value(unopenableUpdate)));
            return 2;
        }
        // One above the current build, so it counts as newer whatever that number is: a current
        // build of 41 would be offered 42.
        data.buildNumber = QString::number(demo::DemoData::currentBuild().toLongLong() + 1);
        data.updateRule = rule;
        // A file address has the form of a URL but is not a web address, which is the case this
        // option exists to produce.
        data.updateAddress = QStringLiteral("file:///opt/qorv-client/update.bin");
    }
    // Built only after the update fields are set, so that the data it receives already contains
    // them.
    demo::DemoExchange exchange(options, data);
    QString error;
    // On failure the reason comes back through error, and the run ends with 1, which tells it
    // apart from the 2 of a refused value.
    if (!exchange.start(&error)) {
        std::fprintf(stderr, "demo-exchange: %s\n", qPrintable(error));
        return 1;
    }
    // The quotation port is asked of the running exchange, not taken from the options, while the
    // host is printed as given.
    std::printf("demo-exchange: configuration at %s, servers at %s, quotation at %s:%d\n",
                qPrintable(exchange.configUrl()), qPrintable(exchange.addresses().tradeBase()),
                qPrintable(options.host), exchange.quotePort());
    // Output to a pipe or file is buffered in blocks, and the program now waits indefinitely.
    // Without the flush a script reading this line would not see it until the end.
    std::fflush(stdout);

    int signal = 0;
    // The main thread sleeps here and app.exec() is never called, so work that relies on the main
    // thread's event loop would not run. sigwait() needs the signals to be blocked already, as
    // they are above. Which of the two arrived makes no difference.
    sigwait(&stopSignals, &signal);
    // Stops the servers explicitly while exchange, options and app still exist; they are destroyed
    // when main returns.
    exchange.stop();
    return 0;
}
