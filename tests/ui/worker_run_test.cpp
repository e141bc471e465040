// A design run on the worker thread: its messages are shown by the interface thread as
// real boxes while the worker waits, and its errors come back to the caller.
#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <atomic>

#include "engine/action_error.h"
#include "ui/qt_dialogs.h"
#include "ui/worker_run.h"
#include "widget_driver.h"

namespace cytomarin::ui {

class WorkerRunTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { testing::quiet_platform_notes(); }

    // Every box the worker asks for is answered by pressing one of its buttons, from
    // the interface thread's event loop, which keeps running meanwhile.
    void messagesAndQuestionsFromTheWorker() {
        QStringList seen;
        QTimer answerer;
        connect(&answerer, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            seen << box->text();
            QAbstractButton* no = box->button(QMessageBox::No);
            (no ? no : box->button(QMessageBox::Ok))->click();
        });
        answerer.start(20);

        QtDialogs dialogs;
        Answer answer = Answer::Cancel;
        std::atomic<bool> on_worker = false;
        run_on_worker([&] {
            on_worker = QThread::currentThread() != qApp->thread();
            dialogs.show_message({MessageKind::Information, "5\xb4 end"});
            answer = dialogs.ask({MessageKind::Warning, "Do You want to change this option?"});
        });
        QVERIFY(on_worker);
        QCOMPARE(seen, (QStringList{QString::fromUtf8("5\u00b4 end"),
                                    QStringLiteral("Do You want to change this option?")}));
        QCOMPARE(answer, Answer::No);
    }

    void errorsComeBack() {
        bool caught = false;
        try {
            run_on_worker([] { throw ActionError("Floating point division by zero"); });
        } catch (const ActionError& e) {
            caught = QString::fromLatin1(e.what()) == "Floating point division by zero";
        }
        QVERIFY(caught);
    }
};

}  // namespace cytomarin::ui

QTEST_MAIN(cytomarin::ui::WorkerRunTest)
#include "worker_run_test.moc"
