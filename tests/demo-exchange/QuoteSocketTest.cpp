// The demo exchange's quotation socket seen through a raw connection: the bytes a client
// gets and the answers to requests written by hand.
#include <QByteArray>
#include <QDate>
#include <QStringList>
#include <QtEndian>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "QuoteSocket.h"

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

class QuoteSocketTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        demo::QuoteOptions options;
        options.port = 0;
        options.tickMinMs = options.tickMaxMs = 20;
        socket = std::make_unique<demo::QuoteSocket>(options);
        ASSERT_TRUE(socket->start());
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(socket->port()));
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
        timeval tv{5, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
    }
    void TearDown() override
    {
        if (fd >= 0) ::close(fd);
        socket.reset();
    }
    QByteArray read(int n)
    {
        QByteArray out(n, '\0');
        int got = 0;
        while (got < n) {
            const ssize_t r = ::recv(fd, out.data() + got, static_cast<size_t>(n - got), 0);
            if (r <= 0) return out.left(got);
            got += static_cast<int>(r);
        }
        return out;
    }
    QString readText()
    {
        const QByteArray n = read(2);
        return QString::fromUtf8(read(qFromBigEndian<quint16>(n.constData())));
    }
    // The market list: type, count, per market two texts and two ints, the interval.
    QStringList readMarketList()
    {
        EXPECT_EQ(read(1), hex("01"));
        const QByteArray count = read(4);
        QStringList names;
        for (qint32 i = 0; i < qFromBigEndian<qint32>(count.constData()); ++i) {
            readText();
            names << readText();
            read(8);
        }
        EXPECT_EQ(read(4), hex("0000003C"));
        return names;
    }
    void send(const QByteArray& bytes) { ::send(fd, bytes.constData(), static_cast<size_t>(bytes.size()), MSG_NOSIGNAL); }

    std::unique_ptr<demo::QuoteSocket> socket;
    int fd = -1;
};

TEST_F(QuoteSocketTest, AConnectionStartsWithTheMarketList)
{
    // Type 1, three markets; the first is "11" of the issue type with three commodities.
    EXPECT_EQ(read(5), hex("01 00000003"));
    EXPECT_EQ(readText(), QStringLiteral("11"));
    EXPECT_EQ(readText(), QStringLiteral("艺术品发行"));
    EXPECT_EQ(read(8), hex("00000002 00000003"));
}

TEST_F(QuoteSocketTest, RequestsAreAnsweredAndAnUnknownTypeEndsTheConnection)
{
    EXPECT_EQ(readMarketList(), (QStringList{QStringLiteral("艺术品发行"), QStringLiteral("大宗现货报价"), QStringLiteral("贵金属订单")}));
    send(hex("0D 00000004"));   // current page: no answer
    send(hex("00"));            // heartbeat: answered by its type alone
    send(hex("09 0002 3431"));  // date and time of market 41
    EXPECT_EQ(read(1), hex("00"));
    EXPECT_EQ(read(5), hex("09 0002 3431"));
    const QByteArray date = read(4);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(qFromBigEndian<qint32>(date.constData()), today.year() * 10000 + today.month() * 100 + today.day());
    read(4);
    EXPECT_EQ(socket->lastPage(), 4u);
    send(hex("05"));   // a type whose length nobody knows
    EXPECT_TRUE(read(1).isEmpty());
}

} // namespace
