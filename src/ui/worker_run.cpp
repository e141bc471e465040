#include "ui/worker_run.h"

#include <QEventLoop>
#include <QThread>
#include <exception>
#include <memory>

namespace cytomarin::ui {

void run_on_worker(const std::function<void()>& work) {
    std::exception_ptr failure;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    // Input to the hidden windows cannot arrive; the tool windows stay usable.
    loop.exec();
    thread->wait();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace cytomarin::ui
