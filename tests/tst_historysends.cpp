// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Recording a send: its outcome written once, and sends in flight when their
// store closes or their process ends, in this process or another.

#include "history/historystore.h"
#include "tests/support/historyfixture.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using State = HistoryRecord::State;

class tst_HistorySends : public QObject, public HistoryFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { setUpHistoryFixture(); }
    void cleanup() { tearDownHistoryFixture(); }

    void recordsOutcome_data();
    void recordsOutcome();
    void outcomeIsWrittenOnce();
    void closedStoreMarksItsSendsOnly();
    void otherProcessSendIsLeftAlone();
    void killedSendBecomesNotKnown();
    void readOnlyHistoryWritableAgain_data();
    void readOnlyHistoryWritableAgain();

private:
    // Starts a process that begins a send in the history and waits; returns
    // the id of its row, 0 when it began none. Under `account` (a user id),
    // when given, through setpriv.
    qint64 startSender(QProcess &sender, std::optional<uid_t> account = std::nullopt) const
    {
        if (account) {
            const QString id = QString::number(*account);
            sender.start(u"setpriv"_s, {u"--reuid="_s + id, u"--regid="_s + id, u"--clear-groups"_s,
                                        QStringLiteral(KORVANE_HISTORY_SENDER), file()});
        } else {
            sender.start(QStringLiteral(KORVANE_HISTORY_SENDER), {file()});
        }
        return sender.waitForStarted() ? nextId(sender) : 0;
    }

    static qint64 nextId(QProcess &sender)
    {
        if (!QTest::qWaitFor([&sender] { return sender.canReadLine(); }, 30000))
            return 0;
        return sender.readLine().trimmed().toLongLong();
    }
};

void tst_HistorySends::recordsOutcome_data()
{
    QTest::addColumn<State>("outcome");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<QString>("storedEndpoint");
    QTest::newRow("sent") << State::Sent << QString() << u"https://sms.example/send"_s
                          << u"https://sms.example/send"_s;
    QTest::newRow("not sent") << State::NotSent << u"the service could not be reached"_s
                              << u"http://user:secret@sms.example:8080/s"_s << u"http://user@sms.example:8080/s"_s;
    QTest::newRow("not known") << State::NotKnown << u"the connection dropped"_s << u"not a URL"_s << u"not a URL"_s;
}

void tst_HistorySends::recordsOutcome()
{
    QFETCH(State, outcome);
    QFETCH(QString, reason);
    QFETCH(QString, endpoint);
    QFETCH(QString, storedEndpoint);
    HistoryStore store(file());
    HistoryRecord draft = historySend(u"Zoë Ünal"_s, u"00491701234567"_s, u"Line one, \"two\"\nline three"_s);
    draft.endpoint = endpoint;
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const std::optional<qint64> id = store.begin(draft);
    QVERIFY2(id, qPrintable(store.errorString()));
    const QDateTime after = QDateTime::currentDateTimeUtc();

    HistoryRecord sending = store.record(*id).value();
    QCOMPARE(sending.state, State::Sending);
    QVERIFY(!sending.duration);
    QVERIFY(sending.time >= before.addMSecs(-1) && sending.time <= after);
    QCOMPARE(sending.time.timeSpec(), Qt::UTC);

    QVERIFY2(store.finish(*id, outcome, reason, 1234ms), qPrintable(store.errorString()));
    HistoryRecord expected = draft;
    expected.id = *id;
    expected.time = sending.time;
    expected.endpoint = storedEndpoint;
    expected.state = outcome;
    expected.reason = reason;
    expected.duration = 1234ms;
    QCOMPARE(store.record(*id), std::optional(expected));
    // Stored so that it sorts as text.
    QVERIFY(QRegularExpression(u"^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z$"_s)
                .match(RawFile(file()).value(u"SELECT time FROM messages"_s).toString())
                .hasMatch());
}

void tst_HistorySends::outcomeIsWrittenOnce()
{
    HistoryStore store(file());
    const qint64 id = beginOne(store);
    QVERIFY(!store.finish(id, State::Sending, QString(), 1ms));
    QVERIFY(store.finish(id, State::NotSent, u"refused"_s, 5ms));
    QVERIFY(!store.finish(id, State::Sent, QString(), 6ms));
    QVERIFY(!store.errorString().isEmpty());
    QCOMPARE(store.record(id)->state, State::NotSent);
    QVERIFY(!store.finish(id + 1, State::Sent, QString(), 1ms));

    const qint64 deleted = beginOne(store);
    QVERIFY(store.remove({deleted}));
    QVERIFY(!store.finish(deleted, State::Sent, QString(), 1ms));
}

