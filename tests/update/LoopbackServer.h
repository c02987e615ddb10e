/*
 * Works through Qt signals in the thread that made it, so a reply goes out only while events are
 * handled there. The constructor connects the handler before it listens on a port picked by the
 * system, and address() then gives the URL to fetch.
 */
#pragma once
// A web server on the loopback address for the update tests.
#include <QByteArray>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

// Answers every request with the same raw HTTP reply, or keeps silent when it is empty.
class LoopbackServer {
public:
    explicit LoopbackServer(QByteArray reply = {}) : m_reply(std::move(reply))
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                ++m_connections;
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    // The bytes of all connections add up here, so request() begins with the first
                    // request.
                    m_request += s->readAll();
                    if (!m_reply.isEmpty() && m_request.contains("\r\n\r\n")) {
                        s->write(m_reply);
                        // Closes after the written data has gone out.
                        s->disconnectFromHost();
                    }
                });
            }
        });
        m_server.listen(QHostAddress::LocalHost);
    }
    // Despite its name it takes any status, so ok(body, 500) makes a failing reply with a body.
    static QByteArray ok(const QByteArray& body, int status = 200)
    {
        return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Length: "
            + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }
    QString address() const { return QString("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    void setReply(QByteArray r) { m_reply = std::move(r); }
    int connections() const { return m_connections; }
    QByteArray request() const { return m_request; }

private:
    QTcpServer m_server;
    QByteArray m_reply;
    QByteArray m_request;
    int m_connections = 0;
};
