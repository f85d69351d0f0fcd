// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/historystore.h"
#include "common/sentences.h"
#include "sending/messagesend.h"
#include "sending/outgoingmessage.h"
#include "sending/sendchecks.h"
#include "tests/support/gatewayprocess.h"
#include "tests/support/scriptedhttpserver.h"
#include "tests/support/testdescription.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(OutgoingMessage)

namespace {

OutgoingMessage ann()
{
    return {u"Sam Smith"_s, u"00441632960000"_s, u"Ann"_s, u"00447700900123"_s, u"Back at six"_s, u"en-GB"_s};
}

const QByteArray confirmation =
    "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
    "<sendSMSResponse xmlns=\"urn:x\"><sendSMSResult>queued</sendSMSResult></sendSMSResponse>"
    "</soap:Body></soap:Envelope>";

} // namespace

// One message from the checks to its row in the history, against the local
// gateway and a scripted service.
class tst_MessageSend : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void checksInTheirOrder_data();
    void checksInTheirOrder();
    void sentMessageIsDeliveredAndRecorded();
    void outcomeIsRecorded_data();
    void outcomeIsRecorded();
    void unusableDescriptionIsRecordedAsNotSent();
    void sendGoesOnWithoutAHistory();
    void outcomeTexts_data();
    void outcomeTexts();

private:
    QString scriptedDescription(const QByteArray &answer);

    GatewayProcess m_gateway;
    ScriptedHttpServer m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<HistoryStore> m_history;
};

void tst_MessageSend::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(m_gateway.start(), qPrintable(m_gateway.errorString()));
    QVERIFY(m_server.listen());
}

void tst_MessageSend::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_history = std::make_unique<HistoryStore>(m_dir->filePath(u"history.sqlite"_s));
    QVERIFY2(m_history->isOpen(), qPrintable(m_history->errorString()));
}

void tst_MessageSend::cleanup()
{
    m_history.reset();
    m_dir.reset();
}

