// The main window with a million recipients in one group: how long opening, showing the group,
// scrolling, sorting by address and a Find Next over the whole list take, and the memory the
// window adds to the document's own. A scripted run of the real window on the offscreen platform.
//
// Usage: bench/run-main-window.sh BUILD-DIR (makes the document, then runs the window on it).
#include "app/FileCommands.h"
#include "app/FindController.h"
#include "app/ListTableView.h"
#include "app/MainController.h"
#include "app/MainWindow.h"
#include "app/RecipientListModel.h"
#include "model/SettingsFile.h"
#include "model/ui/ModalDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>

using namespace Qt::StringLiterals;

namespace {

double residentMegabytes()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// Processor time of this process since start: on a machine shared with other builds the wall
// clock also counts the time others had the processor.
double cpuMilliseconds(std::clock_t start)
{
    return double(std::clock() - start) * 1000.0 / CLOCKS_PER_SEC;
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

bool createDocument(const QString& path, int count)
{
    DataProvider writer;
    writer.loadData({});
    auto group = Group::create();
    group->setName(u"Everyone"_s);
    group->recipients().reserve(count);
    // Addresses in a scrambled order, so that sorting has work to do.
    for (int i = 0; i < count; ++i) {
        auto recipient = Recipient::create();
        const quint32 key = quint32(i) * 2654435761u;
        recipient->setAddress(u"person%1@example%2.org"_s.arg(key).arg(i % 97));
        recipient->setName(u"Person %1"_s.arg(i));
        group->recipients().append(recipient);
    }
    writer.groups().append(group);
    return writer.saveData(path).ok();
}

// The document alone, without any window: what the store itself holds.
int loadOnly(const QString& path)
{
    const double before = residentMegabytes();
    DataProvider store;
    QElapsedTimer timer;
    timer.start();
    if (!store.loadData(path).ok())
        return 1;
    std::printf("load without window: %lld ms, memory added %.0f MB\n", timer.elapsed(), residentMegabytes() - before);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() >= 3 && arguments.at(1) == u"--create")
        return createDocument(arguments.at(2), arguments.value(3, u"1000000"_s).toInt()) ? 0 : 1;
    if (arguments.size() >= 3 && arguments.at(1) == u"--load-only")
        return loadOnly(arguments.at(2));
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: bench_main_window --create PATH [N] | --load-only PATH | PATH\n");
        return 2;
    }
    const QString path = arguments.at(1);

    QTemporaryDir folder;
    SettingsFile::keepUserSettingsIn(folder.path());
    QApplication::setOrganizationName(u"Letterfall"_s);
    QApplication::setApplicationName(u"Letterfall"_s);

    MainController controller;
    controller.window()->show();
    settle();
    const double emptyWindow = residentMegabytes();

    QElapsedTimer timer;
    timer.start();
    DataProvider& store = controller.store();
    if (store.loadData(path).failed())
        return 1;
    controller.initialize();
    settle();
    std::printf("open (load + views): %lld ms\n", timer.elapsed());
    const double opened = residentMegabytes();

    timer.restart();
    controller.tree()->setSelectedObject({MainTree::GroupItem, store.groups().first()});
    controller.window()->recipientTable()->repaint();
    settle();
    std::printf("select the group, list shown: %lld ms (%lld recipients)\n", timer.elapsed(),
                qlonglong(store.groups().first()->recipients().size()));

    ListTableView* table = controller.window()->recipientTable();
    QScrollBar* bar = table->verticalScrollBar();
    timer.restart();
    const int pages = 200;
    for (int i = 0; i < pages; ++i) {
        bar->setValue(bar->value() + bar->pageStep());
        table->viewport()->repaint();
    }
    std::printf("scrolling: %.2f ms per page (%d pages)\n", double(timer.elapsed()) / pages, pages);

    // One recipient changed through the store, as the record editor and the check box do: the
    // models' work (the store's signals and the list's dataChanged), then the repaint.
    RecipientListModel* list = controller.recipientList();
    const GroupPtr group = store.groups().first();
    list->setSelectedIndex(500000);
    settle();
    const RecipientPtr changed = group->recipients().at(500000);
    changed->setName(u"Changed"_s);
    QElapsedTimer edit;
    edit.start();
    store.modifyRecipient(changed, group, 500000);
    const qint64 modelWork = edit.nsecsElapsed();
    table->viewport()->repaint();
    settle();
    std::printf("change one recipient: %.3f ms of model work, %.2f ms with the repaint (selection %s)\n",
                double(modelWork) / 1e6, double(edit.nsecsElapsed()) / 1e6,
                list->selectedIndex() == 500000 ? "kept" : "lost");

    timer.restart();
    std::clock_t cpu = std::clock();
    Q_EMIT table->horizontalHeader()->sectionClicked(1);
    table->viewport()->repaint();
    std::printf("sort by address: %lld ms (%.0f ms of processor time)\n", timer.elapsed(), cpuMilliseconds(cpu));

    controller.selectView(table);
    list->setSelectedIndex(0);
    list->setSearchString(u"no-such-text"_s);
    ModalDialog::answerNext(ModalDialog::Right); // "Search text not found"
    timer.restart();
    cpu = std::clock();
    controller.finder()->searchNext();
    std::printf("Find Next over the whole list: %lld ms (%.0f ms of processor time)\n", timer.elapsed(),
                cpuMilliseconds(cpu));

    std::printf("memory: empty window %.0f MB, with the document %.0f MB (added %.0f MB), after sorting %.0f MB\n",
                emptyWindow, opened, opened - emptyWindow, residentMegabytes());
    ModalDialog::answerNext(ModalDialog::Left); // closing: Don't Save
    return 0;
}
