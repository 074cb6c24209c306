#pragma once
// A log list that a worker thread writes to: append() takes a line from any thread, and the
// lines reach the list on the window's thread in the order they were appended, as many as
// have come by each turn of the window's event loop, so the thousands of lines of a whole
// history cost a few repaints. A line appended on the window's thread is in the list at once.
// The download and notice dialogs log through it.
#include <QMutex>
#include <QObject>
#include <QStringList>

class QListWidget;

class WorkerLog : public QObject {
public:
    // Lives as long as the list; whoever runs the worker ends it before the list goes.
    explicit WorkerLog(QListWidget *list);

    void append(const QString &line);  // any thread
    void flush();                      // the window's thread: every line so far is in the list

private:
    QListWidget *m_list;
    QMutex m_mutex;
    QStringList m_pending;
    bool m_posted = false;  // a flush is on its way to the window's thread
};
