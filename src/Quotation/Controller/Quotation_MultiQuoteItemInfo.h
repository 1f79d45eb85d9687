#pragma once
// The quote lists' columns: what each column key is (title, width, the server's sort
// type for it) and the column order of each trade type. The pages turn a tapped title
// into a Sort request's sort type with it and check that a reply answers the sort shown;
// the painted rows lay their values out in the same order and widths, so rows and
// header line up by construction.
#include <QHash>
#include <QString>
#include <QStringList>

namespace qorv {

class Quotation_MultiQuoteItemInfo {
public:
    // The sort type of "no column chosen".
    static constexpr int kNoSort = 10;

    Quotation_MultiQuoteItemInfo() = default;
    Quotation_MultiQuoteItemInfo(QString name, int width, int sortID)
        : name_(std::move(name)), width_(width), sortID_(sortID)
    {
    }
    static Quotation_MultiQuoteItemInfo initWithName(const QString& name, int width, int sortID)
    {
        return {name, width, sortID};
    }

    QString name() const { return name_; }
    void setName(const QString& name) { name_ = name; }
    int width() const { return width_; }
    void setWidth(int width) { width_ = width; }
    // -1: the column cannot be sorted.
    int sortID() const { return sortID_; }
    void setSortID(int sortID) { sortID_ = sortID; }

    // Every column by key, titles read from the bundle now.
    static QHash<QString, Quotation_MultiQuoteItemInfo> getHTItemInfo();
    static QStringList getAllIssueMultiQuoteItem();
    static QStringList getAllTimebargainMultiQuoteItem();
    static QStringList getAllQuoteMultiQuoteItem();
    // The order of a trade type ("1", "3", "4"); empty for another.
    static QStringList columnsOf(const QString& tradeModeID);
    // The Sort request's sort type for a column key: kNoSort for a null key, an unknown
    // key or a column that cannot be sorted.
    static int sortTypeOf(const QHash<QString, Quotation_MultiQuoteItemInfo>& table, const QString& key);

private:
    QString name_;
    int width_ = 0;
    int sortID_ = -1;
};

} // namespace qorv