QString tst_MessageSend::scriptedDescription(const QByteArray &answer)
{
    m_server.answerWith(answer);
    const QString path = m_dir->filePath(u"SendSMS.wsdl"_s);
    if (!TestDescription::write(path, TestDescription::at(u"rpc-literal.wsdl"_s, m_server.url())))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void tst_MessageSend::checksInTheirOrder_data()
{
    QTest::addColumn<OutgoingMessage>("message");
    QTest::addColumn<QString>("problem");

    const OutgoingMessage ok = ann();
    auto with = [&ok](auto change) {
        OutgoingMessage m = ok;
        change(m);
        return m;
    };
    QTest::newRow("ready") << ok << QString();
    QTest::newRow("no recipient, nothing else either")
        << OutgoingMessage{} << u"You have not selected who to send your message to"_s;
    QTest::newRow("recipient's name missing")
        << with([](OutgoingMessage &m) { m.toName.clear(); }) << u"You have not selected who to send your message to"_s;
    QTest::newRow("no sender, no message")
        << with([](OutgoingMessage &m) { m.fromNumber.clear(); m.text.clear(); })
        << u"You have not entered your name and number"_s;
    QTest::newRow("no message") << with([](OutgoingMessage &m) { m.text.clear(); })
                                << u"You have not entered a message to send"_s;
    QTest::newRow("one space is a message") << with([](OutgoingMessage &m) { m.text = u" "_s; }) << QString();
    QTest::newRow("159 characters") << with([](OutgoingMessage &m) { m.text = QString(159, u'x'); }) << QString();
    QTest::newRow("160 characters, refused with the length")
        << with([](OutgoingMessage &m) { m.text = QString(160, u'x'); })
        << u"Your message was not sent: it is 160 characters long, and the most that can be sent is 159."_s;
    // A letter outside the BMP is one character, though two UTF-16 units.
    QTest::newRow("159 characters with a surrogate pair")
        << with([](OutgoingMessage &m) { m.text = QString(158, u'x') + u"\U0001F600"_s; }) << QString();
    QTest::newRow("control character in the message")
        << with([](OutgoingMessage &m) { m.text = u"ab\u0007c"_s; })
        << u"Your message was not sent: the message contains a character that cannot be sent (U+0007 at "
           "position 3). Please remove it and try again."_s;
    QTest::newRow("control character in the name")
        << with([](OutgoingMessage &m) { m.fromName = u"Sam\u0001"_s; })
        << u"Your message was not sent: your name contains a character that cannot be sent (U+0001 at "
           "position 4). Please remove it and try again."_s;
}

void tst_MessageSend::checksInTheirOrder()
{
    QFETCH(OutgoingMessage, message);
    QFETCH(QString, problem);
    QCOMPARE(SendChecks::problem(message).value_or(QString()), problem);
}

void tst_MessageSend::sentMessageIsDeliveredAndRecorded()
{
    const int before = int(m_gateway.outbox().size());
    MessageSend send(ann(), m_gateway.wsdlFile(), m_history.get());
    QSignalSpy finished(&send, &MessageSend::finished);
    send.start();
    // The row is there, "sending", before the outcome is known.
    QVERIFY(send.result().historyId);
    QCOMPARE(m_history->record(*send.result().historyId)->state, HistoryRecord::State::Sending);
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.size(), 1);

    QCOMPARE(send.result().outcome, MessageSend::Outcome::Sent);
    QVERIFY(send.result().historyError.isEmpty());
    QTRY_COMPARE(m_gateway.outbox().size(), before + 1);
    const QJsonObject arrived = m_gateway.outbox().last();
    QCOMPARE(arrived.value(u"message"_s).toString(), u"Back at six"_s);
    QCOMPARE(arrived.value(u"to_number"_s).toString(), u"00447700900123"_s);

    const HistoryRecord row = *m_history->record(*send.result().historyId);
    QCOMPARE(row.state, HistoryRecord::State::Sent);
    QCOMPARE(row.recipientName, u"Ann"_s);
    QCOMPARE(row.recipientNumber, u"00447700900123"_s);
    QCOMPARE(row.senderName, u"Sam Smith"_s);
    QCOMPARE(row.message, u"Back at six"_s);
    QCOMPARE(row.culture, u"en-GB"_s);
    QCOMPARE(row.endpoint, m_gateway.endpoint().toString());
    QVERIFY(row.reason.isEmpty());
    QVERIFY(row.duration.has_value());
    QCOMPARE(row.time, send.startedAt());
}

void tst_MessageSend::outcomeIsRecorded_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<HistoryRecord::State>("state");
    QTest::addColumn<QString>("reasonHolds");

    QTest::newRow("confirmed") << ScriptedHttpServer::response("200 OK", confirmation)
                               << HistoryRecord::State::Sent << QString();
    QTest::newRow("fault") << ScriptedHttpServer::response(
        "500 Internal Server Error",
        "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
        "<faultcode>soap:Client</faultcode><faultstring>Unknown number</faultstring></soap:Fault></soap:Body>"
        "</soap:Envelope>")
                           << HistoryRecord::State::NotSent << u"Unknown number"_s;
    // The last gate before the disk: a password in the service's own words is not kept.
    QTest::newRow("fault quoting an address with a password") << ScriptedHttpServer::response(
        "500 Internal Server Error",
        "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
        "<faultcode>soap:Server</faultcode><faultstring>No route to http://relay:secret@relay.example.org/"
        "</faultstring></soap:Fault></soap:Body></soap:Envelope>")
                                                           << HistoryRecord::State::NotSent
                                                           << u"No route to http://relay.example.org/"_s;
    QTest::newRow("empty 200") << ScriptedHttpServer::response("200 OK", QByteArray())
                               << HistoryRecord::State::NotKnown << QString();
    QTest::newRow("closed after the request") << QByteArray() << HistoryRecord::State::NotKnown << QString();
}

