// While it lives, watches for a modal window of class W and hands it to
// `seen` once. A synchronous write runs its own event loop, so a single
// zero-time timer could look before the window is there.
#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>
#include <utility>

namespace kxtest {

template <class W> class ModalWatch {
public:
    explicit ModalWatch(std::function<void(W*)> seen) : seen_(std::move(seen)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) {
                timer_.stop();
                shown = true;
                seen_(w);
            }
        });
        timer_.start(5);
    }
    bool shown = false;

private:
    std::function<void(W*)> seen_;
    QTimer timer_;
};

} // namespace kxtest
