// The progress page and the final panel: the window as the run's `frontend`.
#include "app/brinvale.h"

#include "app/messagebox.h"
#include "core/texts.h"

#include <QDateTime>

#include <array>
#include <climits>

void brinvale::setstatus(statusline line, const QString &html)
{
    std::array{pdesc5, pdesc4, pdesc3, pdesc2, pdesc1}[static_cast<size_t>(line)]->setText(html);
}

void brinvale::setbar(int value)
{
    // After a download of unknown size the bar has no maximum, and would go on pulsing.
    constexpr int percent = 100;
    if (tprogress->maximum() == 0)
        tprogress->setMaximum(percent);
    tprogress->setValue(value);
}

void brinvale::setbarmaximum(int maximum)
{
    tprogress->setRange(0, maximum);
}

int brinvale::barmaximum() const
{
    return tprogress->maximum();
}

void brinvale::copyprogress(qint64 done, qint64 total)
{
    cpprogressupdate64(done, total);
}

void brinvale::downloadprogress(qint64 done, qint64 total)
{
    if (std::max(done, total) > INT_MAX)
        dlprogressupdate64(done, total);
    else
        dlprogressupdate(static_cast<int>(done), static_cast<int>(total));
}

void brinvale::dlprogressupdate(int dlbytes, int maxbytes)
{
    showcount(dlsecond, tr("<b>Downloaded:</b> %1 of %2"), dlbytes, maxbytes);
}

void brinvale::dlprogressupdate64(qint64 dlbytes, qint64 maxbytes)
{
    showcount(dlsecond64, tr("<b>Downloaded:</b> %1 of %2"), dlbytes, maxbytes);
}

void brinvale::cpprogressupdate64(qint64 dlbytes, qint64 maxbytes)
{
    showcount(cpsecond64, tr("<b>Copied:</b> %1 of %2"), dlbytes, maxbytes);
}

// Shows the first count that arrives in each second of the clock.
void brinvale::showcount(qint64 &shownsecond, const QString &pattern, qint64 done, qint64 total)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (std::exchange(shownsecond, now) == now)
        return;

    const qint64 unit = barunit(total);
    tprogress->setRange(0, static_cast<int>(total / unit));
    tprogress->setValue(static_cast<int>(std::min(done, total) / unit));
    pdesc1->setText(pattern.arg(sizetotext(done), total > 0 ? sizetotext(total) : "?"));
}

QLabel *brinvale::steplabel(progressstep step) const
{
    return std::array{sdesc1, sdesc2, sdesc3, sdesc4}[static_cast<size_t>(step)];
}

void brinvale::startstep(progressstep step)
{
    const QString markcurrent = tr("(Current)");
    QLabel *label = steplabel(step);
    if (!label->text().contains(markcurrent))
        label->setText(QString("<b>%1 %2</b>").arg(label->text(), markcurrent));
}

void brinvale::endstep(progressstep step)
{
    const QString markdone = tr("(Done)");
    QLabel *label = steplabel(step);
    const QString text = label->text().remove("<b>").replace(tr("(Current)") + "</b>", markdone);
    // A step that had nothing to do was never started.
    label->setText(text.endsWith(markdone) ? text : text + ' ' + markdone);
}

overwriteanswer brinvale::askoverwrite(const QString &path)
{
    const int answer = showbox(
        QMessageBox::Warning, tr("%1 exists, overwrite?").arg(path),
        tr("The file %1 already exists. Press 'Yes to All' to overwrite it and not be prompted again, "
           "'Yes' to overwrite files on an individual basis, and 'No' to retain your existing version. "
           "If in doubt, press 'Yes to All'.")
            .arg(path),
        QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No);
    if (answer == QMessageBox::YesToAll)
        return overwriteanswer::yestoall;
    return answer == QMessageBox::Yes ? overwriteanswer::yes : overwriteanswer::no;
}

spaceanswer brinvale::askspace(const QString &directory)
{
    const int answer = showbox(
        QMessageBox::Warning, tr("%1 is out of space, abort installation?").arg(directory),
        tr("The directory %1 is out of space. Press 'Yes' to abort installation, 'No' to ignore this "
           "error and attempt to continue installation, and 'No to All' to ignore all out-of-space errors.")
            .arg(directory),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::NoToAll);
    if (answer == QMessageBox::NoToAll)
        return spaceanswer::neverask;
    return answer == QMessageBox::Yes ? spaceanswer::abandon : spaceanswer::goon;
}

void brinvale::showending(const outcome &end)
{
    setactive({progresslayer}, false);
    setactive({rebootlayer}, true);
    rebootmsgtext->setPlainText(end.fulltext());
}
