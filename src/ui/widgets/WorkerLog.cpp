#include "ui/widgets/WorkerLog.h"

#include <QListWidget>
#include <QMutexLocker>
#include <QThread>

WorkerLog::WorkerLog(QListWidget *list) : QObject(list), m_list(list) {}

void WorkerLog::append(const QString &line)
{
    if (QThread::currentThread() == thread()) {
        flush();
        m_list->addItem(line);
        m_list->scrollToBottom();
        return;
    }
    QMutexLocker lock(&m_mutex);
    m_pending << line;
    if (!m_posted) {
        m_posted = true;
        QMetaObject::invokeMethod(this, &WorkerLog::flush, Qt::QueuedConnection);
    }
}

void WorkerLog::flush()
{
    QStringList lines;
    {
        QMutexLocker lock(&m_mutex);
        lines.swap(m_pending);
        m_posted = false;
    }
    if (lines.isEmpty())
        return;
    m_list->addItems(lines);
    m_list->scrollToBottom();
}
