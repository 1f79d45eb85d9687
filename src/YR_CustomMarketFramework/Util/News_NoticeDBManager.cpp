#include "YR_CustomMarketFramework/Util/News_NoticeDBManager.h"

#include "HttpTrade/QorvLog.h"
#include "HttpTrade/ReplyFigure.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/SharedInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <variant>

namespace qorv {

namespace {

const QString kFileName = QStringLiteral("customqorv.db");

using Value = std::variant<qint64, QString>;

// One connection for one operation.
class Connection {
public:
    explicit Connection(const QString& path)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
            return;
        }
        // Another thread's connection may hold the write lock for a moment; wait for it
        // rather than lose the row.
        sqlite3_busy_timeout(db_, 5000);
    }
    ~Connection() { sqlite3_close(db_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    explicit operator bool() const { return db_ != nullptr; }
    sqlite3* handle() const { return db_; }
    bool exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

private:
    sqlite3* db_ = nullptr;
};

// A prepared statement with its values bound in order; finalized when it goes.
class Statement {
public:
    Statement(const Connection& c, const char* sql, const QList<Value>& values = {})
    {
        if (sqlite3_prepare_v2(c.handle(), sql, -1, &stmt_, nullptr) != SQLITE_OK) {
            sqlite3_finalize(stmt_);
            stmt_ = nullptr;
            return;
        }
        bind(values);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return stmt_ != nullptr; }

    void bind(const QList<Value>& values)
    {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        for (int i = 0; i < values.size(); ++i) {
            const Value& v = values.at(i);
            if (const qint64* n = std::get_if<qint64>(&v)) {
                sqlite3_bind_int64(stmt_, i + 1, *n);
            } else {
                const QString& s = std::get<QString>(v);
                // Nil stays NULL; the empty text stays empty.
                if (s.isNull()) sqlite3_bind_null(stmt_, i + 1);
                else {
                    const QByteArray utf8 = s.toUtf8();
                    sqlite3_bind_text(stmt_, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
                }
            }
        }
    }
    // Runs an insert or delete; true when it ran to completion.
    bool run() { return stmt_ && sqlite3_step(stmt_) == SQLITE_DONE; }
    bool next() { return stmt_ && sqlite3_step(stmt_) == SQLITE_ROW; }
    QString text(int column) const
    {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return bytes ? QString::fromUtf8(bytes, sqlite3_column_bytes(stmt_, column)) : QString();
    }
    QString number(int column) const { return QString::number(sqlite3_column_int64(stmt_, column)); }
    qint64 integer(int column) const { return sqlite3_column_int64(stmt_, column); }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

const char* const kCreateNews =
    "create table if not exists news (newsID integer , newsTitle text, newsBrief text, imageURL text, createTime text, "
    "newsDetailURL text,modeID text,status text,primary key(newsID,modeID));";
const char* const kCreateNotice =
    "create table if not exists notice (noticeID integer , noticeTitle text, createTime text, detailURL text, noticetType "
    "text, marketID text,marketName text,number integer,status text,primary key(marketID,number));";
const char* const kInsertNotice =
    "insert into notice (noticeID, noticeTitle, createTime , detailURL , noticetType , marketID ,marketName ,number,status ) "
    "values (?,?,?,?,?,?,?,?,?);";
const char* const kNewsColumns = "select newsID , newsTitle , newsBrief , imageURL , createTime , newsDetailURL ,modeID ,status from news ";

News_Notice_newVO newsRow(const Statement& s, bool withColumn)
{
    News_Notice_newVO vo;
    vo.newsID = s.number(0);
    vo.newsTitle = s.text(1);
    vo.newsBrief = s.text(2);
    vo.imageURL = s.text(3);
    if (vo.imageURL.isNull()) vo.imageURL = QStringLiteral("");
    vo.createTime = s.text(4);
    vo.newsDetailURL = s.text(5);
    vo.modelID = withColumn ? s.text(6) : QString();
    vo.status = s.text(7);
    return vo;
}

News_Notice_NoticeVO noticeRow(const Statement& s)
{
    News_Notice_NoticeVO vo;
    vo.noticeID = s.number(0);
    vo.noticeTitle = s.text(1);
    vo.createTime = s.text(2);
    vo.detailURL = s.text(3);
    vo.noticetType = s.text(4);
    vo.marketID = s.text(5);
    vo.marketName = s.text(6);
    vo.number = s.number(7);
    vo.status = s.text(8);
    return vo;
}

QList<Value> noticeValues(const News_Notice_NoticeVO& n)
{
    // A notice identifier or number that does not read is kept as 0, as the table's column
    // is a whole number.
    return {ReplyFigure::whole(n.noticeID).value_or(0), n.noticeTitle, n.createTime, n.detailURL, n.noticetType,
            n.marketID, n.marketName, ReplyFigure::whole(n.number).value_or(0), n.status};
}

// "%" and "_" of the search text match themselves.
QString likeLiteral(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    out.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    out.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + out + QLatin1Char('%');
}

SharedInstance<News_NoticeDBManager>& holder()
{
    static SharedInstance<News_NoticeDBManager> h;
    return h;
}

} // namespace

QString News_Notice_newVO::description() const
{
    return format(QStringLiteral("News_Notice_newVO:[newsID=%@,newsTitle=%@,newsBrief=%@,imageURL=%@,createTime=%@,newsDetailURL=%@,status=%@]"),
                  newsID, newsTitle, newsBrief, imageURL, createTime, newsDetailURL, status);
}

QString News_Notice_NoticeVO::description() const
{
    return format(QStringLiteral("News_Notice_NoticeVO:[noticeID=%@,noticeTitle=%@,detailURL=%@,createTime=%@, noticetType=%@ "
                                 ",marketID=%@,marketName=%@,number=%@,status=%@]"),
                  noticeID, noticeTitle, detailURL, createTime, noticetType, marketID, marketName, number, status);
}

std::shared_ptr<News_NoticeDBManager> News_NoticeDBManager::getSharedInstance()
{
    // Made under the holder's lock, so two first calls from two threads get one manager.
    return holder().get([] {
        auto manager = std::make_shared<News_NoticeDBManager>();
        manager->recreate();
        return manager;
    });
}

bool News_NoticeDBManager::recreate()
{
    const bool opened = initDB();
    const bool news = createNews_DBTable();
    const bool notice = createNotice_DBTable();
    return opened && news && notice;
}

bool News_NoticeDBManager::initDB()
{
    databasePath_ = QDir(Paths::documents()).filePath(kFileName);
    if (QFileInfo::exists(databasePath_)) return true;
    QDir().mkpath(Paths::documents());
    Connection c(databasePath_);
    if (!c) {
        QORV_LOG_ERROR("Failed to open/create database");
        return false;
    }
    return true;
}

bool News_NoticeDBManager::createNews_DBTable()
{
    Connection c(databasePath_);
    if (!c) return false;
    if (c.exec(kCreateNews)) return true;
    QORV_LOG_ERROR("Failed to create table");
    return false;
}

bool News_NoticeDBManager::createNotice_DBTable()
{
    Connection c(databasePath_);
    if (!c) return false;
    if (c.exec(kCreateNotice)) return true;
    QORV_LOG_ERROR("Failed to create table");
    return false;
}

bool News_NoticeDBManager::saveNews_DataWithModeID(const QString& modeID, qint64 newsID, const QString& newsTitle,
                                                   const QString& newsBrief, const QString& imageURL, const QString& createTime,
                                                   const QString& newsDetailURL, const QString& status)
{
    Connection c(databasePath_);
    if (!c) return false;
    Statement s(c,
                "insert into news (newsID , newsTitle , newsBrief , imageURL , createTime , newsDetailURL ,modeID,status ) "
                "values (?,?,?,?,?,?,?,?);",
                {newsID, newsTitle, newsBrief, imageURL.isNull() ? QStringLiteral("") : imageURL, createTime, newsDetailURL,
                 modeID, status});
    return s.run();
}

std::optional<QList<News_Notice_newVO>> News_NoticeDBManager::findNews_WithModeID(const QString& modeID, qint64 fromID,
                                                                                  qint64 belowID)
{
    Connection c(databasePath_);
    if (!c) return std::nullopt;
    QList<News_Notice_newVO> out;
    const QByteArray sql = QByteArray(kNewsColumns) + "where modeID=? and newsID>=? and newsID<? order by newsID desc;";
    Statement s(c, sql.constData(), {modeID, fromID, belowID});
    while (s.next()) out << newsRow(s, false);
    return out;
}

qint64 News_NoticeDBManager::findNews_maxNumberByModeID(const QString& modeID)
{
    Connection c(databasePath_);
    if (!c) return 0;
    Statement s(c, "select max(newsID) from news where modeID=?;", {modeID});
    return s.next() ? s.integer(0) : 0;
}

bool News_NoticeDBManager::deleteNews_ByModeID(const QString& modeID)
{
    Connection c(databasePath_);
    if (!c) return false;
    Statement s(c, "delete from news where modeID=?;", {modeID});
    return s.run();
}

std::optional<QList<News_Notice_newVO>> News_NoticeDBManager::findLocalNewsLikeNewsTitle(const QString& text)
{
    Connection c(databasePath_);
    if (!c) return std::nullopt;
    QList<News_Notice_newVO> out;
    const QByteArray sql = QByteArray(kNewsColumns) + "where newsTitle like ? escape '\\' order by createtime desc;";
    Statement s(c, sql.constData(), {likeLiteral(text)});
    while (s.next()) out << newsRow(s, true);
    return out;
}

bool News_NoticeDBManager::saveNotice_DataWithNoticeID(qint64 noticeID, const QString& noticeTitle, const QString& createTime,
                                                       const QString& detailURL, const QString& noticetType,
                                                       const QString& marketID, const QString& marketName, qint64 number,
                                                       const QString& status)
{
    Connection c(databasePath_);
    if (!c) return false;
    Statement s(c, kInsertNotice, {noticeID, noticeTitle, createTime, detailURL, noticetType, marketID, marketName, number, status});
    return s.run();
}

int News_NoticeDBManager::saveNotices(const QList<News_Notice_NoticeVO>& notices)
{
    if (notices.isEmpty()) return 0;
    Connection c(databasePath_);
    if (!c) return 0;
    // One transaction: a reply's rows cost one commit, not one each.
    if (!c.exec("begin;")) return 0;
    int stored = 0;
    {
        Statement s(c, kInsertNotice);
        if (!s) {
            c.exec("rollback;");
            return 0;
        }
        // A refused row (a stored key) ends only its own statement; the rest go on.
        for (const News_Notice_NoticeVO& n : notices) {
            s.bind(noticeValues(n));
            if (s.run()) ++stored;
        }
    }
    if (!c.exec("commit;")) {
        c.exec("rollback;");
        return 0;
    }
    return stored;
}

std::optional<News_NoticeDBManager::Walk> News_NoticeDBManager::walkNotices(const QString& marketID, qint64 number, qint64 count)
{
    Connection c(databasePath_);
    if (!c) return std::nullopt;
    // One statement, bound again for each number: a ten-notice page costs one open.
    Statement s(c,
                "select noticeID, noticeTitle, createTime , detailURL , noticetType , marketID ,marketName ,number,status "
                "from notice where marketID=? and number=?;");
    Walk walk;
    qint64 n = number;
    while (count > 0 && n > 1) {
        s.bind({marketID, n - 1});
        if (!s.next()) {
            walk.gap = true;
            break;
        }
        if (s.text(8) == QLatin1String("Y")) {
            walk.taken << noticeRow(s);
            --count;
        }
        --n;
    }
    walk.next = n;
    return walk;
}

qint64 News_NoticeDBManager::findNotice_maxNumberByMarketID(const QString& marketID)
{
    Connection c(databasePath_);
    if (!c) return 0;
    Statement s(c, "select max(number) from notice where marketID=?;", {marketID});
    return s.next() ? s.integer(0) : 0;
}

std::optional<QList<News_Notice_NoticeVO>> News_NoticeDBManager::findNotice_WithMarketID(const QString& marketID,
                                                                                        qint64 fromNumber, qint64 belowNumber)
{
    Connection c(databasePath_);
    if (!c) return std::nullopt;
    QList<News_Notice_NoticeVO> out;
    Statement s(c,
                "select noticeID, noticeTitle, createTime , detailURL , noticetType , marketID ,marketName ,number,status "
                "from notice where marketID=? and number>=? and number<? order by number desc;",
                {marketID, fromNumber, belowNumber});
    while (s.next()) out << noticeRow(s);
    return out;
}

} // namespace qorv
