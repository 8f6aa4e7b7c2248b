// The chat view's cost per line as the history grows, against a plain QTextBrowser.
//
//   build/bench/chat_view_bench [lines] [browser lines]
//
// Defaults: 50,000 lines in the chat view and 2,000 in the QTextBrowser (which slows down as it
// grows); runs offscreen unless QT_QPA_PLATFORM says otherwise.
//
// Every line is a room chat line as the room window writes it: the sender part with an icon and the
// nick in its colour, then the text part with a smiley picture (both pictures are files, as the
// smileys are; a remote icon is the same picture once it has arrived). Each line is appended in its
// two parts, the view is scrolled to its end and the event loop runs once, so that the line is also
// drawn, as it is when lines arrive one by one.
//
// The ratio compares, in the same run and interleaved so that a busy machine weighs on both alike,
// lines 100 to 199 of a fresh view with the next 100 lines of the view that holds the whole history.
// Times are given twice: by the wall clock, and as the CPU time of the process (all its threads),
// which a machine shared with other work disturbs much less.
#include "platform/Fonts.h"
#include "platform/HtmlView.h"
#include "rules/SohbetMetni.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextCursor>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

void writePicture(const QString &path, QColor colour)
{
    QImage picture(22, 22, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.drawEllipse(1, 1, 20, 20);
    p.end();
    picture.save(path, "ICO");
}

struct Line {
    QString sender;
    QString text;
};

Line chatLine(int i, const QString &folder)
{
    static const char *const nicks[] = {"ali", "ayşe", "mehmet", "zeynep", "kemal"};
    static const char *const colours[] = {"FF0000", "0000FF", "008080", "800080", "B48246"};
    const QString nick = QString::fromUtf8(nicks[i % 5]);
    const QString icon = sohbet::resimAdresi(folder, 1 + i % 3);
    const QString text = QStringLiteral("selam millet, bu %1. satır /002").arg(i);
    return {sohbet::gonderenBlogu(icon, QLatin1String(colours[i % 5]), nick + QStringLiteral(": ")),
            sohbet::metinBlogu(QStringLiteral("000000"), sohbet::resimKodlariniDegistir(text, folder))};
}

void write(HtmlView &view, const Line &line)
{
    view.append(line.sender);
    view.append(line.text);
    view.scrollToEnd();
}

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Times {
    std::vector<double> wall;   // milliseconds per line
    std::vector<double> cpu;
};

// The cost of each of `count` lines written by `one(i)` with i counting from `first`, each line
// followed by one turn of the event loop.
Times timeLines(int first, int count, const std::function<void(int)> &one)
{
    Times times;
    times.wall.reserve(size_t(count));
    times.cpu.reserve(size_t(count));
    for (int i = first; i < first + count; ++i) {
        QElapsedTimer t;
        t.start();
        const double cpu = cpuMs();
        one(i);
        QCoreApplication::processEvents();
        times.cpu.push_back(cpuMs() - cpu);
        times.wall.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return times;
}

double mean(const std::vector<double> &ms, size_t from, size_t count)
{
    double sum = 0;
    for (size_t i = from; i < from + count; ++i)
        sum += ms[i];
    return sum / double(count);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Fonts::Yerlestir();
    const int lines = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 50000;
    const int browserLines = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 2000;
    // The browser complains about every colour written as color=#"RRGGBB"; that is what we measure.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtWarningMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });

    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/~gm92kd");
    QDir().mkpath(folder);
    const QColor colours[] = {Qt::yellow, Qt::red, Qt::green, Qt::blue};
    for (int n = 0; n < 4; ++n)
        writePicture(folder + QStringLiteral("/%1.ico").arg(n), colours[n]);
    const int rounds = 5;
    const int window = 100;
    std::vector<Line> html;
    for (int i = 0; i <= lines + rounds * window; ++i)
        html.push_back(chatLine(i, folder));

    // The whole history, line after line.
    HtmlView view;
    view.resize(725, 175);
    view.show();
    QElapsedTimer all;
    all.start();
    const double cpuStart = cpuMs();
    const Times history = timeLines(1, lines, [&](int i) { write(view, html[size_t(i)]); });
    const double seconds = double(all.nsecsElapsed()) / 1e9;
    const double cpuSeconds = (cpuMs() - cpuStart) / 1e3;
    std::printf("HtmlView: %d lines, each appended, scrolled to the end and drawn (goal >= 2000 lines/s):\n"
                "  wall clock %.2f s = %.0f lines/s; CPU %.2f s = %.0f lines/s\n",
                lines, seconds, lines / seconds, cpuSeconds, lines / cpuSeconds);
    std::printf("  in that run (CPU): lines 100..199 %.3f ms/line, lines %d..%d %.3f ms/line\n",
                mean(history.cpu, 99, window), lines - window + 1, lines,
                mean(history.cpu, size_t(lines - window), window));

    // Line 100 against line `lines`, interleaved.
    std::vector<double> earlyWall, lateWall, earlyCpu, lateCpu;
    int next = lines + 1;
    for (int round = 0; round < rounds; ++round) {
        auto fresh = std::make_unique<HtmlView>();
        fresh->resize(725, 175);
        fresh->show();
        for (int i = 1; i < 100; ++i)
            write(*fresh, html[size_t(i)]);
        QCoreApplication::processEvents();
        const Times a = timeLines(100, window, [&](int i) { write(*fresh, html[size_t(i)]); });
        const Times b = timeLines(next, window, [&](int i) { write(view, html[size_t(i)]); });
        next += window;
        earlyWall.push_back(mean(a.wall, 0, window));
        lateWall.push_back(mean(b.wall, 0, window));
        earlyCpu.push_back(mean(a.cpu, 0, window));
        lateCpu.push_back(mean(b.cpu, 0, window));
    }
    std::printf("HtmlView: one more line at line 100 and at line %d (goal: ratio <= 1.5; median of %d interleaved "
                "rounds of %d lines):\n",
                lines, rounds, window);
    std::printf("  wall clock %.3f and %.3f ms/line, ratio %.2f\n", median(earlyWall), median(lateWall),
                median(lateWall) / median(earlyWall));
    std::printf("  CPU        %.3f and %.3f ms/line, ratio %.2f\n", median(earlyCpu), median(lateCpu),
                median(lateCpu) / median(earlyCpu));
    std::printf("HtmlView: %d rows, body of %lld characters, all of it still there for saving and copying\n",
                view.rowCount(), static_cast<long long>(view.bodyHtml().size()));

    // The worst lines a server can send: 1 MiB of text without a space, as the room window writes it
    // (its text cut to what one line shows), and the same text handed to the view as it stands (the
    // view cuts any fragment at its own limit). Each against an ordinary line, in the full view.
    {
        const QString huge(1024 * 1024, QLatin1Char('w'));
        const Line worst{html[1].sender,
                         sohbet::metinBlogu(QStringLiteral("000000"), sohbet::htmlKacis(sohbet::satiriKisalt(huge)))};
        const Line raw{html[1].sender, sohbet::metinBlogu(QStringLiteral("000000"), huge)};
        // Each line with all the work it leaves for the event loop (layout, drawing), started idle.
        auto one = [&](const Line &line) {
            for (int i = 0; i < 3; ++i)
                QCoreApplication::processEvents();
            QElapsedTimer t;
            t.start();
            write(view, line);
            for (int i = 0; i < 3; ++i)
                QCoreApplication::processEvents();
            return double(t.nsecsElapsed()) / 1e6;
        };
        std::vector<double> ordinary, cut, whole;
        for (int round = 0; round < rounds; ++round) {
            ordinary.push_back(one(html[2]));
            cut.push_back(one(worst));
            whole.push_back(one(raw));
        }
        std::printf("HtmlView: worst-case lines (goal: a few ms; median of %d, wall clock): ordinary %.3f ms, 1 MiB chat "
                    "text as the room writes it %.3f ms (%.1fx), 1 MiB fragment straight into the view %.3f ms (%.1fx)\n",
                    rounds, median(ordinary), median(cut), median(cut) / median(ordinary), median(whole),
                    median(whole) / median(ordinary));
    }
    view.hide();

    // The same lines in a plain QTextBrowser.
    if (browserLines < window)
        return 0;
    QTextBrowser browser;
    browser.resize(725, 175);
    browser.show();
    QElapsedTimer plainTime;
    plainTime.start();
    const double plainCpu = cpuMs();
    const Times plain = timeLines(1, browserLines, [&](int i) {
        QTextCursor cursor(browser.document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertHtml(html[size_t(i)].sender + html[size_t(i)].text);
        browser.verticalScrollBar()->setValue(browser.verticalScrollBar()->maximum());
    });
    const double plainSeconds = double(plainTime.nsecsElapsed()) / 1e9;
    const double plainCpuSeconds = (cpuMs() - plainCpu) / 1e3;
    std::printf("QTextBrowser: %d lines: wall clock %.2f s = %.0f lines/s; CPU %.2f s = %.0f lines/s\n",
                browserLines, plainSeconds, browserLines / plainSeconds, plainCpuSeconds,
                browserLines / plainCpuSeconds);
    for (int at = 100; at + window - 1 <= browserLines; at = at < 1000 ? 1000 : at * 2)
        std::printf("QTextBrowser: lines %d..%d: CPU %.3f ms/line\n", at, at + window - 1,
                    mean(plain.cpu, size_t(at - 1), window));
    std::printf("QTextBrowser: lines %d..%d: CPU %.3f ms/line\n", browserLines - window + 1, browserLines,
                mean(plain.cpu, size_t(browserLines - window), window));
    return 0;
}
