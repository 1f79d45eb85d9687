#pragma once
// The device's store of news items and market notices: "customqorv.db" in the documents
// folder with the tables `news` (keyed by news number and column) and `notice` (keyed by
// market and sequence number). Every operation opens a connection of its own and closes
// it before returning, so callers on any thread share no handle; SQLite's file locks
// order their writes. Every value reaches SQLite as a bound parameter, never as text of
// the statement, so no title, market or search text can change what a statement does.
//
// Rows are never updated: a second row with a stored key is refused and the first stays
// (a placeholder stays a placeholder). Notices are never deleted.
#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace qorv {

// One news row; every field a text.
struct News_Notice_newVO {
    QString newsID, newsTitle, newsBrief, imageURL, createTime, newsDetailURL, status, modelID;
    QString description() const;
};

// One notice row. `status` "Y": received from the server; "N": a placeholder for a
// sequence number the server skipped.
struct News_Notice_NoticeVO {
    QString noticeID, noticeTitle, createTime, detailURL, noticetType, marketID, marketName, number, status;
    QString description() const;
};

class News_NoticeDBManager {
public:
    // The one manager; the first call (from any thread) makes it and creates the tables.
    static std::shared_ptr<News_NoticeDBManager> getSharedInstance();

    QString databasePath() const { return databasePath_; }

    // Sets the path; creates the file when there is none. False when it cannot be opened.
    bool initDB();
    bool createNews_DBTable();
    bool createNotice_DBTable();
    // After the file was deleted (clearing the caches): a new file with both tables.
    bool recreate();

    bool saveNews_DataWithModeID(const QString& modeID, qint64 newsID, const QString& newsTitle, const QString& newsBrief,
                                 const QString& imageURL, const QString& createTime, const QString& newsDetailURL,
                                 const QString& status);
    // The column's news with numbers in [fromID, belowID), highest first; none when the
    // file cannot be opened.
    std::optional<QList<News_Notice_newVO>> findNews_WithModeID(const QString& modeID, qint64 fromID, qint64 belowID);
    qint64 findNews_maxNumberByModeID(const QString& modeID);
    bool deleteNews_ByModeID(const QString& modeID);
    // News whose title contains the text (literally; "%" and "_" are no wildcards),
    // latest createTime first.
    std::optional<QList<News_Notice_newVO>> findLocalNewsLikeNewsTitle(const QString& text);

    bool saveNotice_DataWithNoticeID(qint64 noticeID, const QString& noticeTitle, const QString& createTime,
                                     const QString& detailURL, const QString& noticetType, const QString& marketID,
                                     const QString& marketName, qint64 number, const QString& status);
    // Many rows in one operation (one connection, one transaction); each row is kept or
    // refused on its own as by the single save. Returns how many were stored.
    int saveNotices(const QList<News_Notice_NoticeVO>& notices);
    qint64 findNotice_maxNumberByMarketID(const QString& marketID);
    // The market's notices with numbers in [fromNumber, belowNumber), highest first; none
    // when the file cannot be opened.
    std::optional<QList<News_Notice_NoticeVO>> findNotice_WithMarketID(const QString& marketID, qint64 fromNumber,
                                                                       qint64 belowNumber);

    // A walk back through a market's stored notices, in one operation: from number - 1
    // down, placeholders passed over, until `count` received notices are taken, number 1
    // is passed, or a number is not stored at all (`gap`: the server has to be asked
    // from `next` down). None when the file cannot be opened.
    struct Walk {
        QList<News_Notice_NoticeVO> taken;
        qint64 next = 0;
        bool gap = false;
    };
    std::optional<Walk> walkNotices(const QString& marketID, qint64 number, qint64 count);

private:
    QString databasePath_;
};

} // namespace qorv