// A store that ends with a send unfinished can never finish it; another
// store of the same process must not take the send while its owner lives.
void tst_HistorySends::closedStoreMarksItsSendsOnly()
{
    auto owner = std::make_unique<HistoryStore>(file());
    const qint64 open = beginOne(*owner);
    const qint64 done = beginOne(*owner);
    QVERIFY(owner->finish(done, State::Sent, QString(), 1ms));

    HistoryStore other(file());
    QVERIFY(other.isOpen());
    QCOMPARE(other.record(open)->state, State::Sending);
    owner.reset();
    const HistoryRecord marked = other.record(open).value();
    QCOMPARE(marked.state, State::NotKnown);
    QCOMPARE(marked.reason, u"the program ended during the send"_s);
    QCOMPARE(other.record(done)->state, State::Sent);
}

void tst_HistorySends::otherProcessSendIsLeftAlone()
{
    QProcess sender;
    const qint64 id = startSender(sender);
    QVERIFY(id > 0);

    // Opening while the other process sends leaves its row in flight...
    HistoryStore store(file());
    QVERIFY(store.isOpen());
    QCOMPARE(store.record(id)->state, State::Sending);
    // ...so that it can still record the outcome.
    sender.write("finish\n");
    QTRY_VERIFY_WITH_TIMEOUT(sender.canReadLine(), 30000);
    QCOMPARE(sender.readLine(), QByteArray("finished\n"));
    QCOMPARE(store.record(id)->state, State::Sent);
    QCOMPARE(store.record(id)->duration, std::optional(42ms));
    sender.closeWriteChannel();
    QVERIFY(sender.waitForFinished());
    QCOMPARE(sender.exitCode(), 0);
}

void tst_HistorySends::killedSendBecomesNotKnown()
{
    QProcess sender;
    const qint64 id = startSender(sender);
    QVERIFY(id > 0);

    QVERIFY(::kill(pid_t(sender.processId()), SIGKILL) == 0);
    QVERIFY(sender.waitForFinished());
    QCOMPARE(sender.exitStatus(), QProcess::CrashExit);

    HistoryStore store(file());
    QVERIFY2(store.isOpen(), qPrintable(store.errorString()));
    const std::optional<HistoryRecord> row = store.record(id);
    QVERIFY(row);
    QCOMPARE(row->state, State::NotKnown);
    QCOMPARE(row->reason, u"the program ended during the send"_s);
    QCOMPARE(row->recipientName, u"Bob"_s);
    QCOMPARE(row->message, u"Sent from another process"_s);
    QCOMPARE(RawFile(file()).value(u"PRAGMA integrity_check"_s).toString(), u"ok"_s);
}

void tst_HistorySends::readOnlyHistoryWritableAgain_data()
{
    QTest::addColumn<bool>("sameProcess");
    QTest::newRow("the next process") << false;
    QTest::newRow("the same process") << true; // as the window sends again
}

// A history made read-only is refused a send; made writable again, the next
// send is recorded, although the first open left its -shm read-only.
void tst_HistorySends::readOnlyHistoryWritableAgain()
{
    QFETCH(bool, sameProcess);
    {
        HistoryStore store(file());
        QVERIFY(beginOne(store) > 0);
    }
    // The superuser may write any file: the senders run as nobody then.
    std::optional<uid_t> account;
    if (::geteuid() == 0) {
        account = 65534;
        for (const QString &path : QStringList{m_dir->path(), QFileInfo(file()).path(), file(), file() + u"-senders"_s})
            QVERIFY(::chown(QFile::encodeName(path).constData(), *account, *account) == 0);
        QProcess probe;
        probe.start(u"setpriv"_s, {u"--reuid=65534"_s, u"--regid=65534"_s, u"--clear-groups"_s, u"test"_s, u"-x"_s,
                                   QStringLiteral(KORVANE_HISTORY_SENDER), u"-a"_s, u"-w"_s, file()});
        if (!probe.waitForFinished() || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
            QSKIP("the sender cannot run here as another user");
    }
    QVERIFY(::chmod(QFile::encodeName(file()).constData(), 0400) == 0);
    QProcess first;
    QCOMPARE(startSender(first, account), 0);
    QVERIFY(::chmod(QFile::encodeName(file()).constData(), 0600) == 0);

    QProcess next;
    QProcess &sender = sameProcess ? first : next;
    qint64 id = 0;
    if (sameProcess) {
        first.write("begin\n");
        id = nextId(first);
    } else {
        first.closeWriteChannel();
        QVERIFY(first.waitForFinished());
        id = startSender(next, account);
    }
    QVERIFY2(id > 0, sender.readAllStandardError().constData());
    sender.write("finish\n");
    QTRY_VERIFY_WITH_TIMEOUT(sender.canReadLine(), 30000);
    QCOMPARE(sender.readLine(), QByteArray("finished\n"));
    QCOMPARE(HistoryStore(file()).record(id)->state, State::Sent);
    sender.closeWriteChannel();
    QVERIFY(sender.waitForFinished());
}

QTEST_GUILESS_MAIN(tst_HistorySends)
#include "tst_historysends.moc"
