// Front-panel benchmark on kx-sim's twelve-unit stack: time from creating
// the main window to all twelve panels discovered, drawn and lit (median of
// runs), then CPU time of idle LED polling and blinking, LED repaints, and
// the peak resident set size.
//
// usage: kx_panels_bench [runs=5] [idle-seconds=60]
#include "BenchSupport.h"
#include "KxSimAgent.h"
#include "app/MainForm.h"
#include "gui/frontpanel/TPanelView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPixmap>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <vector>

using kxbench::cpuMs;
using kxbench::median;

namespace {

// True only with exactly twelve panels, each a TPanelView whose LED binding exists and has read at
// least one row.
bool allLit(const TMainForm& form) {
    if (form.panels().size() != 12)
        return false;
    for (QWidget* w : form.panels()) {
        auto* v = qobject_cast<TPanelView*>(w);
        if (!v || !v->ledBinding() || v->ledBinding()->rowCount == 0)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
    const int idleSeconds = argc > 2 ? std::atoi(argv[2]) : 60;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    kxtest::KxSimAgent sim({"stack-12", {}, {}});
    // A fixed directory under the system temp path, removed at the end of main.
    const auto dir = std::filesystem::temp_directory_path() / "kx-panels-bench";
    std::filesystem::create_directories(dir / "conf");
    std::ofstream(dir / "conf" / "127.0.0.1.cfg")
        << "[Program Information]\nAgentPort=" << sim.port()
        << "\nVersion=1\nContextName=\nContextEngineID=\nSecurityModel=2\nSecurityLevel=0\n"
           "SecurityName=\nAuthProtocol=0\nPrivProtocol=0\nAuthPassword=\nPrivPassword=\n";
    std::ofstream(dir / "registry.ini")
        << "[SOFTWARE\\Norvane\\Tessera5.1\\MibFile]\nPath=" << (dir / "conf").string() << "/\n";
    // The environment variable names registry.ini, whose Path entry points at conf/, which holds
    // the .cfg written above.
    qputenv("CRESTLINE_REGISTRY", QByteArray::fromStdString((dir / "registry.ini").string()));
    // The manager's own file (the engine boots counter) goes there too.
    QDir::setCurrent(QString::fromStdString(dir.string()));
    const QStringList args{"/I127.0.0.1", "/Rtansel", "/Wgrovent", "/v1"};

    std::vector<double> times;
    // Each run times from constructing a new main window, so construction, discovery and painting
    // all count.
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        TMainForm form(args);
        form.formActivate();
        form.show();
        // Gives up after 30 s; a run that never lights still records its elapsed time.
        while (!allLit(form) && t.elapsed() < 30000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        form.grab(); // every panel painted once
        times.push_back(double(t.nsecsElapsed()) / 1e6);
        form.close();
    }
    std::printf("start to twelve panels drawn and lit: median %.1f ms over %d runs (min %.1f, "
                "max %.1f)\n",
                median(times), runs, *std::min_element(times.begin(), times.end()),
                *std::max_element(times.begin(), times.end()));

    {
        TMainForm form(args);
        form.formActivate();
        form.show();
        // Unlike the timed runs, this wait has no time limit.
        while (!allLit(form))
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        int leds = 0;
        for (QWidget* w : form.panels())
            leds +=
                static_cast<int>(qobject_cast<TPanelView*>(w)->ledBinding()->board().leds.size());
        const long long repaintsBefore = TLedShape::repaintCount();
        // cpuMs is in ms; dividing by 1e3 keeps cpu0 and cpu in seconds, to match wall.
        const double cpu0 = cpuMs(RUSAGE_SELF) / 1e3;
        QElapsedTimer t;
        t.start();
        QEventLoop idle;
        // The nested loop runs the form's timers for idleSeconds and then quits.
        QTimer::singleShot(idleSeconds * 1000, &idle, &QEventLoop::quit);
        idle.exec();
        const double wall = double(t.elapsed()) / 1000.0;
        const double cpu = cpuMs(RUSAGE_SELF) / 1e3 - cpu0;
        const long long repaints = TLedShape::repaintCount() - repaintsBefore;
        // Counts one paint step per LED per 60 ms of wall time: 60 s with 100 LEDs gives 60000 /
        // 60 × 100 = 100,000 steps, and the repaint count is shown as a percentage of that.
        const double paintSteps = wall * 1000.0 / 60.0 * leds;
        std::printf("idle polling and blinking over %.0f s, %d LEDs: CPU %.2f s = %.2f %% of one "
                    "core; %lld LED repaints (%.2f %% of %0.f LED paint steps)\n",
                    wall, leds, cpu, 100.0 * cpu / wall, repaints, 100.0 * repaints / paintSteps,
                    paintSteps);
        form.close();
    }
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    // On Linux ru_maxrss is in kilobytes, so dividing by 1024 gives MB; it is the peak over the
    // whole process, including every run above.
    std::printf("peak RSS: %.1f MB\n", double(u.ru_maxrss) / 1024.0);
    // Leaves the directory before remove_all deletes it, since it is still the current directory.
    QDir::setCurrent(QDir::tempPath());
    std::filesystem::remove_all(dir);
    return 0;
}