void tst_MessageSend::outcomeIsRecorded()
{
    QFETCH(QByteArray, answer);
    QFETCH(HistoryRecord::State, state);
    QFETCH(QString, reasonHolds);

    MessageSend send(ann(), scriptedDescription(answer), m_history.get());
    const MessageSend::Result result = send.run();
    QVERIFY(send.isFinished());
    QVERIFY(result.historyId);
    const HistoryRecord row = *m_history->record(*result.historyId);
    QVERIFY2(row.state == state, qPrintable(row.reason));
    QCOMPARE(row.reason.isEmpty(), state == HistoryRecord::State::Sent);
    QVERIFY2(row.reason.contains(reasonHolds), qPrintable(row.reason));
    QVERIFY2(!row.reason.contains(u"secret"_s), qPrintable(row.reason));
    // The words kept are the ones the user was told.
    const QString told = MessageSend::outcomeText(result.outcome, result.reason);
    if (state == HistoryRecord::State::NotSent)
        QCOMPARE(told, u"Your message was not sent. "_s + row.reason);
    else if (state == HistoryRecord::State::NotKnown)
        QVERIFY2(told.contains(Sentences::clauseOf(row.reason)), qPrintable(told));
}

void tst_MessageSend::unusableDescriptionIsRecordedAsNotSent()
{
    MessageSend send(ann(), m_dir->filePath(u"missing.wsdl"_s), m_history.get());
    QSignalSpy finished(&send, &MessageSend::finished);
    send.start();
    QVERIFY(finished.isEmpty()); // never before start() returns
    QVERIFY(finished.wait(5000));
    QCOMPARE(send.result().outcome, MessageSend::Outcome::NotSent);
    QVERIFY(send.endpoint().isEmpty());
    const HistoryRecord row = *m_history->record(*send.result().historyId);
    QCOMPARE(row.state, HistoryRecord::State::NotSent);
    QVERIFY2(row.reason.contains(u"missing.wsdl"_s), qPrintable(row.reason));
    QVERIFY(row.endpoint.isEmpty());
}

void tst_MessageSend::sendGoesOnWithoutAHistory()
{
    // A history that cannot be written never keeps a message from going.
    QTemporaryDir elsewhere;
    const QString notADatabase = elsewhere.filePath(u"history.sqlite"_s);
    QVERIFY(TestDescription::write(notADatabase, QByteArray(4096, 'x')));
    HistoryStore refused(notADatabase);
    QVERIFY(!refused.isOpen());

    const int before = int(m_gateway.outbox().size());
    MessageSend send(ann(), m_gateway.wsdlFile(), &refused);
    const MessageSend::Result result = send.run();
    QCOMPARE(result.outcome, MessageSend::Outcome::Sent);
    QVERIFY(!result.historyId);
    QVERIFY(!result.historyError.isEmpty());
    QTRY_COMPARE(m_gateway.outbox().size(), before + 1);

    MessageSend unrecorded(ann(), m_gateway.wsdlFile(), nullptr);
    QCOMPARE(unrecorded.run().outcome, MessageSend::Outcome::Sent);
}

void tst_MessageSend::outcomeTexts_data()
{
    QTest::addColumn<MessageSend::Outcome>("outcome");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("text");

    QTest::newRow("sent") << MessageSend::Outcome::Sent << QString() << QString();
    QTest::newRow("not sent") << MessageSend::Outcome::NotSent << u"the service at example.org refused the connection"_s
                              << u"Your message was not sent. The service at example.org refused the connection."_s;
    QTest::newRow("not known")
        << MessageSend::Outcome::NotKnown << u"the connection closed before the answer was complete"_s
        << u"It is not known whether your message was sent: the connection closed before the answer was "
           "complete. Check with the recipient before you send it again."_s;
}

void tst_MessageSend::outcomeTexts()
{
    QFETCH(MessageSend::Outcome, outcome);
    QFETCH(QString, reason);
    QFETCH(QString, text);
    QCOMPARE(MessageSend::outcomeText(outcome, reason), text);
}

QTEST_GUILESS_MAIN(tst_MessageSend)
#include "tst_messagesend.moc"
