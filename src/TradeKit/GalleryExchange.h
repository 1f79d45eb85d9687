#pragma once
// The screen gallery's stand-in for a server: a request to the gallery's address is
// answered at once with the sample document the module writes for its protocol (the
// inside of REP); every other request goes on to the exchange that was in place. Nothing
// leaves the machine, and the pictures show sample data instead of transport alerts.
#include "HttpTrade/HttpExchange.h"
#include "HttpTrade/RecordCore.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace qorv {

class GalleryExchange : public HttpExchange {
public:
    // The protocol's name and the request document as sent (a sample may follow a field
    // of the request: the page asked for, the commodity, the kind of list). A null answer
    // leaves the request to the exchange behind.
    using Answer = std::function<QString(const QString& protocol, const QString& request)>;

    // names: elements of this server's documents that name rather than count (an account,
    // an operator, a pool, a yes/no flag) where another server's element of the same name
    // may be a figure; they stay as they are under words.
    GalleryExchange(QString url, Answer answer, std::shared_ptr<HttpExchange> next, QSet<QString> names = {});

    // Puts a gallery exchange for url in front of the current one.
    static void install(const QString& url, Answer answer);
    static void install(const QString& url, QString (*answer)(const QString& protocol), QSet<QString> names = {});

    // A successful answer written as samples are: the RESULT's elements and each row of
    // RESULTLIST as "ELEMENT=value;ELEMENT=value". {D} names today by the clock, {D-n} and
    // {D+n} the days around it; a value that starts with '<' is markup (a nested list).
    static QString sampleAnswer(const QString& result, const QStringList& rows = {});
    // The value of a request's element, empty when it is not sent.
    static QString requestValue(const QString& request, const QString& element);

    // Every gallery exchange answers as a centre whose figures are words: each element of a
    // sample whose text is a number (in a list carried as JSON too) reads "十二点五", but
    // for what names a row or a day, a code, a count and a stamp. The gallery's sweep
    // renders the screens so, to find a number shown that was made from a word.
    static void setFiguresAsWords(bool words);
    static bool figuresAsWords();
    // A figure a gallery sets on a record by hand, as a sample answer would carry it: the
    // word when the figures are words and the text is a number, else the text.
    static QString sampleFigure(const QString& text);
    // An answer with its figures turned into words, as above, names left as they are.
    static QString withFiguresAsWords(const QString& answer, const QSet<QString>& names = {});
    // A sample record a gallery hands its screen itself (no answer carries it), turned as
    // an answer is while figures are words: each field whose text is a number reads the
    // word but for the elements above, in nested records and rows too. Untouched while
    // figures are numbers. Returns the record, to fill and turn in one expression.
    template <typename R, typename = std::enable_if_t<std::is_base_of_v<Record, R>>>
    static R& followFiguresAsWords(R& record)
    {
        turnFiguresToWords(record);
        return record;
    }
    // A record made on the spot, turned and handed on by value.
    template <typename R, typename = std::enable_if_t<std::is_base_of_v<Record, R> && !std::is_reference_v<R>>>
    static R followFiguresAsWords(R&& record)
    {
        turnFiguresToWords(record);
        return std::move(record);
    }
    template <typename R>
    static const std::shared_ptr<R>& followFiguresAsWords(const std::shared_ptr<R>& record)
    {
        if (record) turnFiguresToWords(*record);
        return record;
    }

protected:
    HttpResponse exchange(const HttpRequest& request) override;

private:
    static void turnFiguresToWords(Record& record);

    const QString url_;
    const Answer answer_;
    const std::shared_ptr<HttpExchange> next_;
    const QSet<QString> names_;
};

} // namespace qorv
