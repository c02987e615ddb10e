/*
 * Checks Http::get against a small server on the loopback address, so no outside network is
 * needed. Each test starts a Server with a canned raw reply, fetches its url() and compares the
 * Result fields. Server and client share one thread, so the reply goes out only while Http::get
 * lets Qt events run.
 */
#include "platform/Http.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include "support/QtPrinters.h"
#include <gtest/gtest.h>

namespace {
// Loopback server: answers each request with `reply`, or keeps silent when it is empty.
class Server {
public:
    explicit Server(QByteArray reply) : m_reply(std::move(reply))
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    m_request += s->readAll();
                    // A request may come in several pieces, so the reply waits for the blank line
                    // that ends the headers. The buffer is not cleared between connections: use a
                    // new Server for each get.
                    if (!m_reply.isEmpty() && m_request.contains("\r\n\r\n")) {
                        s->write(m_reply);
                        // Closes only after the pending reply bytes are written.
                        s->disconnectFromHost();
                    }
                });
            }
        });
        m_server.listen(QHostAddress::LocalHost);
    }
    QString url(const QString& path = "/autoupdate/index.txt") const
    {
        return QString("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    QByteArray request() const { return m_request; }

private:
    QTcpServer m_server;
    QByteArray m_reply;
    QByteArray m_request;
};
} // namespace

TEST(HttpTest, AnswerArrives)
{
    Server s("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhallo");
    Http::Result r = Http::get(s.url(), 5000);
    EXPECT_TRUE(r.ok);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "hallo");
    EXPECT_TRUE(s.request().startsWith("GET /autoupdate/index.txt "));
}

TEST(HttpTest, ErrorStatusIsAnAnswerWithItsCode)
{
    Server s("HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\nConnection: close\r\n\r\nweg!");
    Http::Result r = Http::get(s.url(), 5000);
    // ok means that an answer came, whatever its status.
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.status, 404);
}

TEST(HttpTest, SilentServerTimesOut)
{
    Server s({});
    QElapsedTimer t;
    t.start();
    Http::Result r = Http::get(s.url(), 300);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.body.isEmpty());
    // Leaves 50 ms below the 300 ms limit for a timer that fires early.
    EXPECT_GE(t.elapsed(), 250);
    EXPECT_LT(t.elapsed(), 3000);
}

TEST(HttpTest, RefusedConnectionIsAnErrorNotATimeOut)
{
    // The system picks a free port for the probe, and closing it makes a refusal likely there.
    quint16 port;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    } // closed again: nobody listens there now
    Http::Result r = Http::get(QString("http://127.0.0.1:%1/").arg(port), 5000);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.error, QString::fromUtf8("Der Server hat die Verbindung abgelehnt."));
}

TEST(HttpTest, ReplyPastTheByteLimitFails)
{
    const QByteArray body(300000, 'x');
    struct Case {
        qint64 limit;
        // The limit is inclusive: 300000 bytes pass at 300000 and fail at 299999, with an empty
        // body; -1 sets no limit.
        bool ok;
    } cases[] = {{-1, true}, {300000, true}, {299999, false}, {1000, false}};
    for (const Case& c : cases) {
        Server s("HTTP/1.1 200 OK\r\nContent-Length: 300000\r\nConnection: close\r\n\r\n" + body);
        Http::Result r = Http::get(s.url(), 5000, c.limit);
        EXPECT_EQ(r.ok, c.ok) << c.limit;
        EXPECT_EQ(r.tooLarge, !c.ok) << c.limit;
        EXPECT_EQ(r.body.size(), c.ok ? body.size() : 0) << c.limit;
    }
}
