// The main window with a million recipients in one group: how long opening, showing the group,
// scrolling, sorting by address and a Find Next over the whole list take, and the memory the
// window adds to the document's own. A scripted run of the real window on the offscreen platform.
//
// Usage: bench_main_window [recipients]   (default 1,000,000)
#include "app/BXTableView.h"
#include "app/DocumentCommands.h"
#include "app/FindController.h"
#include "app/MainController.h"
#include "app/MainWindow.h"
#include "app/RecipientListModel.h"
#include "model/ui/ModalDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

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

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    QApplication::setOrganizationName(u"Letterfall"_s);
    QApplication::setApplicationName(u"Letterfall"_s);
    const int count = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 1'000'000;

    const QString path = folder.filePath(u"million.lfd"_s);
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
        if (!writer.saveData(path).ok())
            return 1;
    }
    std::printf("recipients: %d, file: %.1f MB\n", count, QFile(path).size() / 1e6);

    const double before = residentMegabytes();
    MainController controller;
    controller.window()->show();
    settle();
    const double emptyWindow = residentMegabytes();

    QElapsedTimer timer;
    timer.start();
    const QString loadPath = path;
    DataProvider& store = controller.store();
    store.loadData(loadPath);
    controller.initialize();
    settle();
    std::printf("open (load + views): %lld ms\n", timer.elapsed());
    const double opened = residentMegabytes();

    timer.restart();
    controller.tree()->setSelectedObject({MainTree::GroupItem, store.groups().first()});
    controller.window()->recipientTable()->repaint();
    settle();
    std::printf("select the group, list shown: %lld ms\n", timer.elapsed());

    BXTableView* table = controller.window()->recipientTable();
    QScrollBar* bar = table->verticalScrollBar();
    timer.restart();
    const int pages = 200;
    for (int i = 0; i < pages; ++i) {
        bar->setValue(bar->value() + bar->pageStep());
        table->viewport()->repaint();
    }
    std::printf("scrolling: %.2f ms per page (%d pages)\n", double(timer.elapsed()) / pages, pages);

    timer.restart();
    Q_EMIT table->horizontalHeader()->sectionClicked(1);
    table->viewport()->repaint();
    std::printf("sort by address: %lld ms\n", timer.elapsed());

    RecipientListModel* list = controller.recipientList();
    controller.selectView(table);
    list->setSelectedIndex(0);
    list->setSearchString(u"no such text"_s);
    ModalDialog::answerNext(ModalDialog::Right); // "Search text not found"
    timer.restart();
    controller.finder()->searchNext();
    std::printf("Find Next over the whole list: %lld ms\n", timer.elapsed());

    std::printf("memory: empty window %.0f MB (process start %.0f MB), with the document %.0f MB; "
                "window's share beyond the loaded document: see bench/README.md\n",
                emptyWindow, before, opened);
    ModalDialog::answerNext(ModalDialog::Left);
    return 0;
}
